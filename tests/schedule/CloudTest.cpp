// SynchrCloud: the merged timing file from this station's timings and, in cloud mode, the others'.

#include <QFileInfo>
#include <map>

#include "ChainTestSupport.h"
#include "core/FileWait.h"

namespace orvana::test {
namespace {

// The shared timing folder, ending in a backslash like the default private folder that `entered()`
// uses.
const QString kShared = QStringLiteral("C:\\Shared\\");

// Changes only phone, note and e-mail; the case DifferingOnlyInPhoneAndNoteOnce expects such a
// copy to be merged as the same timing as the original.
KlientTiming withPhone(KlientTiming t, const QString& phone, const QString& note) {
    t.phone.setText(phone);
    t.pozn.setText(note);
    t.email.setText(QStringLiteral("other@example.org"));
    return t;
}

// The timing most cases put on two stations: client Novák two days ahead at 10:00, with repetition
// 7 and duration 5.
const KlientTiming kNovak = timing("Novák", at(kToday + 2, 10), 7, 5);

struct CloudCase {
    const char* name;
    const char* station;
    bool cloud;
    // Own timings are written first, so their names lead the expected merged list.
    std::vector<KlientTiming> own;                    // empty: no own file at all
    std::map<int, std::vector<KlientTiming>> others;  // station number -> its entered timings
    QStringList merged;                               // slots 1..count of the merged file
};

// Peers are written in ascending station order because `others` is a std::map.
// LaterFileChecksAgainstEarlierFiles shows the station 7 Novák dropped because station 2 already
// gave it. TwoIdenticalInsideOneOtherFile keeps both copies: entries of one file are not checked
// against each other. Station "100" merges all of 0..9, and station "4" merges 0.
const CloudCase kCloudCases[] = {
    {"IdenticalOnTwoStationsOnce", "0", true, {kNovak}, {{3, {kNovak}}}, {"Novák"}},
    {"DifferingOnlyInPhoneAndNoteOnce",
     "0",
     true,
     {kNovak},
     {{3, {withPhone(kNovak, "602 111 222", "Novák 1960")}}},
     {"Novák"}},
    {"TrailingSpaceInSurnameTwice",
     "0",
     true,
     {kNovak},
     {{3, {timing("Novák ", at(kToday + 2, 10), 7, 5)}}},
     {"Novák", "Novák "}},
    {"CaseOfSurnameCountsTwice",
     "0",
     true,
     {kNovak},
     {{3, {timing("NOVÁK", at(kToday + 2, 10), 7, 5)}}},
     {"Novák", "NOVÁK"}},
    {"DifferentStartTwice",
     "0",
     true,
     {kNovak},
     {{3, {timing("Novák", at(kToday + 2, 11), 7, 5)}}},
     {"Novák", "Novák"}},
    {"DifferentDurationTwice",
     "0",
     true,
     {kNovak},
     {{3, {timing("Novák", at(kToday + 2, 10), 7, 6)}}},
     {"Novák", "Novák"}},
    {"TwoIdenticalInsideOneOtherFileBothAppended",
     "0",
     true,
     {timing("Own", at(kToday + 5, 8))},
     {{3, {kNovak, kNovak}}},
     {"Own", "Novák", "Novák"}},
    {"LaterFileChecksAgainstEarlierFiles",
     "0",
     true,
     {timing("Own", at(kToday + 5, 8))},
     {{2, {kNovak}}, {7, {kNovak, timing("Svoboda", at(kToday + 1, 9))}}},
     {"Own", "Novák", "Svoboda"}},
    {"EmptyOwnTableTakesFirstFileWhole",
     "0",
     true,
     {},
     {{2, {kNovak, kNovak}}, {5, {kNovak, timing("Svoboda", at(kToday + 1, 9))}}},
     {"Novák", "Novák", "Svoboda"}},
    {"CloudOffIgnoresOtherStations",
     "0",
     false,
     {timing("Own", at(kToday + 5, 8))},
     {{3, {kNovak}}},
     {"Own"}},
    {"UnnumberedStationMergesAllTen",
     "100",
     true,
     {timing("Own", at(kToday + 5, 8))},
     {{0, {kNovak}}, {9, {timing("Svoboda", at(kToday + 1, 9))}}},
     {"Own", "Novák", "Svoboda"}},
    {"SecondaryStationMergesThePrimary",
     "4",
     true,
     {timing("Own", at(kToday + 5, 8))},
     {{0, {kNovak}}},
     {"Own", "Novák"}},
};

class CloudCases : public ChainTest, public ::testing::WithParamInterface<CloudCase> {};

TEST_P(CloudCases, MergedFileHoldsEachTimingOnce) {
    const CloudCase& c = GetParam();
    chain.settings.station = QString::fromLatin1(c.station);
    chain.settings.timingFolder = kShared;
    chain.settings.cloud = c.cloud;
    // With `own` empty, no own file exists at all, rather than an empty table.
    if (!c.own.empty()) writeTable(entered(chain.settings.station, kShared), c.own);
    for (const auto& [station, timings] : c.others)
        writeTable(entered(QString::number(station), kShared), timings);

    // Only the merge step runs here, not a whole refresh.
    chain.SynchrCloud();

    // The merge must leave no message and no working copy behind.
    EXPECT_EQ(surnames(readTable(merged())), c.merged);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_FALSE(fileExists(workingCopy()));
}

// Each instance is named after its case, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(SynchrCloud, CloudCases, ::testing::ValuesIn(kCloudCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With cloud off by default, the merged file is a byte copy of the own file: B stays before A, and
// station 1 is ignored.
TEST_F(ChainTest, WithoutCloudMergedFileIsTheOwnFile) {
    writeTable(entered("0"), {timing("B", kNoon + 2), timing("A", kNoon + 1)});
    writeTable(entered("1"), {kNovak});
    chain.SynchrCloud();
    EXPECT_EQ(bytesOf(merged()), bytesOf(entered("0")));
}

// Checkpoints on: the step reports "Kon…" texts, so the test can act at checkpoint 2, after the
// own file was copied.
TEST_F(ChainTest, OwnFileIsNeverMergedAsAnotherStation) {
    switchCheckpointsOn();
    chain.settings.station = QStringLiteral("3");
    chain.settings.timingFolder = kShared;
    chain.settings.cloud = true;
    writeTable(entered("3", kShared), {timing("Own", kNoon + 1)});
    writeTable(entered("5", kShared), {kNovak});
    // The own file changes after its copy was taken: read again as a peer's, the change would show.
    host.onMessage = [&](const QString& text) {
        // The "Changed" timing written here must not reach the merged file, which proves the own
        // file is not read again as a peer.
        if (text == QStringLiteral("Kon8 SynchronCLoud 2"))
            writeTable(entered("3", kShared), {timing("Own", kNoon + 1), timing("Changed", kNoon + 3)});
    };

    chain.SynchrCloud();

    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Novák", "Own"}));
    // One "Kon9 SynchronCLoud 3" means one peer file was read, that of station 5.
    EXPECT_EQ(host.messages.count(QStringLiteral("Kon9 SynchronCLoud 3")), 1);
}

TEST_F(ChainTest, FullMergedTableStopsWithOneMessage) {
    chain.settings.cloud = true;
    std::vector<KlientTiming> own;
    // 29999 own timings leave one free slot of 30000. Starts 1e-5 day apart keep every timing
    // distinct.
    for (int i = 0; i < 29999; ++i) own.push_back(timing(QStringLiteral("C%1").arg(i), kNoon + 1 + i * 1e-5));
    writeTable(entered("0"), own);
    // Station 1: a duplicate, then two new ones of which only the first fits; station 2 is skipped.
    writeTable(entered("1"), {own[5], timing("Fits", kNoon + 2), timing("TooMany", kNoon + 0.5)});
    writeTable(entered("2"), {timing("Skipped", kNoon + 0.7)});
    switchCheckpointsOn();

    // `own[5]` is a duplicate and takes no slot. "Fits" takes the last slot. "TooMany" raises
    // message 2045 in English, and the merge stops before station 2.
    chain.SynchrCloud();

    const ScheduleTable after = readTable(merged());
    EXPECT_EQ(after.count(), 30000);
    const QStringList names = surnames(after);
    EXPECT_TRUE(names.contains(QStringLiteral("Fits")));
    EXPECT_FALSE(names.contains(QStringLiteral("TooMany")));
    EXPECT_FALSE(names.contains(QStringLiteral("Skipped")));
    EXPECT_EQ(host.messages.count(QStringLiteral("Out of memory, first free space.")), 1);
    EXPECT_EQ(host.messages.count(QStringLiteral("Kon9 SynchronCLoud 3")), 1);  // station 2 was not read
}

// A peer's file damaged as a whole is reported by name and left out; it is never written. (A peer's file
// with unusable entries is served without them: DamagedEntriesTest.)
struct PeerDamage {
    const char* name;
    // Damages the file at the given path in place.
    std::function<void(const QString&)> damage;
};

// ShortFile holds 100 records of 352 bytes, far below the header slot at 30000 × 352 + 344.
// CountPastTheTable sets 30001, one above the slots. NegativeCount sets -1.
const PeerDamage kPeerDamage[] = {
    {"ShortFile", [](const QString& p) { writeWholeFile(p, QByteArray(352 * 100, '\0')); }},
    {"EmptyFile", [](const QString& p) { writeWholeFile(p, QByteArray()); }},
    {"CountPastTheTable", [](const QString& p) { patchBytes(p, kCountOffset, qint32{30001}); }},
    {"NegativeCount", [](const QString& p) { patchBytes(p, kCountOffset, qint32{-1}); }},
};

class PeerDamageCases : public ChainTest, public ::testing::WithParamInterface<PeerDamage> {};

TEST_P(PeerDamageCases, DamagedPeerFileIsReportedSkippedAndLeftAlone) {
    chain.settings.cloud = true;
    chain.settings.timingFolder = kShared;
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1)});
    writeTable(entered("4", kShared), {kNovak});
    // The damage is applied after a valid write, so only the named defect differs.
    GetParam().damage(entered("4", kShared));
    writeTable(entered("6", kShared), {timing("Svoboda", kNoon + 2)});
    // Bytes and modification time are taken so the test can show the file is never rewritten, not
    // even with the same content.
    const QByteArray before = bytesOf(entered("4", kShared));
    const QDateTime modified = QFileInfo(root.native(entered("4", kShared))).lastModified();

    chain.run();
    // The second refresh must add no message.
    chain.run();  // reported once, not at every refresh

    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.first(),
              QStringLiteral("The file C:\\Shared\\TTimingN4.dat is damaged (too short, or "
                             "with an impossible count of entries); the timings of this "
                             "station were skipped."));
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Svoboda", "Own"}));
    // The station schedule holds the two remaining timings, Own and Svoboda.
    EXPECT_EQ(readTable(schedule()).count(), 2);
    EXPECT_EQ(bytesOf(entered("4", kShared)), before);
    EXPECT_EQ(QFileInfo(root.native(entered("4", kShared))).lastModified(), modified);
    EXPECT_FALSE(fileExists(workingCopy()));
}

