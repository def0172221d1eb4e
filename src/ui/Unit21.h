#pragma once

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "FormKit.h"
#include "core/AppLifetime.h"
#include "core/ProgramServices.h"
#include "core/Seams.h"
#include "mainwindow/Runner.h"

namespace Ui {
class TForm21;
}

namespace orvana {

class TForm1;
class TForm8;
class TForm23;

// The main window: it is the program. Its creation runs the start-up sequence (Nastav); it lists the
// station's runs, keeps the clock, refreshes the station schedule and, on the primary station, performs
// the runs while Play is on. Controls carry the system's names as their objectName.
//
// The window holds its controls, its event handlers and its named operations; the work of start-up,
// the refresh, the pauses, the Play loop and the protocols is its logic's (Runner), which reaches the
// controls through the window as its host. Other windows' logic is handed the window's logic as their
// Station. Unit21.cpp holds start-up, the clock, the buttons and the window's events; Unit21Play.cpp the Play
// and Stop buttons and the run display.
class TForm21 : public QWidget, private RunnerHost {
    Q_OBJECT
public:
    explicit TForm21(ProgramServices services, QWidget* parent = nullptr);
    ~TForm21() override;

    // The station the other windows' logic works with: the window's logic.
    Station& station() { return runner_; }

    // The station chooser that the chooser step shows; the program creates it after the main window.
    void setStationChooser(TForm1* chooser) { stationChooser_ = chooser; }
    TForm1* stationChooser() const { return stationChooser_; }
    // The settings window that Setting shows and the run log viewer that ZabrazStare shows; the program
    // creates them after the main window.
    void setSettingsWindow(TForm8* settings) { settingsWindow_ = settings; }
    void setRunLogViewer(TForm23* viewer) { runLogViewer_ = viewer; }
    // Shows the editor and prepares it (its Nastav): what Pridat opens; the program sets it once the
    // editor exists.
    void setEditorOpener(std::function<void()> open) { openEditor_ = std::move(open); }

    // --- named operations ---
    void NaCtiData() { runner_.NaCtiData(); }
    void CasovacSleep() { runner_.CasovacSleep(); }
    void CekaniNaTimgTl() { runner_.CekaniNaTimgTl(); }
    void TimerSouborAll() { runner_.TimerSouborAll(); }
    // Starts the run display for the run of the logic's `timec` seconds; its end clears `Z_Timer`.
    void Terapie();
    void VyplnLista();

    // The window's logic with the values handed between its operations: for tests, which arrange and
    // read them. Other windows go through their Station.
    Runner& runner() { return runner_; }
    const Runner& runner() const { return runner_; }
    // Start-up sets the overwrite check box without its reaction while this is set.
    bool Startovani() const { return startovani_; }
    // The timers, for tests to read.
    const PumpTimer& Timer1() const { return *timer1_; }
    const PumpTimer& TimerTherap() const { return *timerTherap_; }
    const PumpTimer& ZadatPCStanice() const { return *zadatPCStanice_; }
    const PumpTimer& TimerPocetOken() const { return *timerPocetOken_; }
    const PumpTimer& Startcasovani() const { return *startcasovani_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The backup button's width in the design (scaled), which it grows from when its caption needs more.
    int zabrazStareWidth_ = 0;
    void Nastav();
    void applyLook(const StartUpLook& look);

    // Event handlers of the buttons and timers; each runs inside the window's guard, set at its connection.
    void PlayClick();
    void STOPClick();
    void KonecClick();
    void LostClick();
    void SettingClick();
    void ZabrazStareClick();
    void PrepisShodneClick();
    void Timer1Timer();
    void ZadatPCStaniceTimer();
    void TimerPocetOkenTimer();
    void StartcasovaniTimer();
    void PlayLaterTimer();  // a Play pressed during a refresh, taken after it
    void PridatClick();
    // Play pressed by a timer, as a user would press it.
    void pressPlay();

    void restoreIdleButtons();
    // A picture file by its stored path; a missing file or one that is no picture gives a null pixmap.
    static QPixmap loadPicture(const QString& storedPath);
    TForm1& chooser();

    // --- RunnerHost ---
    bool stopEnabled() const override;
    bool playPressed() const override;
    bool prepisShodne() const override;
    void showPrepisShodne(bool on) override;
    void runGuarded(const std::function<void()>& operation) override { guard_.run(operation); }
    void restoreWindow() override;
    void showPlaying() override;
    void showIdle() override;
    void showRunNames(const KlientTiming* run) override;
    void clearRuns() override;
    void showRuns(int count, const QStringList& lines) override;
    void startRunDisplay() override { Terapie(); }
    void abandonRunDisplay() override;
    void showRunDisplay() override;
    void showStripPicture(const QString& picture) override;
    void showEndMessage(const QString& text) override;
    void hideRunDisplay() override;
    void startDisplaySteps(int intervalMs) override;
    void stopDisplaySteps() override;
    void askAlreadyRunningLater() override;
    void askStationNumberLater() override;

    std::unique_ptr<Ui::TForm21> ui_;
    Runner runner_;
    kit::Guard guard_;
    bool startovani_ = false;

    std::unique_ptr<PumpTimer> timer1_;
    std::unique_ptr<PumpTimer> timerTherap_;
    std::unique_ptr<PumpTimer> zadatPCStanice_;
    std::unique_ptr<PumpTimer> timerPocetOken_;
    std::unique_ptr<PumpTimer> startcasovani_;
    std::unique_ptr<PumpTimer> playLater_;  // made when first needed
    AppLifetime::Handle stopAtEnd_;

    TForm1* stationChooser_ = nullptr;
    TForm8* settingsWindow_ = nullptr;
    TForm23* runLogViewer_ = nullptr;
    std::function<void()> openEditor_;
    std::unique_ptr<TForm1> ownChooser_;  // when the program made none
};

}  // namespace orvana
