// A refresh that fails or is stopped at any step that changes the disk: the station keeps its entered
// timings, no schedule file is left half written, and the next refresh brings every file to what a
// refresh on an untroubled station gives.

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>

#include "ChainTestSupport.h"
#include "support/FileSteps.h"
#include "support/SmallDisk.h"

namespace orvana::test {
namespace {

const QString kSharedFolder = QStringLiteral("C:\\Shared\\");

struct RefreshCase {
    const char* name;
    bool cloud;
};

class RefreshCrash : public ::testing::TestWithParam<RefreshCase> {
protected:
    ChainSettings settings() const {
        ChainSettings s;
        s.cloud = GetParam().cloud;
        s.timingFolder = s.cloud ? kSharedFolder : files::kPrivateFolder;
        s.language = 1;
        return s;
    }
    QString own() const { return files::enteredTimings(settings().timingFolder, QStringLiteral("0")); }
    QString peer() const { return files::enteredTimings(settings().timingFolder, QStringLiteral("1")); }

    // This station's timings (one of them ended, so the refresh rewrites the file), a peer's, and the
    // merged file and station schedule of an earlier refresh.
    void arrange() const {
        for (const QString& folder : {files::kPrivateFolder, files::kDataFolder, kSharedFolder})
            QDir().mkpath(DriveMap::toNative(folder));
        writeTable(own(), {timing("Daily", at(kToday + 1, 9), 7, 3), timing("Ended", at(kToday - 1, 9)),
                           timing("Hourly", at(kToday, 8), 1, 11), timing("Single", at(kToday + 2, 10))});
        writeTable(peer(), {timing("Peer", at(kToday + 3, 11))});
        writeTable(files::privatePath(files::kMergedTimings), {timing("Stale", at(kToday + 1, 7))});
        writeTable(files::stationSchedule(QStringLiteral("0")), {timing("StaleRun", at(kToday + 1, 7))});
    }
};

TEST_P(RefreshCrash, EveryStepFailingOrStoppedLosesNothingAndTheNextRefreshMendsIt) {
    const FakeClock clock{kNoon};
    const QStringList live{"Daily", "Hourly", "Single"};
    for (const auto kind :
         {FileStepFault::Kind::Fail, FileStepFault::Kind::Full, FileStepFault::Kind::Stop}) {
        for (int n = 1;; ++n) {
            TempDriveRoot root;
            arrange();
            const QByteArray peerBefore = readWholeFile(peer());
            QString where;
            bool workingCopyMayStay = kind == FileStepFault::Kind::Stop;
            {
                FileStepFault fault(n, kind);
                try {
                    refresh(clock, settings());
                } catch (const ProgramStopped&) {
                } catch (const FileError&) {
                }
                if (!fault.struck()) break;
                where = fault.where();
                // Only a failed deletion of the working copy itself leaves it.
                workingCopyMayStay =
                    workingCopyMayStay || (fault.step() == FileStep::Delete &&
                                           fault.path() == files::privatePath(files::kWorkingCopy));
            }
            SCOPED_TRACE(where.toStdString() + (kind == FileStepFault::Kind::Stop ? " stopped" : " failed"));

            // A copy that failed is gone with its step: it keeps no disk full.
            if (!workingCopyMayStay) EXPECT_FALSE(fileExists(files::privatePath(files::kWorkingCopy)));

            ASSERT_TRUE(plainFileExists(own()));
            for (const QString& name : live)
                EXPECT_TRUE(surnamesIn(own()).contains(name)) << name.toStdString();
            EXPECT_EQ(halfWrittenScheduleFiles(files::kPrivateFolder), QStringList());
            EXPECT_EQ(halfWrittenScheduleFiles(kSharedFolder), QStringList());
            EXPECT_EQ(readWholeFile(peer()), peerBefore);

            const RefreshResult next = refresh(clock, settings());
            EXPECT_EQ(next, refreshOnAFreshStation(clock, settings(), next, {peer()}));
            EXPECT_EQ(surnamesIn(own()), (QStringList{"Single", "Daily", "Hourly"}));
            EXPECT_EQ(newFilesLeft(files::kPrivateFolder), QStringList());
            EXPECT_EQ(newFilesLeft(kSharedFolder), QStringList());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, RefreshCrash,
                         ::testing::Values(RefreshCase{"Alone", false}, RefreshCase{"Cloud", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that is full whenever the working copy is made: every copy fails part way. The fixed error texts
// stand as they are, followed by the file and the platform's reason; the part of a copy is gone at once,
// and the station schedule keeps its runs.
class FullWorkingCopy : public ChainTest {};

TEST_F(FullWorkingCopy, NamesTheReasonBehindTheFixedTextsAndLeavesNoCopy) {
    writeTable(entered(QStringLiteral("0")), {timing("Daily", at(kToday + 1, 9), 7, 3)});
    writeTable(schedule(), {timing("Daily", at(kToday + 1, 9))});
    const QByteArray scheduleBefore = bytesOf(schedule());
    const QString reason = QLatin1Char('\n') + workingCopy() + QStringLiteral("\nNo space left on device");
    FullDisk full([](const QString& path) { return path == files::privatePath(files::kWorkingCopy); });
    host.onPause = [this] { EXPECT_FALSE(fileExists(workingCopy())) << "a part of a copy stays meanwhile"; };

    chain.run();

    EXPECT_GT(full.failures, 1);
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("Error KontrolaNekonvert 1") + reason,
                                          QStringLiteral("Error SynchronCLoud 2") + reason}));
    EXPECT_FALSE(fileExists(workingCopy()));
    EXPECT_EQ(bytesOf(schedule()), scheduleBefore);
}

// The same on a disk that really runs out of space part way through the copy of a 10 MB file: a small
// file system where it can be mounted, and otherwise a limit on the size of a file, which every user may
// set.
enum class SmallDiskKind { FileSystem, FileSizeLimit };

class RealFullDisk : public ChainTest, public ::testing::WithParamInterface<SmallDiskKind> {};

TEST_P(RealFullDisk, TheCopyStopsPartWayIsRemovedAndNamedWithThePlatformsReason) {
    std::unique_ptr<SmallDisk> disk;
    if (GetParam() == SmallDiskKind::FileSystem) {
        disk = std::make_unique<SmallDisk>(root.root(), 24 << 20);
        if (!disk->mounted()) GTEST_SKIP() << "no small file system here: " << disk->why().toStdString();
        for (const char* folder : {"C:\\ZivUrIzo9", "C:\\OrvanaTherapy"})
            QDir().mkpath(root.native(QString::fromLatin1(folder)));
    }
    writeTable(entered(QStringLiteral("0")), {timing("Daily", at(kToday + 1, 9), 7, 3)});
    writeTable(schedule(), {timing("Daily", at(kToday + 1, 9))});
    const QByteArray scheduleBefore = bytesOf(schedule());
    std::unique_ptr<FileSizeLimit> limit;
    if (GetParam() == SmallDiskKind::FileSizeLimit) limit = std::make_unique<FileSizeLimit>(5 << 20);
    const QString reason =
        QString::fromLocal8Bit(std::strerror(GetParam() == SmallDiskKind::FileSystem ? ENOSPC : EFBIG));

    chain.run();
    limit.reset();

    const QString named = QLatin1Char('\n') + workingCopy() + QLatin1Char('\n') + reason;
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("Error KontrolaNekonvert 1") + named,
                                          QStringLiteral("Error SynchronCLoud 2") + named}));
    EXPECT_FALSE(QFileInfo::exists(root.native(workingCopy())));
    EXPECT_EQ(bytesOf(schedule()), scheduleBefore);
    EXPECT_EQ(surnamesIn(entered(QStringLiteral("0"))), QStringList{QStringLiteral("Daily")});
}

INSTANTIATE_TEST_SUITE_P(Disks, RealFullDisk,
                         ::testing::Values(SmallDiskKind::FileSystem, SmallDiskKind::FileSizeLimit),
                         [](const auto& info) {
                             return info.param == SmallDiskKind::FileSystem ? "SmallFileSystem"
                                                                            : "FileSizeLimit";
                         });

}  // namespace
}  // namespace orvana::test