INSTANTIATE_TEST_SUITE_P(SynchrCloud, PeerDamageCases, ::testing::ValuesIn(kPeerDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, PeerFilesAreOnlyEverRead) {
    chain.settings.cloud = true;
    chain.settings.timingFolder = kShared;
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1)});
    // A peer's finished and blanked timings are the peer's to prune, not this station's.
    writeTable(entered("2", kShared), {timing("Finished", kNoon - 1), kNovak});
    const QByteArray before = bytesOf(entered("2", kShared));
    chain.run();
    chain.run();
    EXPECT_EQ(bytesOf(entered("2", kShared)), before);
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Novák", "Own"}));
}

TEST_F(ChainTest, PeerFileThatCannotBeCopiedIsSkippedAfterTheWait) {
    chain.settings.cloud = true;
    chain.settings.timingFolder = kShared;
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1)});
    // Station 2's file is a non-empty folder, so every copy attempt fails.
    blockWithFolder(entered("2", kShared));
    writeTable(entered("3", kShared), {kNovak});

    chain.SynchrCloud();

    EXPECT_EQ(fixedTexts(host.messages), QStringList{QStringLiteral("Error SynchronCLoud 3")});
    expectFileAndReason(host.messages.value(0), entered("2", kShared));
    // Every pause of the wait is used before the file is skipped with one message naming the file
    // and the reason; station 3 is still merged.
    EXPECT_EQ(host.pauses, kFileWaitPauses);
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Novák", "Own"}));
}

TEST_F(ChainTest, PeerFileRewrittenDuringTheCopyIsTakenOnceItIsBack) {
    chain.settings.cloud = true;
    // Uses the default private folder as the timing folder, with cloud on.
    writeTable(entered("0"), {timing("Own", kNoon + 1)});
    // Station 2 is between its delete and its write: its file shows up after two pauses.
    blockWithFolder(entered("2"));
    // `pauses` is already incremented when `onPause` runs, so this fires at the second pause and
    // the next copy attempt succeeds.
    host.onPause = [&] {
        if (host.pauses == 2) {
            QDir(root.native(entered("2"))).removeRecursively();
            writeTable(entered("2"), {kNovak});
        }
    };
    chain.SynchrCloud();
    EXPECT_TRUE(host.messages.isEmpty());
    // Exactly two pauses: the wait ends as soon as the file is back, with no message.
    EXPECT_EQ(host.pauses, 2);
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Novák", "Own"}));
}

}  // namespace
}  // namespace orvana::test
