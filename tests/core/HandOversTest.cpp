#include <gtest/gtest.h>

#include <QDir>

#include "core/Files.h"
#include "core/HandOvers.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

class HandOversTest : public ::testing::Test {
protected:
    void SetUp() override { createFolder(files::kPrivateFolder); }
    static QString at(const QString& name) { return files::privatePath(name); }

    test::TempDriveRoot root;
};

// Both go, the editor's client hand-over stays, and nothing missing is an error.
TEST_F(HandOversTest, BothMailHandOversGoAndNothingElse) {
    for (const QString& name : {files::kTimingEmailAdr, files::kWischesMeTim, files::kAdresaAktTim})
        writeWholeFile(at(name), QByteArray("jan@example.cz\r\n"));
    EXPECT_EQ(deleteMailHandOvers(), QString());
    EXPECT_FALSE(fileExists(at(files::kTimingEmailAdr)));
    EXPECT_FALSE(fileExists(at(files::kWischesMeTim)));
    EXPECT_TRUE(fileExists(at(files::kAdresaAktTim)));
    EXPECT_EQ(deleteMailHandOvers(), QString());
}

// One that cannot be deleted (a folder holding a file has taken its name) is named, and the other goes.
TEST_F(HandOversTest, OneThatStaysIsNamedAndTheOtherStillGoes) {
    QDir().mkpath(root.native(at(files::kTimingEmailAdr)));
    writeWholeFile(at(files::kTimingEmailAdr) + QStringLiteral("\\held.txt"), QByteArray("x"));
    writeWholeFile(at(files::kWischesMeTim), QByteArray("x"));
    EXPECT_EQ(deleteMailHandOvers(), at(files::kTimingEmailAdr));
    EXPECT_FALSE(fileExists(at(files::kWischesMeTim)));
}

}  // namespace
}  // namespace orvana
