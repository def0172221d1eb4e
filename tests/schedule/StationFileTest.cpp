// The file procedures of a station's entered-timings file as the editor's operations use them: each
// operation's error texts, a file that is missing or cannot be copied, replaced or found again, and a
// file that is left as it was when it cannot be replaced.

#include <QFileInfo>

#include "ChainTestSupport.h"
#include "core/FileError.h"
#include "core/FileWait.h"
#include "schedule/StationFile.h"

namespace orvana::test {
namespace {

struct Operation {
    const char* name;
    StationFileTexts texts;
    QString notCopied, stillThere, notWritten;  // as the user sees them
};

const Operation kOperations[] = {
    {"Zapsat", stationfile::kZapsat, "Error Zadat1", "Error Zadat2", "Error Zadat3"},
    {"Upravit", stationfile::kUpravit, "Error Upravit 0", "Error Upravit 1", "Error Upravit 2"},
    {"DeleteKr1", stationfile::kDeleteKr1, "Error DeleteKr1 0", "Error DeleteKr 1", "Error DeleteKr 2"},
    {"DeleteKomplKl", stationfile::kDeleteKomplKl, "Error DeleteKomplKl 0", "Error DeleteKomplKl 1",
     "Error DeleteKomplKl 2"},
    {"DeleteAll", stationfile::kDeleteAll, "", "Error Delete1 All 1", "Error Delete1 All 2"},
};

class StationFileTest : public ChainTest, public ::testing::WithParamInterface<Operation> {
protected:
    StationFile files{clock, host};
    ScheduleTable table;
    const QString path = entered("0");
};

TEST_P(StationFileTest, MissingFileCountsAsAFailedCopyAndLeavesTheTable) {
    table = tableOf({timing("Before", kNoon + 1)});
    const StationRead read = files.ReadStationFile(path, GetParam().texts, table);
    EXPECT_FALSE(read);
    EXPECT_EQ(host.messages,
              GetParam().notCopied.isEmpty() ? QStringList{} : QStringList{GetParam().notCopied});
    EXPECT_EQ(surnames(table), QStringList{"Before"});
    EXPECT_FALSE(fileExists(path));
}

TEST_P(StationFileTest, CopyThatNeverAppearsGivesTheFirstTextAfterTheWait) {
    blockWithFolder(path);
    EXPECT_FALSE(files.ReadStationFile(path, GetParam().texts, table));
    EXPECT_EQ(host.pauses, kFileWaitPauses);
    EXPECT_TRUE(QFileInfo(root.native(path)).isDir());
    EXPECT_FALSE(fileExists(workingCopy()));
}

// A file that can be neither replaced nor deleted stays as it was: nothing of the change is stored.
TEST_P(StationFileTest, FileThatCannotBeReplacedStaysAsItWas) {
    blockWithFolder(path);
    EXPECT_EQ(files.ReplaceStationFile(path, GetParam().texts, tableOf({timing("New", kNoon + 1)})),
              StationReplaced::LeftAsItWas);
    EXPECT_EQ(fixedTexts(host.messages), QStringList{GetParam().stillThere});
    expectFileAndReason(host.messages.value(0), path);
    EXPECT_EQ(host.pauses, StationFile::kDeleteAttempts - 1);
    EXPECT_TRUE(QFileInfo(root.native(path)).isDir());
    EXPECT_EQ(readWholeFile(path + QStringLiteral("\\held.txt")), QByteArray("held"));
}

TEST_P(StationFileTest, WrittenFileThatGoesAgainGivesTheThirdText) {
    writeTable(path, {timing("Old", kNoon + 1)});
    StationReplace how;
    how.afterReplace = [&] { deleteFile(path); };  // another program takes it away at once
    EXPECT_EQ(files.ReplaceStationFile(path, GetParam().texts, tableOf({timing("New", kNoon + 1)}), how),
              StationReplaced::NotSeen);
    EXPECT_EQ(host.messages, QStringList{GetParam().notWritten});
    EXPECT_EQ(host.pauses, kFileWaitPauses);
}

INSTANTIATE_TEST_SUITE_P(Operations, StationFileTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, ReadStationFileTakesAFreshCopyAndDeletesIt) {
    StationFile files{clock, host};
    writeTable(workingCopy(), {timing("Stale", kNoon + 1)});
    writeTable(entered("0"), {timing("Fresh", kNoon + 1), timing("Second", kNoon + 2)});
    ScheduleTable table;
    int copiesSeen = 0;
    const StationRead read = files.ReadStationFile(entered("0"), stationfile::kZapsat, table, true,
                                                   [&] { copiesSeen += fileExists(workingCopy()); });
    EXPECT_TRUE(read);
    EXPECT_FALSE(read.leftOut);
    EXPECT_EQ(copiesSeen, 1);
    EXPECT_EQ(surnames(table), (QStringList{"Fresh", "Second"}));
    EXPECT_FALSE(fileExists(workingCopy()));
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pauses, 0);
}

// What is read to be written back keeps the file as it was before an unusable entry leaves it.
TEST_F(ChainTest, ReadStationFileLeavesUnusableEntriesOutAndKeepsTheFile) {
    StationFile files{clock, host};
    files.language = 1;
    KlientTiming bad = timing("Bad", kNoon + 1);
    bad.opak = 99;
    writeTable(entered("0"), {timing("Good", kNoon + 1), bad});
    ScheduleTable table;
    const StationRead read = files.ReadStationFile(entered("0"), stationfile::kUpravit, table);
    EXPECT_TRUE(read.leftOut);
    EXPECT_EQ(surnames(table), QStringList{"Good"});
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(entered("0"))) << host.messages[0].toStdString();
}

TEST_F(ChainTest, ReplaceStationFilePutsTheTableInPlace) {
    StationFile files{clock, host};
    writeTable(entered("0"), {timing("Old", kNoon + 1)});
    EXPECT_EQ(files.ReplaceStationFile(entered("0"), stationfile::kZapsat,
                                       tableOf({timing("New", kNoon + 1), timing("Two", kNoon + 2)})),
              StationReplaced::Written);
    EXPECT_EQ(surnames(readTable(entered("0"))), (QStringList{"New", "Two"}));
    EXPECT_TRUE(host.messages.isEmpty());
}

}  // namespace
}  // namespace orvana::test
