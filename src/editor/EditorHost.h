#pragma once

#include <QString>
#include <functional>

namespace orvana {

// What the editor's logic needs from its window and, through it, from the main window. The editor window
// (TForm22) implements it; tests script it.
class EditorHost {
public:
    virtual ~EditorHost() = default;

    // --- the main window ---

    // NaCtiData: the main window's refresh (the maintenance chain, then its list). It runs to its end
    // before returning, unless a refresh is running already (the call then only notes a request).
    virtual void NaCtiData() = 0;
    // The refresh is running (its button is disabled).
    virtual bool NaCtiDataBusy() const = 0;
    // Runs `operation` once the running refresh has ended, from the main window's own code rather than
    // from inside the refresh's pauses; the window runs it inside its error guard. An editor operation
    // asked for while a refresh runs (a click inside one of its pauses) comes back this way, since it could
    // not wait for the refresh from inside it.
    virtual void runWhenRefreshed(std::function<void()> operation) = 0;
    // While held, a refresh that falls due (the clock's daily or periodic one) is not started but noted;
    // releasing runs it once, at once. The editor holds refreshes while it reads, changes and replaces the
    // entered-timings file, whose working copy TTimingX.dat the refresh uses too. Holds nest.
    virtual void holdRefreshes() = 0;
    virtual void releaseRefreshes() = 0;

    // The check box JeTiming: a run is due and its display has not started yet.
    virtual bool JeTiming() const = 0;
    // The check box CloudPC: cloud mode is on. The editor's PC/Cloud switch sets it while the editor is
    // open; closing the editor sets it back from CloudPC.dat.
    virtual bool CloudPC() const = 0;
    virtual void setCloudPC(bool on) = 0;
    // AdrSmerP: the timing folder, ending in a backslash.
    virtual QString AdrSmerP() const = 0;
    // PRSAdresaDBZ: the client database folder, where the file-open dialog starts.
    virtual QString PRSAdresaDBZ() const = 0;
    // PCStanice: the station number text ("0", "1".."9", "100").
    virtual QString PCStanice() const = 0;
    // ZkouskaEMail: hands the address to the external mailer.
    virtual void ZkouskaEMail(const QString& address) = 0;

    // --- the editor window ---

    // CasovacSleep: handles the pending window messages once and restores the application window when it
    // is minimised.
    virtual void CasovacSleep() = 0;
    // TimerSouborAll: waits Slower1 ms (Slower2 ms while Slowpc.dat exists), the window staying alive.
    virtual void TimerSouborAll() = 0;
    // One pause of a wait for a file (a working copy, a replaced file): the main window's CasovacSleep,
    // 100 ms (400 ms on a slow workstation), so that a wait for a file on a share lasts as long in the
    // editor as in the refresh.
    virtual void filePause() = 0;
    // Shows the editor's state now: called where an operation changes what the window shows and then goes
    // on (a button hidden while it runs, the overview rebuilt), and at the end of every operation. The
    // window sets its controls from EditorState without running their reactions.
    virtual void showState() = 0;
    // Closes (hides) the editor window.
    virtual void closeEditor() = 0;
};

}  // namespace orvana
