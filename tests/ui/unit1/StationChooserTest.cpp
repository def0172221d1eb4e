// The station chooser: a secondary station without a usable number shows it during start-up, and its
// choice is stored for the next start.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "Unit1.h"
#include "Unit21.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

TEST(Stations, ASecondaryStationWithoutANumberChoosesOne) {
    MainWindowHarness h;
    St::createMarker(files::kTTimingSec);
    TForm21& f = h.start();
    EXPECT_EQ(f.runner().PCStanice(), QStringLiteral("100"));
    EXPECT_TRUE(child<QWidget>(f, "Play")->isHidden());
    EXPECT_TRUE(child<QWidget>(f, "STOP")->isHidden());
    EXPECT_TRUE(f.runner().CloudPC());
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat")));

    auto choose = actAfter(h.pump, 1500, [&] {
        ASSERT_EQ(f.stationChooser(), &h.chooser());
        EXPECT_TRUE(h.chooser().isVisible());
        EXPECT_EQ(h.chooser().windowTitle(), QStringLiteral("PC Station"));
        child<QRadioButton>(h.chooser(), "VyberPC_3")->setChecked(true);
        child<QPushButton>(h.chooser(), "Save")->click();
    });
    h.pump.run(3000);
    EXPECT_EQ(St::readLine(files::kTTNrPC), QStringLiteral("3"));
    EXPECT_EQ(readWholeFile(QStringLiteral("C:\\ZivUrIzo9\\TTNrPC.dat")), QByteArray("3\r\n"));
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat")));
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\TTimingN100.dat")));
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\RunOVXim.dat")));
    EXPECT_GE(h.ended, 1);
    // The program starts again as the chosen station, the running marker gone so that it asks nothing.
    EXPECT_TRUE(h.lifetime->restartRequested());
    EXPECT_FALSE(h.chooser().isVisible());

    // The next start works as station 3 in cloud mode, without Play.
    h.stop();
    TForm21& again = h.start();
    EXPECT_EQ(again.runner().PCStanice(), QStringLiteral("3"));
    EXPECT_TRUE(again.runner().CloudPC());
    EXPECT_TRUE(child<QWidget>(again, "Play")->isHidden());
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\TTimingK3.dat")));
    h.pump.run(3000);
    EXPECT_TRUE(child<QWidget>(again, "Play")->isHidden());
}

TEST(Stations, ClosingTheChooserWithoutAChoiceEndsTheStep) {
    MainWindowHarness h;
    St::createMarker(files::kTTimingSec);
    TForm21& f = h.start();
    auto close = actAfter(h.pump, 1500, [&] { h.chooser().close(); });
    h.pump.run(3000);
    EXPECT_EQ(h.ended, 0);
    EXPECT_FALSE(h.lifetime->restartRequested());
    EXPECT_FALSE(St::exists(files::kTTNrPC));
    EXPECT_EQ(f.runner().PCStanice(), QStringLiteral("100"));
    EXPECT_FALSE(f.ZadatPCStanice().isActive());
    // The program goes on: the clock still ticks.
    h.pump.run(2000);
    EXPECT_FALSE(child<QLineEdit>(f, "HodiAkti")->text().isEmpty());
}

TEST(Stations, ANumberFileThatNamesNoStationIsAskedAgain) {
    // "0" would take the primary station's files in the shared folder; the others name no station, and
    // one of them would lead out of the private folder.
    for (const char* line : {"0", "..\\..\\OrvanaTherapy\\x", "", "12"}) {
        MainWindowHarness h;
        St::createMarker(files::kTTimingSec);
        St::writeLine(files::kTTNrPC, QString::fromLatin1(line));
        TForm21& f = h.start();
        EXPECT_TRUE(h.dialogs.errors.isEmpty()) << line;
        EXPECT_EQ(f.runner().PCStanice(), QStringLiteral("100")) << line;
        EXPECT_TRUE(f.ZadatPCStanice().isActive()) << line;
        EXPECT_FALSE(fileExists(kN0)) << line;
        EXPECT_FALSE(fileExists(kK0)) << line;
        EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat"))) << line;

        // The chooser waits for a usable number, not for the file, and its choice replaces the line.
        bool shown = false;
        auto choose = actAfter(h.pump, 2000, [&] {
            shown = h.chooser().isVisible();
            if (!shown) return;
            child<QRadioButton>(h.chooser(), "VyberPC_5")->setChecked(true);
            child<QPushButton>(h.chooser(), "Save")->click();
        });
        h.pump.run(3000);
        EXPECT_TRUE(shown) << line;
        EXPECT_EQ(readWholeFile(QStringLiteral("C:\\ZivUrIzo9\\TTNrPC.dat")), QByteArray("5\r\n")) << line;
        EXPECT_GE(h.ended, 1) << line;
    }
}

TEST(Stations, NoToTheAlreadyRunningQuestionEndsTheChooserStep) {
    // A station 100 that crashed: the chooser is up when the question comes, and No ends the program.
    // From then on the application's pauses return at once, so the chooser step must not wait on.
    MainWindowHarness h;
    St::createMarker(files::kTTimingSec);
    St::createMarker(files::kRunOVXCheck);
    St::createMarker(files::kRunOVXim);
    h.dialogs.answers = {false};
    h.start();
    bool leftWaiting = false;
    auto guard = actAfter(h.pump, 30000, [&] {
        leftWaiting = true;  // only a chooser step still waiting gets here within run(6000)
        h.chooser().close();
    });
    h.pump.run(6000);
    EXPECT_FALSE(leftWaiting);
    EXPECT_EQ(h.dialogs.confirmations, QStringList{FATisk(100, 0)});
    EXPECT_EQ(h.ended, 1);
    EXPECT_TRUE(h.lifetime->ending());
    EXPECT_FALSE(St::exists(files::kTTNrPC));
    // Ended by the question, not by the chooser: the running marker stays for the next start, and the
    // program does not start again.
    EXPECT_TRUE(St::exists(files::kRunOVXim));
    EXPECT_FALSE(h.lifetime->restartRequested());
}

}  // namespace
}  // namespace orvana
