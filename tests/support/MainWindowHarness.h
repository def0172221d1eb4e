#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "InterfaceFont.h"
#include "ProgramWindows.h"
#include "Unit1.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit8.h"
#include "Unit9.h"
#include "core/AppLifetime.h"
#include "core/DayTime.h"
#include "core/Files.h"
#include "core/ProgramServices.h"
#include "core/SettingsStore.h"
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

// Presses a button of a window, as the user would: its handler runs inside the window's guard.
// Station 0's own schedule files in the private folder.
inline const QString kK0 = QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat");
inline const QString kN0 = QStringLiteral("C:\\ZivUrIzo9\\TTimingN0.dat");

// The lines the main window lists (Seznamprehled), top first.
inline QStringList listed(QWidget& mainWindow) {
    QStringList lines;
    auto* list = child<QListWidget>(mainWindow, "Seznamprehled");
    for (int i = 0; list && i < list->count(); ++i) lines.append(list->item(i)->text());
    return lines;
}

inline void press(QWidget& w, const char* button) {
    if (auto* b = child<QAbstractButton>(w, button)) b->click();
}

// The program's windows, created as the program creates them (ProgramWindows), over a temporary drive
// root, with a settable clock, virtual-time timers and pauses, scripted message boxes, a recorded
// "Open" action and a counted end of the program. Settings files are laid out before start().
struct MainWindowHarness {
    // `folders`: the private and data folders exist already (as after any earlier start).
    explicit MainWindowHarness(double now = dayCount(2024, 3, 14, 10, 0), bool folders = true)
        : clock(now), pump(clock) {
        ensureApplication();
        if (!folders) return;
        createFolder(QStringLiteral("C:\\ZivUrIzo9"));
        createFolder(QStringLiteral("C:\\OrvanaTherapy"));
    }
    ~MainWindowHarness() { stop(); }

    ProgramServices services() {
        ProgramServices s = scriptedServices(clock, dialogs, launcher, random, pump, *lifetime, values);
        s.format = format;
        return s;
    }

    // Starts the program: a new lifetime and the program's windows; the main window's creation runs the
    // start-up sequence. The windows of an earlier start go first.
    TForm21& start() {
        stop();
        lifetime = std::make_unique<AppLifetime>([this] { ++ended; });
        windows = std::make_unique<ProgramWindows>(services());
        return windows->Form21();
    }
    // The windows go, as at the program's end.
    void stop() { windows.reset(); }

    TForm21& form() { return windows->Form21(); }
    TForm22& editorWindow() { return windows->Form22(); }
    TForm1& chooser() { return windows->Form1(); }
    TForm9& languageWindow() { return windows->Form9(); }
    TForm8& settingsWindow() { return windows->Form8(); }
    TForm23& runLogViewer() { return windows->Form23(); }

    TempDriveRoot root;
    FakeClock clock;
    VirtualPump pump;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    SeededRandom random;
    DateTimeFormat format = DateTimeFormat::czech();  // the user's date and time formats
    int ended = 0;                                    // requests to end the program, over every start
    std::unique_ptr<AppLifetime> lifetime;
    // Read from the settings files at each start, as the program reads them.
    ProgramValues values;
    std::unique_ptr<ProgramWindows> windows;  // last, so they go before the pump and lifetime they use
};

}  // namespace orvana::test
