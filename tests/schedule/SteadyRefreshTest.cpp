// A refresh that finds nothing changed reads no file, and one that finds a change gives exactly what a
// refresh that remembers nothing gives. Every refresh here runs twice: in the test's drive root on a chain
// that remembers, and in a twin drive root, where everything done to the files is done alike, on a chain
// that does not (as every refresh read every file before).

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "ChainTestSupport.h"
#include "core/DriveMap.h"
#include "schedule/FileSignature.h"

namespace orvana::test {
namespace {

const QString kShared = QStringLiteral("C:\\Shared\\");

// The bytes read from each file while it lives, as the file layer counts them.
class ReadsCounted {
public:
    ReadsCounted() {
        setReadProbeForTests([this](const QString& path, qint64 bytes) { perFile[path] += bytes; });
    }
    ~ReadsCounted() { setReadProbeForTests({}); }
    ReadsCounted(const ReadsCounted&) = delete;
    ReadsCounted& operator=(const ReadsCounted&) = delete;

    QMap<QString, qint64> perFile;
};

// The station files of the shared folder that were read.
QStringList stationFilesRead(const QMap<QString, qint64>& perFile) {
    QStringList read;
    for (auto it = perFile.begin(); it != perFile.end(); ++it)
        if (it.key().startsWith(kShared) && it.value() > 0) read.append(it.key());
    return read;
}

qint64 totalRead(const QMap<QString, qint64>& perFile) {
    qint64 total = 0;
    for (const qint64 bytes : perFile) total += bytes;
    return total;
}

// Sets a file's modification time; the file system sets its entry time to now.
void setModified(const QString& storedPath, const QDateTime& when) {
    QFile file(DriveMap::toNative(storedPath));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

QString peer(int station) { return files::enteredTimings(kShared, QString::number(station)); }

struct Outcome {
    QByteArray own;
    QByteArray merged;
    QByteArray schedule;
    QByteArray lost;  // the runs handed back as lost, entry after entry
    QStringList messages;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "own " << o.own.size() << " B, merged " << o.merged.size() << " B, schedule " << o.schedule.size()
        << " B, lost " << o.lost.size() / 352 << ", messages "
        << o.messages.join(QStringLiteral(" | ")).toStdString();
}

class SteadyRefreshTest : public ChainTest {
protected:
    SteadyRefreshTest() {
        for (ChainSettings* s : {&chain.settings, &twin.settings}) {
            s->cloud = true;
            s->timingFolder = kShared;
            s->performsRuns = true;
            s->language = 1;
        }
        twin.setRemembers(false);
        inTwin([] {
            for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy", "C:\\Shared"})
                QDir().mkpath(DriveMap::toNative(QString::fromLatin1(folder)));
        });
        both([] {
            // This station's timings: one ends this evening, one was a single run an hour from now.
            writeTable(peer(0),
                       {timing("OwnEvening", at(kToday, 9), 1, 0), timing("OwnSingle", at(kToday, 13)),
                        timing("OwnDaily", at(kToday, 8, 30), 7, 11)});
            writeTable(peer(1), {timing("Hourly", at(kToday, 6), 1, 2), timing("Later", at(kToday + 3, 10))});
            writeTable(peer(2),
                       {timing("OwnDaily", at(kToday, 8, 30), 7, 11), timing("Weekly", kNoon + 2, 10, 8)});
            writeTable(peer(3), {timing("TwoHourly", at(kToday, 11, 10), 2, 5)});
            writeTable(peer(5),
                       {timing("Single", at(kToday, 12, 20)), timing("Tomorrow", at(kToday + 1, 7))});
            writeTable(peer(7), {timing("Sixhourly", at(kToday - 2, 1), 5, 11)});
            // The files were written long before, as on a file server.
            for (const int p : {0, 1, 2, 3, 5, 7})
                setModified(peer(p), QDateTime::currentDateTime().addSecs(-3600));
        });
    }

    void inTwin(const std::function<void()>& action) {
        qputenv("XDG_DATA_HOME", twinRoot.path().toUtf8());
        action();
        qputenv("XDG_DATA_HOME", root.root().toUtf8());
    }
    // Done to the files of both drive roots.
    void both(const std::function<void()>& action) {
        action();
        inTwin(action);
    }

    Outcome outcome(MaintenanceChain& c, ScriptedChainHost& h) {
        Outcome o;
        const auto bytes = [](const QString& path) {
            return fileExists(path) ? readWholeFile(path) : QByteArray();
        };
        o.own = bytes(peer(0));
        o.merged = bytes(merged());
        o.schedule = bytes(schedule());
        for (const KlientTiming& run : c.takeLostRuns())
            o.lost.append(reinterpret_cast<const char*>(&run), sizeof run);
        o.messages = h.messages;
        h.messages.clear();
        if (&h == &host) shown += o.messages;
        return o;
    }

    // One refresh in both drive roots; what the remembering chain read is kept in `reads`.
    void refresh() {
        {
            ReadsCounted counted;
            chain.run();
            reads = counted.perFile;
        }
        const Outcome remembered = outcome(chain, host);
        Outcome plain;
        inTwin([&] {
            twin.run();
            plain = outcome(twin, twinHost);
        });
        ++refreshes;
        ASSERT_EQ(remembered, plain) << "refresh " << refreshes << " at " << clock.now();
    }

    QTemporaryDir twinRoot;
    ScriptedChainHost twinHost;
    MaintenanceChain twin{clock, twinHost};
    QMap<QString, qint64> reads;
    QStringList shown;  // every message of the remembering chain
    int refreshes = 0;
};

TEST_F(SteadyRefreshTest, RefreshThatFindsNothingChangedReadsNothing) {
    refresh();
    EXPECT_EQ(stationFilesRead(reads).size(), 6);  // the first refresh reads every station file
    for (int i = 0; i < 3; ++i) {
        clock.advanceMs(60 * 1000);
        refresh();
        EXPECT_EQ(stationFilesRead(reads), QStringList());
        EXPECT_EQ(totalRead(reads), 0) << reads.keys().join(QStringLiteral(", ")).toStdString();
    }
    // The chain that remembers nothing reads every file at every refresh.
    chain.setRemembers(false);
    refresh();
    EXPECT_EQ(stationFilesRead(reads).size(), 6);
}

// What happens to one file between two refreshes; `read` is the station file the refresh then reads.
// A file that cannot be served for another reason than being too short (its count, a copy that failed)
// may be mended or read at any time: it is read again at every refresh (`readAgain`), as it was before.
struct Change {
    const char* name;
    std::function<void()> change;
    QString read;
    bool readAgain = false;
};

const Change kChanges[] = {
    {"PeerReplacedByRename",
     [] {
         writeTable(peer(3), {timing("TwoHourly", at(kToday, 11, 10), 2, 5), timing("New", kNoon + 1)});
     },
     peer(3)},
    {"PeerRewrittenInPlaceWithTheSameSize",
     [] {
         // The delete-then-write fallback of a share that refuses renames keeps the size, and often the
         // file's number too.
         overwriteScheduleFile(
             peer(5), tableOf({timing("Single", at(kToday, 12, 20)), timing("Tomorrow", at(kToday + 1, 8))}));
     },
     peer(5)},
    {"PeerTruncated", [] { QFile::resize(DriveMap::toNative(peer(1)), 352 * 40); }, peer(1)},
    {"PeerCountDamagedInPlace",
     [] {
         QByteArray bytes = readWholeFile(peer(1));
         const qint32 count = 30001;
         std::memcpy(bytes.data() + kCountOffset, &count, sizeof count);
         overwriteWholeFile(peer(1), bytes);
     },
     peer(1), true},
    {"PeerWithAnUnusableEntry",
     [] {
         KlientTiming broken = timing("Broken", kNoon + 1);
         broken.opak = 99;
         writeTable(peer(2), {timing("OwnDaily", at(kToday, 8, 30), 7, 11), broken});
     },
     peer(2)},
    {"PeerMadeUnreadable",
     [] { QFile::setPermissions(DriveMap::toNative(peer(7)), QFileDevice::Permissions()); }, peer(7)},
    {"PeerReplacedByAFolder",
     [] {
         QFile::remove(DriveMap::toNative(peer(7)));
         QDir().mkpath(DriveMap::toNative(peer(7)));
     },
     QString()},
    {"PeerDeleted", [] { QFile::remove(DriveMap::toNative(peer(2))); }, QString()},
    {"PeerAdded", [] { writeTable(peer(9), {timing("Newcomer", kNoon + 0.25, 1, 1)}); }, peer(9)},
    {"OwnFileChangedByTheEditor",
     [] {
         writeTable(peer(0), {timing("OwnEvening", at(kToday, 9), 1, 0), timing("OwnSingle", at(kToday, 13)),
                              timing("OwnDaily", at(kToday, 8, 30), 7, 11), timing("Entered", kNoon + 0.1)});
     },
     peer(0)},
    {"StationScheduleRunRemovedByThePlayLoop",
     [] {
         ScheduleTable runs = readTable(files::stationSchedule(QStringLiteral("0")));
         runs[runs.count()].clear();
         runs.setCount(runs.count() - 1);
         writeScheduleFile(files::stationSchedule(QStringLiteral("0")), runs);
     },
     QString()},
    {"MergedFileDeleted",
     [] { QFile::remove(DriveMap::toNative(files::privatePath(files::kMergedTimings))); }, QString()},
    {"MergedFileRewrittenInPlace",
     [] {
         const QString path = files::privatePath(files::kMergedTimings);
         QByteArray bytes = readWholeFile(path);
         bytes[0] = static_cast<char>(bytes[0] + 1);
         overwriteWholeFile(path, bytes);
     },
     QString()},
};

class ChangeCases : public SteadyRefreshTest, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeCases, NextRefreshNoticesItAndGivesWhatARefreshWithoutMemoryGives) {
    refresh();
    clock.advanceMs(60 * 1000);
    refresh();
    ASSERT_EQ(totalRead(reads), 0);

