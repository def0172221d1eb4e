#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/KlientTiming.h"
#include "core/Memo.h"
#include "core/ProgramServices.h"
#include "core/RefreshGate.h"
#include "core/ScheduleTable.h"
#include "core/Settings.h"
#include "core/Station.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/StartUp.h"
#include "schedule/DamageReports.h"
#include "schedule/MaintenanceChain.h"

namespace orvana {

// What the main window's logic needs of the window: the state of the controls its operations test, and
// what they show. The main window implements it; tests of the logic stand in for it.
class RunnerHost {
public:
    virtual ~RunnerHost() = default;

    // The Stop button is enabled: the Play loop goes on while it is.
    virtual bool stopEnabled() const = 0;
    // Play was pressed and has not come back (the Play button disabled and shown).
    virtual bool playPressed() const = 0;
    // The overwrite check box (PrepisShodne).
    virtual bool prepisShodne() const = 0;
    // The check box shows the overwrite switch's new state, without its click reaction.
    virtual void showPrepisShodne(bool on) = 0;
    // Runs an operation of the window's own inside its error guard: a failure is the main window's to show,
    // and whoever asked goes on.
    virtual void runGuarded(const std::function<void()>& operation) = 0;

    // Restores the window when it is minimized, as every pause does.
    virtual void restoreWindow() = 0;
    // The Play loop runs: Play, End (Konec) and Setting disabled, Stop enabled.
    virtual void showPlaying() = 0;
    // The loop has ended: Play, End, Setting and the editor's button (Pridat) enabled, Stop disabled.
    virtual void showIdle() = 0;
    // The names of the run being performed (Prijmeni, Jmeno, Datum_Naroz); nullptr empties them.
    virtual void showRunNames(const KlientTiming* run) = 0;
    // Empties the list of runs (Seznamprehled).
    virtual void clearRuns() = 0;
    // The count of runs (Pocetzazn) and their list lines, earliest run first.
    virtual void showRuns(int count, const QStringList& lines) = 0;
    // Terapie: starts the run display for the run of `timec` seconds; its end clears `Z_Timer`.
    virtual void startRunDisplay() = 0;
    // The loop was abandoned: the run display stops and hides.
    virtual void abandonRunDisplay() = 0;

    // --- the run display, as the logic's Terapie steps it ---
    // Shows the picture and the strips (Image1, TherapyL1, TherapyL2); hides End, Setting and the end
    // message (MessageZkonc).
    virtual void showRunDisplay() = 0;
    // Both strips show the picture file at the stored path `picture`, which exists; a file that is no
    // picture leaves them as they were.
    virtual void showStripPicture(const QString& picture) = 0;
    // The end message (MessageZkonc) shows `text`.
    virtual void showEndMessage(const QString& text) = 0;
    // Hides the end message, the strips and the picture; shows the editor's button, End and Setting.
    virtual void hideRunDisplay() = 0;
    // The display's step timer (TimerTherap), whose event is the logic's TimerTherap.
    virtual void startDisplaySteps(int intervalMs) = 0;
    virtual void stopDisplaySteps() = 0;
    // Start-up's one-shots, started at their step: the already-running question and the station chooser.
    virtual void askAlreadyRunningLater() = 0;
    virtual void askStationNumberLater() = 0;
};

// What a clock tick shows of Play.
enum class PlayFrame {
    Shown,   // the frame behind Play (ImgBehcas) shows
    Hidden,  // the frame is hidden: at every other tick while the Play loop runs, so that it blinks
    NoPlay,  // a secondary station: Play and Stop are hidden
};

// What the window's look depends on, read at the start of start-up. Reading it never fails: a damaged
// value reads as its default (and is reported once).
struct StartUpLook {
    bool scaleWindows = false;  // ScaleWindows.dat: the smaller window
    bool secondary = false;     // TTimingSec.dat: a secondary station, which never plays
};

// The values the main window's operations hand between them, fixed at start-up or set by the refresh
// and the Play loop, named as the system names them. The window shows them and tests read them through
// Runner::state(); they change only through the logic's operations and setters.
struct RunnerState {
    QString PRSAdresaProtAktt;
    QString PRSAdresaProtDirPod;
    QString EmailOdeslat;
    int Languagem = 0;
    int ScaleFontTXT = 8;
    int ScaleFontTXTSec = 8;
    int Refreshsh = 0;
    int pocitadlo = 0;
    int pcE = 0;
    int pcEe = 0;
    int timec = 0;
    int timecaktt = 0;
    int prenoscislo = 0;
    int timercas = 0;
    double POZDATaktt = 0;
    bool Z_Timer = false;
    bool SaveDataTimer = false;
    bool sekanec = false;
    bool RefreshNacti = false;
    // Start-up runs: from the window's creation to the end of its steps or, with the automatic Play
    // armed, until that Play has been pressed.
    bool startingUp = false;
    // The Play loop performs the schedule (from after its opening refresh to before its closing one):
    // a refresh meanwhile keeps every run that fell due until the loop has performed it.
    bool loopPerforming = false;
    // Runs of the station schedule at or before this time were logged as lost by start-up.
    double lostRunsLoggedUntil = -std::numeric_limits<double>::infinity();

