#pragma once

#include <QString>
#include <functional>

namespace orvana {

// What the other windows use of the main window, and all they use of it: the main window implements it,
// as it implements the maintenance chain's host. The editor, the client card, the settings window, the
// language window, the run log viewer and the station chooser are given this link, never the main
// window itself. Ending the program goes through the application lifetime (AppLifetime), not through
// here.
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // NaCtiData: runs the maintenance chain and lists the station schedule anew. A refresh asked for
    // while one runs is run once after it.
    virtual void NaCtiData() = 0;
    // A refresh is under way (the busy state of NaCtiData); the editor waits while it is.
    virtual bool NaCtiDataBusy() const = 0;
    // While held, a refresh that falls due is noted and runs once when the last hold is released: the
    // editor holds refreshes while it changes the entered-timings file. Holds nest.
    virtual void holdRefreshes() = 0;
    virtual void releaseRefreshes() = 0;
    // Runs `operation` once no refresh runs, from the main window's event loop (never inside a refresh's
    // pauses). The caller guards the operation.
    virtual void runWhenRefreshed(std::function<void()> operation) = 0;

    // JeTiming: a run is due and its display has not started yet; the editor changes nothing meanwhile.
    virtual bool JeTiming() const = 0;

    // CloudPC: cloud mode for the refreshes; the editor's PC/Cloud switch changes it while it is open.
    virtual bool CloudPC() const = 0;
    virtual void setCloudPC(bool on) = 0;

    // The station number PCStanice: "0", "1" to "9", or "100" while a secondary station has none.
    virtual QString PCStanice() const = 0;
    // The settings window sets it when a save changes the station (no timing folder any more, or the
    // stored number read again).
    virtual void setPCStanice(const QString& station) = 0;
    // The timing folder AdrSmerP (ending in a backslash) and the client database folder PRSAdresaDBZ.
    virtual QString AdrSmerP() const = 0;
    virtual QString PRSAdresaDBZ() const = 0;

    // ZkouskaEMail: hands the address to the mailer, as a run does. Throws FileError when the address
    // file cannot be written.
    virtual void ZkouskaEMail(const QString& address) = 0;

    // The overwrite check box PrepisShodne; setting it runs the main window's own reaction (store,
    // message, refresh), as a click would.
    virtual bool PrepisShodne() const = 0;
    virtual void setPrepisShodne(bool on) = 0;

    // The refresh index Refreshsh (0..5) the clock works with, as the settings window saves it.
    virtual void setRefreshsh(int index) = 0;
};

}  // namespace orvana
