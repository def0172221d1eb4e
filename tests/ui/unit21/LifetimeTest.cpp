// Ending the program from any window goes through the program's one lifetime: the Play loop stops as
// Stop stops it and every wait ends, whichever window asked.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "Unit1.h"
#include "Unit21.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "mainwindow/PlayLogic.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

struct Ending {
    const char* name;
    // Ends the program as a window would.
    std::function<void(MainWindowHarness&)> end;
};

class EndingDuringPlay : public ::testing::TestWithParam<Ending> {};

void expectIdle(TForm21& f) {
    EXPECT_TRUE(child<QPushButton>(f, "Play")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(f, "Konec")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "STOP")->isEnabled());
}

TEST_P(EndingDuringPlay, TheLoopWaitingForARunEndsWithinAPoll) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    writeTable(kN0, {entry(QStringLiteral("Later"), QStringLiteral("L"), now + 10 * kMinuteDays)});
    TForm21& f = h.start();
    h.form().show();
    long long endedAt = -1;
    auto end = actAfter(h.pump, 5000, [&] {
        ASSERT_TRUE(child<QPushButton>(f, "STOP")->isEnabled());
        endedAt = h.clock.elapsedMs();
        GetParam().end(h);
    });
    press(f, "Play");

    ASSERT_GE(endedAt, 0);
    EXPECT_LT(h.clock.elapsedMs() - endedAt, 5000);  // a poll, the pauses and the closing refresh
    EXPECT_EQ(h.ended, 1);
    EXPECT_TRUE(h.lifetime->ending());
    expectIdle(f);
    EXPECT_EQ(readTable(kK0).count(), 1);  // nothing performed
    EXPECT_TRUE(h.dialogs.errors.isEmpty());
}

TEST_P(EndingDuringPlay, ARunUnderWayEndsAtTheDisplaysNextStep) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    writeTable(kN0, {entry(QStringLiteral("Now"), QStringLiteral("N"), now + 20.0 / 86400, 0, 0, 300)});
    TForm21& f = h.start();
    h.form().show();
    bool ended = false;
    std::unique_ptr<PumpTimer> watch = h.pump.createTimer([&] {
        if (!ended && f.runner().state().Z_Timer && f.runner().state().timercas == 3) {
            ended = true;
            GetParam().end(h);
        }
    });
    watch->start(100);
    press(f, "Play");

    ASSERT_TRUE(ended);
    EXPECT_EQ(f.runner().state().timercas, play::kStopStep);
    EXPECT_FALSE(f.runner().state().Z_Timer);
    expectIdle(f);
    h.pump.run(20000);  // the display's next step ends it
    EXPECT_TRUE(child<QLabel>(f, "TherapyL1")->isHidden());
    EXPECT_EQ(h.ended, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lifetime, EndingDuringPlay,
    ::testing::Values(
        // The settings window and the language window end the program through the lifetime they are given.
        Ending{"ByAnotherWindow", [](MainWindowHarness& h) { h.lifetime->endProgram(); }},
        Ending{"ByClosingTheMainWindow", [](MainWindowHarness& h) { h.form().close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifetime, EndingFromAnotherWindowEndsTheChooserStepsWait) {
    MainWindowHarness h;
    St::createMarker(files::kTTimingSec);
    h.start();
    auto end = actAfter(h.pump, 1500, [&] {
        ASSERT_TRUE(h.chooser().isVisible());
        h.lifetime->endProgram();
    });
    bool leftWaiting = false;
    auto guard = actAfter(h.pump, 10000, [&] {
        leftWaiting = true;  // only a chooser step still waiting gets here within run(5000)
        h.chooser().close();
    });
    h.pump.run(5000);
    EXPECT_FALSE(leftWaiting);
    // The step returned without a number and without ending the program a second time.
    EXPECT_EQ(h.ended, 1);
    EXPECT_FALSE(St::exists(files::kTTNrPC));
    EXPECT_TRUE(St::exists(files::kRunOVXim));
}

}  // namespace
}  // namespace orvana
