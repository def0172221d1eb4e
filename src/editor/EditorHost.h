#pragma once

#include <functional>

namespace orvana {

// What the editor's logic needs from its own window. What it needs of the station (the refresh and the
// holds on it, the station's number, folders and modes, the mail hand-off) is the Station it is given.
// The editor window (TForm22) implements it; tests script it.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // CasovacSleep: handles the pending window messages once and restores the application window when it
    // is minimised.
    virtual void CasovacSleep() = 0;
    // TimerSouborAll: waits Slower1 ms (Slower2 ms while Slowpc.dat exists), the window staying alive.
    virtual void TimerSouborAll() = 0;
    // One pause of a wait for a file (a working copy, a replaced file): the main window's CasovacSleep,
    // 100 ms (400 ms on a slow workstation), so that a wait for a file on a share lasts as long in the
    // editor as in the refresh.
    virtual void filePause() = 0;
    // Runs an operation that comes back from the station after a refresh inside the window's error guard,
    // as the window's own handlers run.
    virtual void runGuarded(const std::function<void()>& operation) = 0;
    // Shows the editor's state now: called where an operation changes what the window shows and then goes
    // on (a button hidden while it runs, the overview rebuilt), and at the end of every operation. The
    // window sets its controls from EditorState without running their reactions.
    virtual void showState() = 0;
    // Closes (hides) the editor window.
    virtual void closeEditor() = 0;
};

}  // namespace orvana