    ScheduleTable KlientSzn;      // the list table; the chain's scratch while it runs
    ScheduleTable KlientSznPlay;  // the play table
    Memo MemoWish;
    Memo MemodataMinula;
    Memo TimingDataMemo;
    Memo ProtokolSUMA;
};

// The main window's logic: start-up's file and setting steps, the refresh of the station schedule, the
// pauses, the Play loop, the protocols and the run log. It works on the window's values, which it holds
// under the system's names, and reaches the window's controls only through its host. Everything runs on
// the window's thread: the pauses keep the window's messages flowing, so the clock, the buttons and the
// run display run inside them. It is the station the other windows' logic works with.
class Runner : public ChainHost, public Station, private RunnerState {
public:
    Runner(ProgramServices services, RunnerHost& host);

    // --- start-up (Nastav) ---
    // The look of the window, the language and the font sizes (Languagem, ScaleFontTXT, ScaleFontTXTSec).
    StartUpLook readLook();
    // The file and setting steps of start-up, in their order: leftovers, folders, the client database
    // folder, the running-program marker, the pauses, the station role, the run log, the timing folder,
    // the station number, an older-format schedule and the schedule files with the lost-run pass. A
    // failed file operation abandons start-up at its step.
    void prepareFiles();

    // --- refresh (NaCtiData) ---
    // Runs the maintenance chain and lists the station schedule. A refresh asked for while one runs is
    // run once after it.
    void NaCtiData() override;
    bool NaCtiDataBusy() const override { return refreshGate.busy(); }

    // --- the refresh and the editor ---
    // While held, a refresh that falls due (the clock's, Play's, a setting's) is not started but noted,
    // and runs once when the last hold is released. Holds nest.
    void holdRefreshes() override { refreshGate.hold(); }
    void releaseRefreshes() override;
    // Runs `operation` once no refresh runs: from the window's event loop at its next turn, never inside
    // a refresh's pauses.
    void runWhenRefreshed(std::function<void()> operation) override;
    // The clock's tick (Timer1): the daily reload just after midnight and the periodic refresh.
    void clockTick();
    // The clock's turn of `Tikani` and what it shows of Play; `idle`: Play or End is enabled.
    PlayFrame tickPlayFrame(bool idle);

    // --- pauses ---
    void CasovacSleep();
    void CekaniNaTimgTl();
    void TimerSouborAll();

    // --- the Play loop ---
    // Performs the station schedule run by run until it is empty or Stop is pressed. A failed file
    // operation abandons the loop (nothing is then due or running) and is passed on.
    void Play();
    // Stop: the run display ends at its next step and the loop at its next test of the Stop button,
    // which the window disables.
    void STOP();

    // --- the run display ---
    // Starts the display for the run of `timec` seconds: 29 steps of `timec`/29 seconds, the first one
    // interval after the start.
    void Terapie();
    // The strips show the picture of step `timercas`.
    void VyplnLista();
    // One step of the display (the event of its step timer). After the last one the end message shows
    // for 3 seconds, the display hides and `Z_Timer` is cleared.
    void TimerTherap();

    // --- ending the program ---
    // The chooser step of start-up (ZadatPCStanice), once the chooser shows: waits until a usable number
    // is stored, then removes station 100's files, the mailer's address and the running marker, and ends
    // the program. A chooser closed without a choice (`chooserOpen` false) or a program ending meanwhile
    // ends the wait and nothing else: the station goes on as "100" and asks again at the next start.
    void ZadatPCStanice(const std::function<bool()>& chooserOpen);
    // End (Konec): the mailer's hand-over files and the running marker go, and the program ends.
    void Konec();
    // The main window was closed: the program ends as with End, but only the running marker goes.
    void windowClosed();
    // Lost: the lost-run log opens in its program, when there is one.
    void Lost();

    // --- protocols, the run log, the e-mail hand-off ---
    // Appends a performed-run entry for the play table's slot prenoscislo (run length timec seconds).
    void ProcolSUMprint();
    // Appends a lost-run entry for the list table's slot prenoscislo.
    void ProcolSUMprintZtrata();
    void MemoWishPrint();
    // The editor's e-mail test: hands the address to the mailer.
    void ZkouskaEMail(const QString& address) override;

    // --- the station's values ---
    bool JeTiming() const override { return JeTiming_; }
    QString PCStanice() const override { return PCStanice_; }
    void setPCStanice(const QString& station) override { PCStanice_ = station; }
    QString AdrSmerP() const override { return AdrSmerP_; }
    QString PRSAdresaDBZ() const override { return PRSAdresaDBZ_; }
    bool CloudPC() const override { return CloudPC_; }
    void setCloudPC(bool on) override { CloudPC_ = on; }
    void setRefreshsh(int index) override { Refreshsh = index; }

