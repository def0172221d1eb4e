#pragma once

#include <QString>
#include <functional>

namespace orvana {

// The station as the other windows' logic sees it: its refresh and the holds on it, the run that is due,
// its number and folders, the cloud and overwrite modes and the mail hand-off. The main window's logic
// implements it and is handed to the editor, the settings window and the client card as it is; tests
// script it.
class Station {
public:
    virtual ~Station() = default;

    // NaCtiData: runs the maintenance chain and lists the station schedule anew, to its end before
    // returning. A refresh asked for while one runs (or while refreshes are held) is only noted, and runs
    // once after it.
    virtual void NaCtiData() = 0;
    // A refresh is under way (the busy state of NaCtiData); the editor waits while it is.
    virtual bool NaCtiDataBusy() const = 0;
    // While held, a refresh that falls due (the clock's daily or periodic one) is not started but noted,
    // and runs once when the last hold is released. The editor holds refreshes while it reads, changes
    // and replaces the entered-timings file, whose working copy TTimingX.dat the refresh uses too. Holds
    // nest.
    virtual void holdRefreshes() = 0;
    virtual void releaseRefreshes() = 0;
    // Runs `operation` once no refresh runs, from the main window's event loop, never inside a refresh's
    // pauses: an editor operation asked for during a refresh (a click inside one of its pauses) comes
    // back this way. The caller guards the operation.
    virtual void runWhenRefreshed(std::function<void()> operation) = 0;

    // JeTiming: a run is due and its display has not started yet; the editor changes nothing meanwhile.
    virtual bool JeTiming() const = 0;

    // The station number PCStanice: "0", "1" to "9", or "100" while a secondary station has none. The
    // settings window sets it when a save changes the station (no timing folder any more, or the stored
    // number read again).
    virtual QString PCStanice() const = 0;
    virtual void setPCStanice(const QString& station) = 0;
    // The timing folder AdrSmerP, ending in a backslash.
    virtual QString AdrSmerP() const = 0;
    // The client database folder PRSAdresaDBZ, where client files are made and the file-open dialog starts.
    virtual QString PRSAdresaDBZ() const = 0;

    // CloudPC: cloud mode for the refreshes. The editor's PC/Cloud switch sets it while the editor is
    // open; closing the editor sets it back from CloudPC.dat.
    virtual bool CloudPC() const = 0;
    virtual void setCloudPC(bool on) = 0;

    // The overwrite switch PrepisShodne, which the main window's check box shows. Setting it to a new
    // state stores or deletes dPrepisShod.dat, says so (message 2081 or 2082) and refreshes, once, as a
    // click on the check box does; a failure of that is the main window's to show, and the caller goes on.
    virtual bool PrepisShodne() const = 0;
    virtual void setPrepisShodne(bool on) = 0;

    // The refresh index Refreshsh (0..5) the clock works with, as the settings window saves it.
    virtual void setRefreshsh(int index) = 0;

    // ZkouskaEMail: hands the address to the external mailer, as a run does. Throws FileError when the
    // address file cannot be written.
    virtual void ZkouskaEMail(const QString& address) = 0;
};

}  // namespace orvana
