#pragma once

#include <QWidget>
#include <functional>
#include <limits>
#include <memory>

#include "core/Memo.h"
#include "core/ScheduleTable.h"
#include "core/Seams.h"
#include "core/Settings.h"
#include "runner/ListLine.h"
#include "runner/RunnerServices.h"
#include "runner/StartUp.h"
#include "schedule/DamageReports.h"
#include "schedule/MaintenanceChain.h"

namespace Ui {
class TForm21;
}

namespace orvana {

class TForm1;

// The main window: it is the program. Its creation runs the start-up sequence (Nastav); it lists the
// station's runs, keeps the clock, refreshes the station schedule and, on the primary station, performs
// the runs while Play is on. Controls carry the system's names as their objectName.
//
// The operations of start-up, refresh, clock, protocols and the station chooser step live in Unit21.cpp;
// the Play loop, the run display and the e-mail hand-off in Unit21Play.cpp.
class TForm21 : public QWidget, public ChainHost {
    Q_OBJECT
public:
    explicit TForm21(RunnerServices services, QWidget* parent = nullptr);
    ~TForm21() override;

    // --- start-up, refresh, clock (Unit21.cpp) ---
    void Nastav();
    void NaCtiData();
    void CasovacSleep();
    void CekaniNaTimgTl();
    void TimerSouborAll();
    // Appends a performed-run entry for the play table's slot prenoscislo (run length timec seconds).
    void ProcolSUMprint();
    // Appends a lost-run entry for the list table's slot prenoscislo.
    void ProcolSUMprintZtrata();
    void MemoWishPrint();
    void restoreWindow();  // restore from minimized, as every pause does

    // --- Play loop, run display, e-mail hand-off (Unit21Play.cpp) ---
    void Terapie();
    void VyplnLista();
    void ZkouskaEMail(const QString& address);  // the editor's e-mail test

    // Event handlers (buttons and timers).
    void PlayClick();
    void STOPClick();
    void KonecClick();
    void LostClick();
    void PrepisShodneClick();
    void Timer1Timer();
    void TimerTherapTimer();
    void ZadatPCStaniceTimer();
    void TimerPocetOkenTimer();
    void StartcasovaniTimer();
    void PlayLaterTimer();  // a Play pressed during a refresh, taken after it

    // ChainHost
    void casovacSleep() override { CasovacSleep(); }
    void showMessage(const QString& text) override;
    bool playRunning() const override;

    // Values handed between operations, named as the system names them.
    QString PCStanice = QStringLiteral("0");
    QString AdrSmerP = QStringLiteral("C:\\ZivUrIzo9\\");
    QString PRSAdresaDBZ;
    QString PRSAdresaProtAktt;
    QString PRSAdresaProtDirPod;
    QString EmailOdeslat;
    int Languagem = 0;
    int Slower1 = 20;
    int Slower2 = 300;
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
    bool JeTiming = false;
    bool Z_Timer = false;
    bool Startovani = false;
    bool CloudPC = false;
    bool SaveDataTimer = false;
    bool sekanec = false;
    bool RefreshNacti = false;
    bool Tikani = false;
    // The program is ending (End, the chooser, the already-running question): what waits stops waiting.
    bool endRequested = false;
    // The Play loop performs the schedule (from after its opening refresh to before its closing one):
    // a refresh meanwhile keeps every run that fell due until the loop has performed it.
    bool loopPerforming = false;
    // Runs of the station schedule at or before this time were logged as lost by start-up.
    double lostRunsLoggedUntil = -std::numeric_limits<double>::infinity();

    // The station chooser (created by the program after the main window; made on first use otherwise).
    TForm1* Form1 = nullptr;
    // The busy mark of NaCtiData: a refresh asked for meanwhile runs once after the running one.
    startup::RefreshGate refreshGate;
    bool NaCtiDataBusy() const { return refreshGate.busy(); }

    ScheduleTable KlientSzn;      // the list table; the chain's scratch while it runs
    ScheduleTable KlientSznPlay;  // the play table
    Memo MemoWish;
    Memo MemodataMinula;
    Memo TimingDataMemo;
    Memo ProtokolSUMA;

    MaintenanceChain chain;
    RunnerServices services;
    Ui::TForm21* ui;

    std::unique_ptr<PumpTimer> Timer1;
    std::unique_ptr<PumpTimer> TimerTherap;
    std::unique_ptr<PumpTimer> ZadatPCStanice;
    std::unique_ptr<PumpTimer> TimerPocetOken;
    std::unique_ptr<PumpTimer> Startcasovani;
    std::unique_ptr<PumpTimer> PlayLater;  // made when first needed (Unit21Play.cpp)

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs an operation of an event handler or timer: a failed file operation abandons it, its error is
    // shown and the buttons return to idle; nothing escapes into the event loop.
    void guarded(const std::function<void()>& op);
    void restoreIdleButtons();
    // The Play loop is on: messages then go into boxes that do not stop it.
    bool playLoopOn() const;
    // A side product of a run (protocol, e-mail hand-off) that fails is reported in a box that does not
    // block, headed by catalogue message `message`; the run goes on.
    void sideProduct(int message, const std::function<void()>& op);
    void writeLostRunProtocol(const KlientTiming& run);
    // Writes runs that a refresh took out of the station schedule unperformed to the lost-run log.
    void logLostRuns(const std::vector<KlientTiming>& runs);
    // A refresh has rebuilt the station schedule while the loop was starting `run`: the loop takes the
    // run out of the schedule as it now is.
    void removePerformedRun(const QString& schedule, const KlientTiming& run);
    void listRuns(const ScheduleTable& table, int count, ListTime time);
    int takeSetting(const QString& name, const SettingValue& setting);
    damage::ReportedOnce reportedDamage_;
    std::unique_ptr<TForm1> ownForm1_;
};

}  // namespace orvana
