// The Play and Stop buttons and the run display of the main window.
//
// Everything here runs on the window's thread inside the pauses of the event pump: the Play loop (the
// window's logic) waits in short pauses, and the clock, the buttons and the display's step timer run
// inside those waits. The only hand-over between them is the logic's flags (JeTiming, Z_Timer,
// RefreshNacti) and the enabled state of the Stop button.

#include <QPixmap>

#include "Unit21.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "runner/PlayLogic.h"
#include "ui_Unit21.h"

namespace orvana {

namespace {

// Loads a picture file; a file that exists but is no picture gives a null pixmap and is skipped.
QPixmap loadPicture(const QString& storedPath) {
    QPixmap picture;
    if (fileExists(storedPath)) picture.load(DriveMap::toNative(storedPath));
    return picture;
}

// A Play pressed during a refresh is taken this long after, and again until the refresh is over.
constexpr int kPlayLaterMs = 100;

}  // namespace

// --- Play and Stop ---

void TForm21::PlayClick() {
    // Pressed inside a pause of a running refresh: a loop started there would run inside that refresh,
    // and every refresh asked for meanwhile (the clock's, the editor's) would wait behind it until the
    // loop ended. The press is taken once the refresh is over.
    if (runner_.NaCtiDataBusy()) {
        if (!playLater_) playLater_ = guard_.timer(*runner_.services.pump, [this] { PlayLaterTimer(); });
        playLater_->start(kPlayLaterMs);
        return;
    }
    runner_.Play();
}

void TForm21::STOPClick() {
    // The display ends at its next step; the loop notices the disabled button at its next test.
    runner_.STOP();
    ui_->STOP->setEnabled(false);
}

// Play pressed by a timer, as a user would press it: a hidden Play (a secondary station, which never
// plays) or a disabled one (the loop runs already) does nothing, so no second loop starts inside the
// running one.
void TForm21::pressPlay() {
    if (ui_->Play->isHidden() || !ui_->Play->isEnabled()) return;
    PlayClick();
}

void TForm21::StartcasovaniTimer() {
    startcasovani_->stop();
    // Start-up ends here; from now on the loop keeps the reports from holding it.
    runner_.setStartingUp(false);
    pressPlay();
}

void TForm21::PlayLaterTimer() {
    playLater_->stop();
    pressPlay();
}

// --- the run display ---

// Both strips show strip picture k. A missing or unreadable picture leaves them as they were.
void TForm21::showStripPicture(int k) {
    const QPixmap picture = loadPicture(play::stripPicturePath(k));
    if (picture.isNull()) return;
    ui_->TherapyL1->setPixmap(picture);
    ui_->TherapyL2->setPixmap(picture);
}

void TForm21::hideRunDisplay() {
    ui_->MessageZkonc->hide();
    ui_->TherapyL1->hide();
    ui_->TherapyL2->hide();
    ui_->Image1->hide();
    ui_->Pridat->show();
    ui_->Konec->show();
    ui_->Setting->show();
}

void TForm21::abandonRunDisplay() {
    timerTherap_->stop();
    hideRunDisplay();
}

void TForm21::Terapie() {
    runner_.MemoWishPrint();
    if (ui_->Image1->pixmap().isNull()) {
        const QPixmap picture = loadPicture(files::kPictureFolder + files::kRunPicture);
        if (!picture.isNull()) ui_->Image1->setPixmap(picture);
    }
    ui_->TherapyL1->show();
    ui_->TherapyL2->show();
    ui_->Image1->show();
    ui_->Konec->hide();
    ui_->Setting->hide();
    ui_->MessageZkonc->hide();

    timerTherap_->stop();
    runner_.services.pump->processEvents();

    showStripPicture(play::kNeutralPicture);
    showStripPicture(play::kFirstPicture);
    const int interval = play::stepIntervalMs(runner_.state().timec);

    runner_.services.pump->processEvents();
    restoreWindow();

    runner_.setTimercas(1);
    timerTherap_->start(interval);
}

void TForm21::VyplnLista() {
    runner_.MemoWishPrint();
    showStripPicture(play::stepPicture(runner_.state().timercas));
    runner_.services.pump->processEvents();
    restoreWindow();
}

void TForm21::TimerTherapTimer() {
    VyplnLista();
    if (runner_.state().timercas > play::kDisplaySteps - 1) {
        timerTherap_->stop();
        showStripPicture(play::kNeutralPicture);
        ui_->MessageZkonc->setText(play::endMessage(runner_.state().Languagem));
        ui_->MessageZkonc->show();
        runner_.services.pump->processEvents();
        restoreWindow();
        // Timer3: the end message stays for 3 seconds while messages keep flowing.
        runner_.services.pump->pause(play::kEndMessageMs);
        hideRunDisplay();
        runner_.setZ_Timer(false);
    }
    runner_.setTimercas(runner_.state().timercas + 1);
}

}  // namespace orvana
