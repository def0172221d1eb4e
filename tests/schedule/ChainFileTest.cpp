// The whole chain over files: checkpoints, the file procedures with their bounded waits, and what a
// missing or damaged file of this station does.

#include <QFileInfo>

#include "ChainTestSupport.h"
#include "core/FileError.h"
#include "core/FileWait.h"

namespace orvana::test {
namespace {

const QStringList kCheckpointsOfOneChain{
    "Kon5 KontrolaNekonver 1", "Kon6 KontrolaNekonver 2", "Kon7 SynchronCLoud 1", "Kon8 SynchronCLoud 2",
    "Kon9 SynchronCLoud 3",    "Kon10 Konverze 1",        "Kon10 Konverze 2",     "Kon11 Konverze 2",
};

struct CheckpointCase {
    const char* name;
    bool marker;
    QStringList shown;
};

const CheckpointCase kCheckpointCases[] = {
    {"ShownWhileMarkerExists", true, kCheckpointsOfOneChain},
    {"NoneWithoutMarker", false, {}},
};

class CheckpointCases : public ChainTest, public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointCases, OneChainPassesEveryCheckpointInOrder) {
    if (GetParam().marker) switchCheckpointsOn();
    chain.settings.cloud = true;
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    writeTable(entered("2"), {timing("Peer", kNoon + 2)});

    chain.run();

