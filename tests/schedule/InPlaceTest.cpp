// The files the chain keeps are replaced in place: peers never miss them, a refresh that changes nothing
// writes nothing, a share that refuses the rename gets the older delete-then-write, and a link standing
// at a file's name never takes a write out of the drive root.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "ChainTestSupport.h"
#include "core/FileError.h"
#include "support/FileStamp.h"

namespace orvana::test {
namespace {

const QString kShared = QStringLiteral("C:\\Shared\\");

class InPlaceTest : public ChainTest {
protected:
    InPlaceTest() {
        chain.settings.cloud = true;
        chain.settings.timingFolder = kShared;
    }
    // This station's timings and two peers', all in the future.
    void layOutStations() {
        writeTable(entered("0", kShared), {timing("Own", kNoon + 1, 7, 5), timing("OwnSingle", kNoon + 2)});
        writeTable(entered("2", kShared), {timing("PeerTwo", kNoon + 3, 6, 3)});
        writeTable(entered("5", kShared), {timing("PeerFive", kNoon + 4)});
    }
    std::map<QString, FileStamp> stamps() const {
        std::map<QString, FileStamp> s;
        for (const QString& path : {entered("0", kShared), merged(), schedule()})
            s[path] = stampOf(root.native(path));
        return s;
    }
};

// A peer merging in cloud mode at any moment of this station's chain finds this station's entered
// timings, old or new, and so keeps their runs. The peer runs inside the checkpoint boxes, right after
// this station's file has been rewritten among them; not while this station holds its working copy,
// which on a real peer lies in another private folder.
TEST_F(InPlaceTest, APeerMergingDuringTheChainAlwaysFindsThisStationsTimings) {
    layOutStations();
    chain.run();
    // One timing of this station has finished by the next chain: its file is rewritten without it.
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1, 7, 5), timing("Done", kNoon - 0.1)});
    switchCheckpointsOn();

    ScriptedChainHost peerHost;
    MaintenanceChain peer(clock, peerHost);
    peer.settings.station = QStringLiteral("2");
    peer.settings.timingFolder = kShared;
    peer.settings.cloud = true;
    int peerChains = 0;
    host.onMessage = [&](const QString& text) {
        ASSERT_TRUE(fileExists(entered("0", kShared))) << text.toStdString();
        if (text.startsWith(QStringLiteral("Kon5")) || text.startsWith(QStringLiteral("Kon8")) ||
            text.startsWith(QStringLiteral("Kon9")))
            return;
        peer.run();
        ++peerChains;
        EXPECT_TRUE(surnames(readTable(schedule("2"))).contains(QStringLiteral("Own"))) << text.toStdString();
    };

    chain.run();

    EXPECT_EQ(peerChains, 5);
    EXPECT_EQ(surnames(readTable(entered("0", kShared))), QStringList{"Own"});
    EXPECT_TRUE(peerHost.messages.filter(QStringLiteral("Error")).isEmpty())
        << peerHost.messages.join(u'|').toStdString();
}

struct SteadyCase {
    const char* name;
    bool cloud;
    bool prepisShodne;
    bool play;
};

const SteadyCase kSteadyCases[] = {
    {"OwnTimingsOnly", false, false, false},
    {"CloudWithPeers", true, false, false},
    {"CollapsingSameTimes", true, true, false},
    {"WhilePlayRuns", true, false, true},
};

class SteadyCases : public InPlaceTest, public ::testing::WithParamInterface<SteadyCase> {};