    // --- the overwrite switch (PrepisShodne) ---
    // The window's check box holds it.
    bool PrepisShodne() const override { return host_.prepisShodne(); }
    // From another window: the check box shows the new state and the switch's reaction runs once, inside
    // the main window's guard.
    void setPrepisShodne(bool on) override;
    // The switch's reaction, as a click on the check box runs it: dPrepisShod.dat stored or deleted,
    // message 2081 or 2082, and the station schedule built anew under the new rule.
    void PrepisShodneClick(bool on);

    // The number in TTNrPC.dat, or an empty text when there is no file or it names no station 1..9.
    static QString storedStationNumber();

    // --- ChainHost ---
    void casovacSleep() override { CasovacSleep(); }
    // A message box; while the Play loop performs runs, a box that does not hold it up.
    void showMessage(const QString& text) override;
    bool playRunning() const override { return host_.playPressed(); }
    // Writes the lost runs to the lost-run log before the refresh drops them; one that cannot be
    // written is a notice, and the runs stay in the station schedule.
    bool logLostRuns(const std::vector<KlientTiming>& runs) override;

    // The Play loop is on: messages then go into boxes that do not stop it.
    bool playLoopOn() const { return host_.stopEnabled(); }
    // The program's own reports do not wait for a click while start-up runs or the Play loop is on: an
    // unattended station reaches its first refresh and its automatic Play with the report left open.
    bool reportsQuietly() const { return startingUp || playLoopOn(); }

    ProgramServices services;

    // The values handed between the operations, for the window to show and tests to read.
    const RunnerState& state() const { return *this; }
    // For tests: the values as an operation finds them, to arrange a case.
    RunnerState& stateForTests() { return *this; }
    // The window marks both ends of start-up (startingUp).
    void setStartingUp(bool on) { startingUp = on; }
    // A refresh was asked for while one ran (or while refreshes were held) and has not run yet.
    bool refreshPending() const { return refreshGate.pending(); }

private:
    // The busy mark of NaCtiData: a refresh asked for meanwhile runs once after the running one.
    RefreshGate refreshGate;

    MaintenanceChain chain;

    void lostRunPass(const QString& schedule);
    void performRun(const QString& schedule);
    // A side product of a run (protocol, e-mail hand-off) that fails is reported in a box that does not
    // block, headed by catalogue message `message`; the run goes on.
    void sideProduct(int message, const std::function<void()>& op);
    // A notice headed by catalogue message `message`. While a run is being started it waits until the
    // run is under way (or has been given up), so that it never tells of a run that does not take place.
    void notice(int message, const QString& detail);
    // Shows the notices held while the run was started; `runGoesAhead` false: the loop was abandoned
    // before the run, and the notices say only what failed.
    void showHeldNotices(bool runGoesAhead);
    void writeLostRunProtocol(const KlientTiming& run);
    // Appends the runs to the lost-run log; false (and a notice) when it cannot be written.
    bool writeLostRunLog(const std::vector<KlientTiming>& runs);
    // The runs the running refresh has not logged yet.
    std::vector<KlientTiming> notLoggedYet(const std::vector<KlientTiming>& runs) const;
    // After a refresh: the runs it took out of the station schedule unperformed get their lost-run
    // protocols (and their log lines, where the refresh could not offer them first).
    void finishLostRuns(const std::vector<KlientTiming>& runs);
    // Appends a performed run's line to the run log, after the lines that could not be written before.
    void writeRunLog(const QString& line);
    // A refresh has rebuilt the station schedule while the loop was starting `run`: the loop takes the
    // run out of the schedule as it now is.
    void removePerformedRun(const QString& schedule, const KlientTiming& run);
    void listRuns(const ScheduleTable& table, int count, ListTime time);
    void processEventsAndRestore();
    // Both strips show strip picture k; a missing picture leaves them as they were.
    void showStripPicture(int k);
    // A damaged setting reads as its default and is reported once while the program runs.
    int takeSetting(const Settings::Setting& setting, const SettingValue& value);

    // Hands the operations that waited for the refresh to the event loop once no refresh runs.
    void scheduleWhenRefreshed();

    RunnerHost& host_;
    // Turned at every clock tick; drives the blinking of the Play frame.
    bool Tikani = false;
    // The station's values (PCStanice, AdrSmerP, PRSAdresaDBZ, JeTiming, CloudPC).
    QString PCStanice_ = QStringLiteral("0");
    QString AdrSmerP_ = QStringLiteral("C:\\ZivUrIzo9\\");
    QString PRSAdresaDBZ_;
    bool JeTiming_ = false;
    bool CloudPC_ = false;
    damage::ReportedOnce reportedDamage_;
    // Lines of performed runs that the run log could not take yet, oldest first.
    QStringList unwrittenRunLog_;
    // Notices held while a run is being started (message number, detail).
    bool holdNotices_ = false;
    std::vector<std::pair<int, QString>> heldNotices_;
    // Lost runs logged by the running refresh, whose schedule may yet fail to be written: offered again,
    // they are not logged twice. Their protocols are written once the refresh has ended.
    std::vector<KlientTiming> loggedLostRuns_;
    std::vector<KlientTiming> lostRunProtocolsDue_;
    std::vector<std::function<void()>> whenRefreshed_;
    std::unique_ptr<PumpTimer> whenRefreshedTimer_;
};

}  // namespace orvana