    both(GetParam().change);
    clock.advanceMs(60 * 1000);
    refresh();
    const QStringList read = stationFilesRead(reads);
    if (GetParam().read.isEmpty()) {
        EXPECT_EQ(read, QStringList());
    } else if (std::strcmp(GetParam().name, "PeerMadeUnreadable") == 0 && ::geteuid() != 0) {
        EXPECT_EQ(read, QStringList());  // it cannot be copied: left out, and tried again next time
    } else {
        EXPECT_EQ(read, QStringList{GetParam().read});
    }

    // Then steady again: a peer too short to serve is neither read nor reported again.
    clock.advanceMs(60 * 1000);
    refresh();
    EXPECT_EQ(stationFilesRead(reads), GetParam().readAgain ? QStringList{GetParam().read} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(SteadyRefresh, ChangeCases, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteadyRefreshTest, DamagedPeerIsReportedOnceAndNotReadAgain) {
    both([] { QFile::resize(DriveMap::toNative(peer(3)), 352 * 10); });
    for (int i = 0; i < 5; ++i) {
        clock.advanceMs(60 * 1000);
        refresh();
        if (i > 0) {
            EXPECT_FALSE(reads.contains(peer(3)));
        }
    }
    EXPECT_EQ(shown, QStringList{damage::message(damage::kDamagedPeerFile, 1, peer(3))});
}

// Through a day and a half in steps, the clock now and then just before or after a run: passed runs go,
// the 31-day window moves at midnight, the own timings that end are pruned, due runs are kept or lost.
TEST_F(SteadyRefreshTest, DayPassingGivesWhatARefreshWithoutMemoryGives) {
    const std::vector<double> steps = {
        kNoon,
        at(kToday, 12, 5),
        at(kToday, 12, 5),
        at(kToday, 12, 20),
        at(kToday, 12, 20, 9),
        at(kToday, 12, 21),
        at(kToday, 12, 40),
        at(kToday, 13, 0, 5),
        at(kToday, 13, 0, 9),
        at(kToday, 13, 10, 8),
        at(kToday, 13, 10, 9),
        at(kToday, 14, 2),
        at(kToday, 15, 11),
        at(kToday, 17, 59, 59),
        at(kToday, 18),
        at(kToday, 21, 30),
        at(kToday, 23, 59, 59),
        at(kToday + 1, 0),
        at(kToday + 1, 0, 0, 1),
        at(kToday + 1, 6, 1),
        at(kToday + 1, 7, 0, 9),
        at(kToday + 1, 8, 31),
        at(kToday + 1, 12),
        at(kToday + 1, 23),
        at(kToday + 2, 0, 1),
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        clock.set(steps[i]);
        // The Play loop runs for a while: due runs stay, and the merged file keeps recently ended timings.
        host.play = twinHost.play = (i >= 4 && i < 9);
        chain.settings.keepEveryDueRun = twin.settings.keepEveryDueRun = (i >= 5 && i < 8);
        chain.settings.prepisShodne = twin.settings.prepisShodne = (i >= 15 && i < 20);
        refresh();
        if (HasFatalFailure()) return;
        if (i > 0 && steps[i] == steps[i - 1]) {
            EXPECT_EQ(totalRead(reads), 0) << "refresh " << i;
        }
    }
}

// Where the file system keeps whole seconds, a file written within a few seconds of a refresh may be
// written again within the same second unseen: the next refresh reads it again.
TEST_F(SteadyRefreshTest, CoarseTimeNearTheRefreshIsReadAgain) {
    const QDateTime thisSecond = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    setModified(peer(5), thisSecond);
    refresh();
    clock.advanceMs(60 * 1000);
    refresh();
    EXPECT_EQ(stationFilesRead(reads), QStringList{peer(5)});

    setModified(peer(5), thisSecond.addSecs(-3600));
    refresh();  // the file's entry changed with its time: read once more
    EXPECT_EQ(stationFilesRead(reads), QStringList{peer(5)});
    refresh();
    EXPECT_EQ(stationFilesRead(reads), QStringList());
}

TEST(FileSignatureTest, TellsFilesApartWithoutReadingThem) {
    TempDriveRoot root;
    QDir().mkpath(DriveMap::toNative(QStringLiteral("C:\\Shared")));
    const QString path = peer(1);
    writeTable(path, {timing("A", kNoon)});
    const FileSignature first = fileSignature(path);
    EXPECT_TRUE(first.plainFile);
    EXPECT_TRUE(fileSignature(path).sameFileAs(first));

    writeTable(path, {timing("B", kNoon)});  // replaced by a rename: another file
    const FileSignature renamed = fileSignature(path);
    EXPECT_FALSE(renamed.sameFileAs(first));
    EXPECT_NE(renamed.identity, first.identity);

    ::chmod(QFile::encodeName(DriveMap::toNative(path)).constData(), 0);
    EXPECT_FALSE(fileSignature(path).sameFileAs(renamed));

    QFile::remove(DriveMap::toNative(path));
    EXPECT_FALSE(fileSignature(path).plainFile);
    EXPECT_FALSE(fileSignature(path).vouches());
}

TEST(FileSignatureTest, CoarseTimesVouchOnlyWhenOlderThanTheDoubt) {
    FileSignature s;
    s.plainFile = true;
    s.takenNs = 1'700'000'000'000'000'000LL;
    s.modifiedNs = s.takenNs - 1'000'000'000LL;  // a whole second, one second before
    EXPECT_FALSE(s.vouches());
    s.modifiedNs = s.takenNs - FileSignature::kCoarseDoubtSeconds * 1'000'000'000LL;
    EXPECT_TRUE(s.vouches());
    s.modifiedNs = s.takenNs + 5'000'000'000LL;  // from the future
    EXPECT_FALSE(s.vouches());
    s.modifiedNs = s.takenNs - 123;  // fine times: the time alone tells a rewrite
    EXPECT_TRUE(s.vouches());
}

}  // namespace
}  // namespace orvana::test