// A refresh after which every file would hold what it holds already writes none of them.
TEST_P(SteadyCases, ARefreshThatChangesNothingWritesNothing) {
    chain.settings.cloud = GetParam().cloud;
    chain.settings.prepisShodne = GetParam().prepisShodne;
    host.play = GetParam().play;
    layOutStations();
    // A peer's file still holds a timing that has finished: the merge drops it every time.
    writeTable(entered("5", kShared), {timing("PeerFive", kNoon + 4), timing("PeerDone", kNoon - 1)});
    // Two runs at one minute: collapsed when overwriting.
    writeTable(entered("2", kShared),
               {timing("PeerTwo", kNoon + 3, 6, 3), timing("SameMinute", kNoon + 3 + 30.0 / 86400)});
    chain.run();
    const auto before = stamps();
    const QByteArray scheduleBefore = bytesOf(schedule());

    std::vector<QString> renamedOver;
    RenameRefusal probe([&](const QString& path) {
        renamedOver.push_back(path);
        return false;
    });
    clock.advanceMs(60'000);  // the next periodic refresh, a minute on
    chain.run();
    chain.run();

    EXPECT_EQ(stamps(), before);
    EXPECT_TRUE(renamedOver.empty()) << renamedOver.front().toStdString();
    EXPECT_EQ(bytesOf(schedule()), scheduleBefore);
    EXPECT_FALSE(fileExists(workingCopy()));
    EXPECT_TRUE(host.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chain, SteadyCases, ::testing::ValuesIn(kSteadyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What changed is written, once, and only that.
TEST_F(InPlaceTest, APeersNewTimingRewritesTheMergedFileAndTheScheduleButNotTheOwnFile) {
    layOutStations();
    chain.run();
    const auto before = stamps();

    std::map<QString, int> renamedOver;
    RenameRefusal probe([&](const QString& path) {
        ++renamedOver[path];
        return false;
    });
    writeTable(entered("2", kShared), {timing("PeerTwo", kNoon + 3, 6, 3), timing("PeerNew", kNoon + 5)});
    renamedOver.clear();
    chain.run();

    const auto after = stamps();
    EXPECT_EQ(after.at(entered("0", kShared)), before.at(entered("0", kShared)));
    EXPECT_NE(after.at(merged()), before.at(merged()));
    EXPECT_NE(after.at(schedule()), before.at(schedule()));
    EXPECT_EQ(renamedOver, (std::map<QString, int>{{merged(), 1}, {schedule(), 1}}));
    EXPECT_EQ(surnames(readTable(merged())),
              (QStringList{"PeerNew", "PeerFive", "PeerTwo", "OwnSingle", "Own"}));
}

// Where the share refuses to rename over the file, the file is deleted and written anew, as before.
struct RefusalCase {
    const char* name;
    QString (*path)();
    int refusals;  // how many renames over the file are refused
};

QString ownShared() { return files::enteredTimings(kShared, QStringLiteral("0")); }
QString mergedFile() { return files::privatePath(files::kMergedTimings); }
QString stationZeroSchedule() { return files::stationSchedule(QStringLiteral("0")); }

const RefusalCase kRefusalCases[] = {
    {"OwnEnteredTimingsOnce", ownShared, 1},
    {"OwnEnteredTimingsAlways", ownShared, 1000},
    {"MergedFileAlways", mergedFile, 1000},
    {"StationScheduleAlways", stationZeroSchedule, 1000},
};

class RefusalCases : public InPlaceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalCases, ARefusedRenameFallsBackToDeleteThenWrite) {
    layOutStations();
    chain.run();
    // The own file's finished timing, a peer's new one: every kept file changes.
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1, 7, 5), timing("Done", kNoon - 0.1)});
    writeTable(entered("2", kShared), {timing("PeerTwo", kNoon + 3, 6, 3), timing("PeerNew", kNoon + 5)});
    const QString refused = GetParam().path();
    const FileStamp before = stampOf(root.native(refused));

    int left = GetParam().refusals;
    int asked = 0;
    RenameRefusal refusal([&](const QString& path) {
        if (path != refused) return false;
        ++asked;
        return left-- > 0;
    });
    host.pauses = 0;
    chain.run();

    EXPECT_EQ(asked, 1);  // refused once, the file was deleted, and the new one written in its place
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pauses, 1);  // only the chain's own pause: no retries were needed
    EXPECT_NE(stampOf(root.native(refused)), before);
    EXPECT_EQ(surnames(readTable(entered("0", kShared))), QStringList{"Own"});
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"PeerNew", "PeerFive", "PeerTwo", "Own"}));
    EXPECT_EQ(readTable(schedule()).count(), 1 + 1 + 5 + 8);
    const QStringList leftBeside =
        QDir(QFileInfo(root.native(refused)).path())
            .entryList(QStringList{QStringLiteral("*.new")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(leftBeside.isEmpty()) << leftBeside.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chain, RefusalCases, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Links standing at the names of the chain's files, whether their targets exist or not, never lead a
// write outside the drive root: the link is replaced by the file, and its target stays as it was.
struct LinkCase {
    const char* name;
    QString (*path)();
    bool targetExists;
    QStringList merged;
};

const QStringList kAllMerged{"PeerFive", "PeerTwo", "OwnSingle", "Own"};

QString workingCopyFile() { return files::privatePath(files::kWorkingCopy); }

const LinkCase kLinkCases[] = {
    {"WorkingCopyDangling", workingCopyFile, false, kAllMerged},
    {"WorkingCopyToAFile", workingCopyFile, true, kAllMerged},
    {"MergedFileDangling", mergedFile, false, kAllMerged},
    {"MergedFileToAFile", mergedFile, true, kAllMerged},
    {"StationScheduleDangling", stationZeroSchedule, false, kAllMerged},
    {"StationScheduleToAFile", stationZeroSchedule, true, kAllMerged},
    // This station's timings are what the link replaces: none, or those the link's target holds.
    {"EnteredTimingsDangling", ownShared, false, {"PeerFive", "PeerTwo"}},
    {"EnteredTimingsToAFile", ownShared, true, {"Outside", "PeerFive", "PeerTwo"}},
};

class LinkCases : public InPlaceTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkCases, ALinkAtAFilesNameIsReplacedAndItsTargetLeftAlone) {
    layOutStations();
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.dat"));
    // A schedule file of someone else's, which the program must neither change nor delete.
    const ScheduleTable elsewhere = tableOf({timing("Outside", kNoon + 6)});
    const QByteArray outsideBytes(reinterpret_cast<const char*>(elsewhere.data()),
                                  static_cast<qsizetype>(ScheduleTable::kFileSize));
    if (GetParam().targetExists) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(outsideBytes), outsideBytes.size());
    }
    const QString link = root.native(GetParam().path());
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(target, link));

    chain.run();
    chain.run();

    if (GetParam().targetExists) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), outsideBytes);
    } else {
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              GetParam().targetExists ? 1 : 0);
    const QFileInfo atName(link);
    if (GetParam().path == workingCopyFile) {
        EXPECT_FALSE(atName.exists() || atName.isSymbolicLink());  // taken, read and deleted
    } else {
        EXPECT_TRUE(atName.isFile());
        EXPECT_FALSE(atName.isSymbolicLink());
    }
    EXPECT_EQ(surnames(readTable(merged())), GetParam().merged);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Chain, LinkCases, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A timing folder the user links on purpose, to a network mount say, works as any other folder.
TEST_F(InPlaceTest, ALinkedTimingFolderIsUsedAsItStands) {
    QTemporaryDir mount;
    QDir(root.native(kShared)).removeRecursively();
    ASSERT_TRUE(QFile::link(mount.path(), root.native(QStringLiteral("C:\\Shared"))));
    layOutStations();
    ASSERT_TRUE(QFileInfo::exists(mount.filePath(QStringLiteral("TTimingN2.dat"))));

    chain.run();
    writeTable(entered("0", kShared), {timing("Own", kNoon + 1, 7, 5), timing("Done", kNoon - 0.1)});
    chain.run();

    EXPECT_EQ(surnames(readTable(entered("0", kShared))), QStringList{"Own"});
    const QFileInfo own(mount.filePath(QStringLiteral("TTimingN0.dat")));
    EXPECT_TRUE(own.isFile());
    EXPECT_FALSE(own.isSymbolicLink());
    EXPECT_TRUE(QFileInfo(root.native(QStringLiteral("C:\\Shared"))).isSymbolicLink());
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"PeerFive", "PeerTwo", "Own"}));
}

}  // namespace
}  // namespace orvana::test
