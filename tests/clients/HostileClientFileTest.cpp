// A client file and the converter's hand-over are 25 short lines: a pipe, a device, a folder, a huge file,
// a line of megabytes or a record in their place is refused at once, without growing.

#include <gtest/gtest.h>

#include "clients/ClientFile.h"
#include "core/Files.h"
#include "core/Reading.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

namespace orvana {
namespace {

TEST(HostileClientFiles, EveryKindIsRefusedByBothReaders) {
    test::TempDriveRoot root;
    struct Reader {
        const char* name;
        QString path;
        std::function<void(const QString&)> read;
    };
    const Reader readers[] = {
        {"client file", QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Novak Jan.txt"),
         [](const QString& p) { readClientFile(p); }},
        {"converter's hand-over", files::privatePath(files::kDatQData),
         [](const QString& p) { readDatQData(p); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        for (test::Hostile kind : test::kAllHostile) {
            test::HostileFile file(reader.path, kind);
            test::expectRefused(file, kind, [&] { reader.read(reader.path); });
        }
    }
}

TEST(HostileClientFiles, AClientFileWithinItsLimitIsRead) {
    test::TempDriveRoot root;
    const QString path = QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Novak Jan.txt");
    createFolder(QStringLiteral("C:\\OrvanaTherapy"));
    createFolder(QStringLiteral("C:\\OrvanaTherapy\\ODBZ5"));
    // A long note, but far within what a client file may hold.
    QByteArray bytes = "Novak\r\nJan\r\n01.02.1980\r\n" + QByteArray(10000, 'n') + "\r\n";
    writeWholeFile(path, bytes);
    EXPECT_EQ(readClientFile(path).fields.Bydliste1.size(), 10000);
    writeWholeFile(path, bytes + QByteArray(readLimits::kClientFile, ' '));
    EXPECT_THROW(readClientFile(path), ReadRefused);
}

}  // namespace
}  // namespace orvana
