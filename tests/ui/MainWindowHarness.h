#pragma once

#include <QApplication>
#include <memory>

#include "Unit21.h"
#include "core/DayTime.h"
#include "core/SettingsStore.h"
#include "runner/RunnerServices.h"
#include "support/Fixtures.h"
#include "support/ScriptedServices.h"

namespace orvana::test {

// The widgets need one application object for the whole test program.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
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