    EXPECT_EQ(host.messages, GetParam().shown);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(surnames(readTable(schedule())), (QStringList{"Peer", "Own"}));
}

INSTANTIATE_TEST_SUITE_P(Chain, CheckpointCases, ::testing::ValuesIn(kCheckpointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, FirstChainOnAnEmptyDriveWritesEmptyFiles) {
    chain.run();
    EXPECT_EQ(readTable(entered("0")).count(), 0);
    EXPECT_EQ(readTable(merged()).count(), 0);
    EXPECT_EQ(readTable(schedule()).count(), 0);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ChainTest, ChainFromEnteredTimingToRuns) {
    chain.settings.station = QStringLiteral("2");
    writeTable(entered("2"), {timing("Hourly", at(kToday + 1, 10), 1, 0), timing("Done", kNoon - 0.2)});
    chain.run();
    EXPECT_EQ(surnames(readTable(entered("2"))), QStringList{"Hourly"});
    EXPECT_EQ(readTable(schedule("2")).count(), 6);
    EXPECT_FALSE(fileExists(schedule("0")));
}

// This station's own file damaged as a whole (it has no default and cannot be rebuilt): the chain stops
// with a file error naming it, and nothing is written over it or over the schedules built before.
// Damaged entries in a whole file are left out instead (DamagedEntriesTest).
struct OwnDamage {
    const char* name;
    std::function<void(const QString&)> damage;
};

const OwnDamage kOwnDamage[] = {
    {"ShortFile", [](const QString& p) { writeWholeFile(p, readWholeFile(p).left(5000)); }},
    {"CountPastTheTable", [](const QString& p) { patchBytes(p, kCountOffset, qint32{40000}); }},
    {"NegativeCount", [](const QString& p) { patchBytes(p, kCountOffset, qint32{-2}); }},
};

class OwnDamageCases : public ChainTest, public ::testing::WithParamInterface<OwnDamage> {};

TEST_P(OwnDamageCases, ChainStopsAndKeepsEveryFile) {
    writeTable(entered("0"), {timing("One", kNoon + 1), timing("Two", kNoon + 2)});
    chain.run();
    GetParam().damage(entered("0"));
    const QByteArray enteredBefore = bytesOf(entered("0"));
    const QByteArray mergedBefore = bytesOf(merged());
    const QByteArray scheduleBefore = bytesOf(schedule());

    try {
        chain.run();
        FAIL() << "a damaged entered-timings file must stop the chain";
    } catch (const FileError& error) {
        EXPECT_EQ(error.path(), entered("0"));
        EXPECT_TRUE(error.reason().contains(QStringLiteral("damaged"))) << error.reason().toStdString();
    }
    EXPECT_FALSE(chain.isRunning());
    EXPECT_EQ(bytesOf(entered("0")), enteredBefore);
    EXPECT_EQ(bytesOf(merged()), mergedBefore);
    EXPECT_EQ(bytesOf(schedule()), scheduleBefore);
    EXPECT_FALSE(fileExists(workingCopy()));
}

INSTANTIATE_TEST_SUITE_P(Chain, OwnDamageCases, ::testing::ValuesIn(kOwnDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, OwnFileThatCannotBeCopiedIsKeptAndTheScheduleToo) {
    writeTable(schedule(), {timing("Kept", kNoon + 1)});
    const QByteArray scheduleBefore = bytesOf(schedule());
    blockWithFolder(entered("0"));

    chain.run();

    EXPECT_EQ(fixedTexts(host.messages), (QStringList{QStringLiteral("Error KontrolaNekonvert 1"),
                                                      QStringLiteral("Error SynchronCLoud 2")}));
    for (const QString& message : host.messages) expectFileAndReason(message, entered("0"));
    EXPECT_EQ(host.pauses, 2 * kFileWaitPauses);
    EXPECT_TRUE(QFileInfo(root.native(entered("0"))).isDir());
    EXPECT_EQ(bytesOf(schedule()), scheduleBefore);
}

TEST_F(ChainTest, UndeletableEnteredFileGivesErrorAfterNineteenAttempts) {
    switchCheckpointsOn();
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    // Once the copy has been taken, another program takes the file's place and holds it.
    host.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Kon5 KontrolaNekonver 1")) blockWithFolder(entered("0"));
    };

    EXPECT_THROW(chain.KontrolaNekovert(), FileError);  // the write over the folder cannot be made

    EXPECT_EQ(fixedTexts(host.messages), (QStringList{"Kon5 KontrolaNekonver 1", "Error KontrolaNekonvert 2",
                                                      "Kon6 KontrolaNekonver 2"}));
    expectFileAndReason(host.messages.value(1), entered("0"));
    EXPECT_EQ(host.pauses, StationFile::kDeleteAttempts - 1);
}

TEST_F(ChainTest, UndeletableMergedFileGivesItsError) {
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    blockWithFolder(merged());
    EXPECT_THROW(chain.SynchrCloud(), FileError);
    EXPECT_EQ(fixedTexts(host.messages), QStringList{QStringLiteral("Error SynchronCLoud 1")});
    expectFileAndReason(host.messages.value(0), merged());
    EXPECT_EQ(host.pauses, StationFile::kDeleteAttempts - 1);
}

TEST_F(ChainTest, FileThatGoesDuringTheRetriesNeedsNoMoreAttempts) {
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    blockWithFolder(merged());
    host.onPause = [&] {
        if (host.pauses == 3) QDir(root.native(merged())).removeRecursively();
    };
    chain.SynchrCloud();
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pauses, 3);
    EXPECT_EQ(surnames(readTable(merged())), QStringList{"Own"});
}

TEST_F(ChainTest, StaleWorkingCopyIsNeverTakenForTheFile) {
    writeTable(workingCopy(), {timing("Stale", kNoon + 1)});
    writeTable(entered("0"), {timing("Fresh", kNoon + 1)});
    chain.run();
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Fresh"});
    EXPECT_FALSE(fileExists(workingCopy()));
}

TEST_F(ChainTest, ChainStartedInsideItsOwnPauseDoesNotInterleave) {
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    int nested = 0;
    host.onPause = [&] {
        ++nested;
        EXPECT_TRUE(chain.isRunning());
        chain.run();  // a refresh asked for by the clock meanwhile
    };
    chain.run();
    EXPECT_EQ(nested, 1);
    EXPECT_FALSE(chain.isRunning());
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Own"});
    chain.run();  // and the next one runs as usual
    EXPECT_EQ(nested, 2);
}

// This station prunes its own file before the merge; a peer's timing that has just passed reaches the
// merged file and is kept there while Play runs, but it gives no run any more.
TEST_F(ChainTest, PlayReserveKeepsAPeersRecentTimingInTheMergedFile) {
    chain.settings.cloud = true;
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    writeTable(entered("1"), {timing("Recent", kNoon - 10.0 / 1440)});
    host.play = true;
    chain.run();
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Own", "Recent"}));
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Own"});

    host.play = false;
    chain.run();
    EXPECT_EQ(surnames(readTable(merged())), QStringList{"Own"});
}

}  // namespace
}  // namespace orvana::test
