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
#include "ui_Unit21.h"

namespace orvana {

namespace {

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

// --- the run display: the logic steps it, the window draws it ---

void TForm21::Terapie() { runner_.Terapie(); }

void TForm21::VyplnLista() { runner_.VyplnLista(); }

QPixmap TForm21::loadPicture(const QString& storedPath) {
    QPixmap picture;
    if (fileExists(storedPath)) picture.load(DriveMap::toNative(storedPath));
    return picture;
}

void TForm21::showRunDisplay() {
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
}

// A file that is no picture leaves the strips as they were.
void TForm21::showStripPicture(const QString& picture) {
    const QPixmap pixmap = loadPicture(picture);
    if (pixmap.isNull()) return;
    ui_->TherapyL1->setPixmap(pixmap);
    ui_->TherapyL2->setPixmap(pixmap);
}

void TForm21::showEndMessage(const QString& text) {
    ui_->MessageZkonc->setText(text);
    ui_->MessageZkonc->show();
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

void TForm21::startDisplaySteps(int intervalMs) { timerTherap_->start(intervalMs); }

void TForm21::stopDisplaySteps() { timerTherap_->stop(); }

void TForm21::abandonRunDisplay() {
    timerTherap_->stop();
    hideRunDisplay();
}

}  // namespace orvana
