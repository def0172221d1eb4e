// Files that are no text where a text is read: every reader of a setting, a log, a record or a schedule
// refuses a pipe, a device, a folder, a huge file and bytes that are no text, at once and without growing;
// a path read from a file must name a drive or a share.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <vector>

#include "core/ClientResults.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/Reading.h"
#include "core/ScheduleFile.h"
#include "core/ScheduleTable.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"
#include "support/HostileFiles.h"

namespace orvana {
namespace {

using test::Hostile;

struct Reader {
    const char* name;
    QString path;
    std::function<void(const QString&)> read;
    std::vector<Hostile> refused;  // what the reader refuses; the rest is content of its kind
};

// The private and the data folder, where the files below are written.
void makeFolders() {
    createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    createFolder(QStringLiteral("C:\\OrvanaTherapy"));
}

const std::vector<Hostile> kNotFiles = {Hostile::Fifo, Hostile::Device, Hostile::Folder};

std::vector<Reader> readers() {
    const std::vector<Hostile> all(std::begin(test::kAllHostile), std::end(test::kAllHostile));
    std::vector<Hostile> texts = all;
    // A log may hold a long line: eight megabytes are within what a log may hold.
    std::erase(texts, Hostile::LongLine);
    std::vector<Hostile> whole = kNotFiles;
    whole.push_back(Hostile::Huge);
    return {
        {"SettingLine", files::privatePath(files::kCestaDBZ),
         [](const QString& p) { SettingsStore::readLine(p); }, all},
        // A record is read to its size and no further: anything is content, longer is not read.
        {"SettingNumber", files::privatePath(files::kLangv),
         [](const QString& p) { SettingsStore::readInt(p); }, kNotFiles},
        {"SettingByte", files::privatePath(files::kFontScale),
         [](const QString& p) { SettingsStore::readByte(p); }, kNotFiles},
        {"LostRunLog", files::dataPath(files::kLostRunLog), [](const QString& p) { Memo().load(p); }, texts},
        {"RunLog", files::dataPath(files::kRunLog), [](const QString& p) { Memo().loadIfExists(p); }, texts},
        {"WholeFile", QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\picture.jpg"),
         [](const QString& p) { readWholeFile(p); }, whole},
        {"ResultsRecord", clientResultsPath(QStringLiteral("Novak 1960")),
         [](const QString& p) { readClientResults(p); }, kNotFiles},
        {"ScheduleFile", QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"),
         [](const QString& p) {
             ScheduleTable table;
             readScheduleFile(p, table);
         },
         kNotFiles},
        {"OlderScheduleFile", QStringLiteral("C:\\ZivUrIzo9\\TTimingN0.old"),
         [](const QString& p) {
             ScheduleTable table;
             readOldScheduleFile(p, table);
         },
         kNotFiles},
        {"ScratchCopySource", QStringLiteral("C:\\ZivUrIzo9\\TTimingN1.dat"),
         [](const QString& p) { copyToScratchFile(p, QStringLiteral("C:\\ZivUrIzo9\\TTimingX.dat")); },
         kNotFiles},
    };
}

class HostileInput : public ::testing::TestWithParam<Reader> {
protected:
    test::TempDriveRoot root;
};

TEST_P(HostileInput, IsRefusedAtOnceWithoutGrowing) {
    const Reader& reader = GetParam();
    for (Hostile kind : reader.refused) {
        test::HostileFile file(reader.path, kind);
        test::expectRefused(file, kind, [&] { reader.read(reader.path); });
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, HostileInput, ::testing::ValuesIn(readers()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileInput, ARecordLongerThanItsSizeIsReadToItsSizeOnly) {
    test::TempDriveRoot root;
    const QString number = files::privatePath(files::kLangv);
    test::HostileFile file(number, Hostile::Huge);
    const long before = test::peakMemoryKb();
    EXPECT_EQ(SettingsStore::readInt(number), 0);
    ScheduleTable table;
    const QString schedule = QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat");
    test::HostileFile huge(schedule, Hostile::Huge);
    readScheduleFile(schedule, table);
    EXPECT_EQ(table.count(), 0);
    EXPECT_LT(test::peakMemoryKb() - before, 64 * 1024);
}

TEST(HostileInput, ASettingLineIsReadUpToItsEndAndNoFurther) {
    test::TempDriveRoot root;
    makeFolders();
    const QString setting = files::privatePath(files::kCestaDBZ);
    // A path, then anything: only the first line is a value.
    writeWholeFile(setting, QByteArray("D:\\Klienti\\\r\n") + QByteArray(1 << 20, '\0'));
    EXPECT_EQ(SettingsStore::readLine(setting), QStringLiteral("D:\\Klienti\\"));
    // The longest line taken, and one character more.
    writeWholeFile(setting, QByteArray(readLimits::kLine, 'x'));
    EXPECT_EQ(SettingsStore::readLine(setting).size(), readLimits::kLine);
    writeWholeFile(setting, QByteArray(readLimits::kLine + 1, 'x') + "\r\n");
    EXPECT_THROW(SettingsStore::readLine(setting), ReadRefused);
    // A control character in the line: a path never holds one.
    writeWholeFile(setting, QByteArray("D:\\Kli\x1B[2Jenti\r\n"));
    EXPECT_THROW(SettingsStore::readLine(setting), ReadRefused);
}

TEST(HostileInput, ALogUpToItsLimitIsReadAndALargerOneIsLeftAsItWas) {
    test::TempDriveRoot root;
    makeFolders();
    const QString log = files::dataPath(files::kLostRunLog);
    QByteArray atLimit(readLimits::kLog, 'x');
    atLimit[100] = '\r';
    atLimit[101] = '\n';
    writeWholeFile(log, atLimit);
    Memo memo;
    memo.load(log);
    EXPECT_EQ(memo.lines().size(), 2);

    writeWholeFile(log, atLimit + "y");
    Memo refused;
    refused.add(QStringLiteral("kept"));
    EXPECT_THROW(refused.load(log), ReadRefused);
    EXPECT_EQ(refused.lines(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(QFile(root.native(log)).size(), readLimits::kLog + 1);
}

TEST(HostileInput, AUtf16LogIsTextThoughHalfItsBytesAreNul) {
    test::TempDriveRoot root;
    makeFolders();
    const QString log = files::dataPath(files::kRunLog);
    writeWholeFile(log, QByteArray("\xFF\xFE"
                                   "a\0b\0\r\0\n\0",
                                   10));
    Memo memo;
    memo.load(log);
    EXPECT_EQ(memo.lines(), QStringList{QStringLiteral("ab")});
    // The same bytes without their mark are no text the program can read.
    writeWholeFile(log, QByteArray("a\0b\0\r\0\n\0", 8));
    EXPECT_THROW(memo.load(log), ReadRefused);
    EXPECT_EQ(memo.encoding(), Memo::Encoding::Utf16LE);
}

TEST(HostileInput, APathReadFromAFileMustNameADriveOrAShare) {
    const QString from = files::privatePath(files::kAdresaAktTim);
    struct Case {
        QString path;
        std::optional<ReadRefusal> refused;
    };
    const Case cases[] = {
        {QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Novak Jan.txt"), std::nullopt},
        {QStringLiteral("\\\\server\\share\\Novak Jan.txt"), std::nullopt},
        {QStringLiteral("/etc/passwd"), ReadRefusal::ForeignPath},
        {QStringLiteral("/dev/zero"), ReadRefusal::ForeignPath},
        {QStringLiteral("Novak Jan.txt"), ReadRefusal::ForeignPath},
        {QStringLiteral("..\\..\\Novak Jan.txt"), ReadRefusal::ForeignPath},
        {QStringLiteral("C:Novak Jan.txt"), ReadRefusal::ForeignPath},
        {QStringLiteral(" C:\\Novak Jan.txt"), ReadRefusal::ForeignPath},
        {QStringLiteral("\\\\server"), ReadRefusal::ForeignPath},
        {QStringLiteral("C:\\Novak\tJan.txt"), ReadRefusal::NotText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            EXPECT_EQ(requireStoredPath(from, c.path), c.path);
            EXPECT_FALSE(c.refused);
        } catch (const ReadRefused& refused) {
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(refused.why(), *c.refused);
            EXPECT_EQ(refused.path(), from);
        }
    }
}

TEST(HostileInput, FileContentInAMessageIsCutAndItsControlsShown) {
    EXPECT_EQ(quotedForMessage(u"D:\\Klienti\\"), QStringLiteral("D:\\Klienti\\"));
    EXPECT_EQ(quotedForMessage(u"a\x01\nb\x7F"), QStringLiteral("a??b?"));
    const QString longLine(100000, QLatin1Char('x'));
    EXPECT_EQ(quotedForMessage(longLine), QString(120, QLatin1Char('x')) + QChar(u'…'));
    EXPECT_EQ(quotedForMessage(longLine, 10), QString(10, QLatin1Char('x')) + QChar(u'…'));
    // A character outside the basic plane is never cut in half.
    const QString emoji =
        QString(9, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("yy");
    EXPECT_EQ(quotedForMessage(emoji, 10), QString(9, QLatin1Char('x')) + QChar(u'…'));
    // A refusal quotes the path it names the same way.
    const ReadRefused refused(QStringLiteral("C:\\ZivUrIzo9\\AdresaAktTim.txt"), ReadRefusal::ForeignPath, 0,
                              longLine);
    EXPECT_EQ(refused.quoted().size(), 121);
    EXPECT_LT(refused.reason().size(), 300);
}

}  // namespace
}  // namespace orvana
