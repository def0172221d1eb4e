// A refresh that fails or is stopped at any step that changes the disk: the station keeps its entered
// timings, no schedule file is left half written, and the next refresh brings every file to what a
// refresh on an untroubled station gives.

#include "ChainTestSupport.h"
#include "support/FileSteps.h"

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
    for (const auto kind : {FileStepFault::Kind::Fail, FileStepFault::Kind::Stop}) {
        for (int n = 1;; ++n) {
            TempDriveRoot root;
            arrange();
            const QByteArray peerBefore = readWholeFile(peer());
            QString where;
            {
                FileStepFault fault(n, kind);
                try {
                    refresh(clock, settings());
                } catch (const ProgramStopped&) {
                } catch (const FileError&) {
                }
                if (!fault.struck()) break;
                where = fault.where();
            }
            SCOPED_TRACE(where.toStdString() + (kind == FileStepFault::Kind::Stop ? " stopped" : " failed"));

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

}  // namespace
}  // namespace orvana::test
