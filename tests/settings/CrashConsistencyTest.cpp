// A save of the settings window that moves the station's entered timings to a new timing folder, failing
// or stopped at any step that changes the disk: the station finds its whole entered-timings file, with
// every timing, in the folder its setting names, and the next refresh brings every file to what a refresh
// on an untroubled station gives.

#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "support/FileSteps.h"

namespace orvana::test {
namespace {

const QString kOldFolder = QStringLiteral("D:\\Timing\\");
const QString kNewFolder = QStringLiteral("E:\\New\\");

TEST(SettingsCrash, AMoveFailingOrStoppedAtEveryStepLeavesTheTimingsWhereTheSettingPoints) {
    const FakeClock clock{45500.5};
    const QStringList timings{"Novak0", "Novak1", "Novak2"};
    for (const auto kind : {FileStepFault::Kind::Fail, FileStepFault::Kind::Stop}) {
        for (int n = 1;; ++n) {
            TempDriveRoot root;
            for (const QString& folder :
                 {files::kPrivateFolder, files::kDataFolder, kOldFolder, kNewFolder}) {
                DriveMap::ensureDrive(folder);
                QDir().mkpath(DriveMap::toNative(folder));
            }
            Settings::write(Settings::kCestaTime, kOldFolder);
            std::vector<KlientTiming> entries;
            for (int i = 0; i < timings.size(); ++i)
                entries.push_back(entry(timings[i], QStringLiteral("Jan"), 45501 + i));
            writeTable(files::enteredTimings(kOldFolder, QStringLiteral("0")), entries);

            ScriptedDialogs dialogs;
            RecordingLauncher launcher;
            ScriptedSettingsHost host;
            ScriptedStation station;
            ProgramValues values;
            SettingsWindow window{dialogs, launcher, host, station, clock, values};
            window.vyplnset();
            window.state().Cesta = kNewFolder;
            QString where;
            {
                FileStepFault fault(n, kind);
                try {
                    window.Uloz();
                } catch (const ProgramStopped&) {
                } catch (const FileError&) {
                }
                if (!fault.struck()) break;
                where = fault.where();
            }
            SCOPED_TRACE(where.toStdString() + (kind == FileStepFault::Kind::Stop ? " stopped" : " failed"));

            // The next start reads the folder from its setting and the station's file from there.
            const QString folder = Settings::read(Settings::kCestaTime);
            ASSERT_TRUE(folder == kOldFolder || folder == kNewFolder) << folder.toStdString();
            const QString entered = files::enteredTimings(folder, QStringLiteral("0"));
            ASSERT_TRUE(plainFileExists(entered)) << entered.toStdString();
            EXPECT_EQ(surnamesIn(entered), timings);
            EXPECT_EQ(halfWrittenScheduleFiles(kOldFolder), QStringList());
            EXPECT_EQ(halfWrittenScheduleFiles(kNewFolder), QStringList());

            ChainSettings settings;
            settings.timingFolder = folder;
            const RefreshResult next = refresh(clock, settings);
            EXPECT_EQ(next, refreshOnAFreshStation(clock, settings, next));
        }
    }
}

}  // namespace
}  // namespace orvana::test
