#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "InterfaceFont.h"
#include "Unit21.h"
#include "core/DayTime.h"
#include "core/SettingsStore.h"
#include "runner/RunnerServices.h"
#include "support/Fixtures.h"
#include "support/ScriptedServices.h"

namespace orvana::test {

// The widgets need one application object for the whole test program, with the program's interface font.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    new QApplication(argc, argv);
    installInterfaceFont();
}

// The child control of a window by its objectName, the system's control name; a missing one fails the test.
template <typename T>
T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// A timer of the test that acts once after `ms` of virtual time, as a user would while the program waits.
inline std::unique_ptr<PumpTimer> actAfter(VirtualPump& pump, int ms, std::function<void()> act) {
    auto holder = std::make_shared<PumpTimer*>(nullptr);
    auto timer = pump.createTimer([holder, act = std::move(act)] {
        (*holder)->stop();
        act();
    });
    *holder = timer.get();
    timer->start(ms);
    return timer;
}

// A main window over a temporary drive root, with a settable clock, virtual-time timers and pauses,
// scripted message boxes and a recorded "Open" action. Settings files are laid out before start().
struct MainWindowHarness {
    // `folders`: the private and data folders exist already (as after any earlier start).
    explicit MainWindowHarness(double now = dayCount(2024, 3, 14, 10, 0), bool folders = true)
        : clock(now), pump(clock) {
        ensureApplication();
        if (!folders) return;
        SettingsStore::createFolder(QStringLiteral("C:\\ZivUrIzo9"));
        SettingsStore::createFolder(QStringLiteral("C:\\OrvanaTherapy"));
    }

    RunnerServices services() { return scriptedServices(clock, dialogs, launcher, random, pump, ended); }

    // Creates the main window; its creation runs the start-up sequence.
    TForm21& start() {
        form = std::make_unique<TForm21>(services());
        return *form;
    }

    TempDriveRoot root;
    FakeClock clock;
    VirtualPump pump;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    SeededRandom random;
    int ended = 0;
    std::unique_ptr<TForm21> form;  // last, so it goes before the pump it uses
};

}  // namespace orvana::test
