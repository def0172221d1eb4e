#include "Unit21.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <cmath>

#include "KeyboardUse.h"
#include "ProgramVersion.h"
#include "Unit1.h"
#include "Unit23.h"
#include "Unit8.h"
#include "core/Codes.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"
#include "mainwindow/StartUp.h"
#include "ui_Unit21.h"

namespace orvana {

namespace {

constexpr kit::Caption kCaptions[] = {{"PersonL", 2005},    {"Datum_popis", 150},   {"Pocetzazn_popis", 2031},
                                      {"Play", 2042},       {"Pridat", 2091},       {"Setting", 400},
                                      {"Konec", 2002},      {"PrepisShodne", 2083}, {"Lost", 2090},
                                      {"ZabrazStare", 2084}};
// The Swedish caption of the editor's button is not the catalogue's.
const QString kPridatSwedish = QStringLiteral("Redigera");

// The controls in the text size (ScaleFontTXT) and in the second size (ScaleFontTXTSec).
constexpr const char* kTextSizeControls[] = {"Setting", "Konec",       "Play",  "STOP",     "Pridat",
                                             "Lost",    "ZabrazStare", "Jmeno", "Prijmeni", "Datum_Naroz"};
constexpr const char* kSecondSizeControls[] = {"DatiAkti",    "HodiAkti",        "Pocetzazn",   "PersonL",
                                               "Datum_popis", "Pocetzazn_popis", "PrepisShodne"};

// The captions in the design's light blue and purple; on the window's blue each takes the nearest
// colour that can be read there.
constexpr const char* kLightBlueCaptions[] = {"PersonL", "Datum_popis", "Pocetzazn_popis"};
constexpr const char* kPurpleCaptions[] = {"PrepisShodne"};
const QColor kLightBlue(99, 204, 254);
const QColor kPurple(170, 83, 255);
// Names for a screen reader: the run's fields under one label, the clock, the run list.
constexpr kit::Caption kAccessibleNames[] = {{"Jmeno", 9601},        {"Prijmeni", 9602},
                                             {"DatiAkti", 9603},     {"HodiAkti", 9604},
                                             {"MessageZkonc", 9605}, {"Seznamprehled", 9600}};
constexpr kit::LabelFor kLabels[] = {{"Datum_popis", "Datum_Naroz"}, {"Pocetzazn_popis", "Pocetzazn"}};

// The smaller window: its outer size (the height * 1.62, cut).
const QSize kSmallWindow(startup::kScaledWidth, startup::kScaledHeight);

}  // namespace

TForm21::TForm21(ProgramServices s, QWidget* parent)
    : QWidget(parent), ui_(new Ui::TForm21), runner_(std::move(s), *this), guard_(runner_.services) {
    Q_ASSERT_X(runner_.services.lifetime, "TForm21", "the program's lifetime is one of the window's seams");
    ui_->setupUi(this);
    setObjectName(QStringLiteral("TForm21"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    kit::showFieldsFromStart(*this);
    kit::showWholeLines(*this);

    // An operation that starts while the Play loop runs (a clock tick or a button inside one of the
    // loop's pauses) leaves the buttons to the loop, and its error comes in a box that does not block:
    // the loop goes on performing runs, rather than being stopped or held by a refresh that failed
    // beside it.
    guard_.setRestore([this] { restoreIdleButtons(); });
    guard_.setQuietWhile([this] { return runner_.reportsQuietly(); });

    // Once the program is asked to end, the application leaves its loops and every pause returns at
    // once: a wait that went on would spin without ever seeing the user again. So the end of the program
    // ends the Play loop as Stop would.
    if (AppLifetime* lifetime = runner_.services.lifetime)
        stopAtEnd_ = lifetime->onEnd([this] {
            if (stopEnabled()) STOPClick();
        });

    EventPump& pump = *runner_.services.pump;
    timer1_ = guard_.timer(pump, [this] { Timer1Timer(); });
    timerTherap_ = guard_.timer(pump, [this] { runner_.TimerTherap(); });
    zadatPCStanice_ = guard_.timer(pump, [this] { ZadatPCStaniceTimer(); });
    timerPocetOken_ = guard_.timer(pump, [this] { TimerPocetOkenTimer(); });
    startcasovani_ = guard_.timer(pump, [this] { StartcasovaniTimer(); });

    guard_.onClicked(ui_->Play, [this] { PlayClick(); });
    guard_.onClicked(ui_->STOP, [this] { STOPClick(); });
    guard_.onClicked(ui_->Konec, [this] { KonecClick(); });
    guard_.onClicked(ui_->Lost, [this] { LostClick(); });
    guard_.onClicked(ui_->Setting, [this] { SettingClick(); });
    guard_.onClicked(ui_->ZabrazStare, [this] { ZabrazStareClick(); });
    // A change of the check box from the keyboard or the mouse counts; start-up's own setting is kept out
    // by Startovani, and one made through the station has had its reaction run by the logic already.
    guard_.connect(ui_->PrepisShodne, &QCheckBox::toggled, this, [this] { PrepisShodneClick(); });
    guard_.onClicked(ui_->Pridat, [this] { PridatClick(); });

    kit::prepareForKeyboard(*this);
    // The field that every clock tick clears holds nothing to read or type.
    ui_->Editkurzor->setFocusPolicy(Qt::NoFocus);
    const QStringList untied = kit::tieLabels(*this, kLabels);
    Q_ASSERT_X(untied.isEmpty(), "TForm21", "a label or field the window does not have");
    Q_UNUSED(untied)

    kit::centreOnDesktop(*this);
    timer1_->start(1000);
    runner_.setStartingUp(true);
    guard_.run([this] { Nastav(); });
    // With the automatic Play armed start-up lasts until it is pressed.
    if (!startcasovani_->isActive()) runner_.setStartingUp(false);
}

TForm21::~TForm21() {
    for (const auto& timer : {timer1_.get(), timerTherap_.get(), zadatPCStanice_.get(), timerPocetOken_.get(),
                              startcasovani_.get(), playLater_.get()})
        if (timer) timer->stop();
}

// --- start-up ---

// Start-up: the window's look first, which never fails, so that the window shows its captions whatever
// step a failed file operation abandons; then the file and setting steps; then the overwrite check box
// as stored, the first refresh and the automatic Play.
void TForm21::Nastav() {
    applyLook(runner_.readLook());
    showRunNames(nullptr);
    ui_->Seznamprehled->clear();

    runner_.prepareFiles();

    startovani_ = true;
    ui_->PrepisShodne->setChecked(Settings::on(Settings::kPrepisShod));
    startovani_ = false;

    TimerSouborAll();
    NaCtiData();
    if (Settings::on(Settings::kStartAutoCas)) startcasovani_->start(10000);
}

// Colour, the smaller window, font sizes, captions, the station's role and the picture behind Play.
void TForm21::applyLook(const StartUpLook& look) {
    const QColor background =
        kit::navyWhenDark(runner_.services.values->darkColor, palette().color(QPalette::Highlight));
    kit::setBackground(*this, background);
    kit::setCaptionColour(*this, kLightBlueCaptions, kLightBlue, background);
    kit::setCaptionColour(*this, kPurpleCaptions, kPurple, background);
    if (look.scaleWindows) kit::applyDesignScale(*this, kit::kSmallPixelsPerInch, kSmallWindow);
    zabrazStareWidth_ = ui_->ZabrazStare->width();

    const QStringList unknown =
        kit::setPointSizes(*this, kTextSizeControls, runner_.state().ScaleFontTXT) +
        kit::setPointSizes(*this, kSecondSizeControls, runner_.state().ScaleFontTXTSec) +
        kit::setCaptions(*this, kCaptions, runner_.state().Languagem) +
        kit::setAccessibleNames(*this, kAccessibleNames, runner_.state().Languagem);
    Q_ASSERT_X(unknown.isEmpty(), "TForm21", "a table names a control the window does not have");
    Q_UNUSED(unknown)
    if (runner_.state().Languagem == kLanguageSwedish) ui_->Pridat->setText(kPridatSwedish);
    // A large font size in the smaller window, or a long translation, is drawn smaller rather than cut.
    kit::fitButtonCaptions(*this);
    // A 12-point name in a field of the design's height would lose its carons ("Rezníček").
    kit::showWholeFieldLines(*this);

    // A secondary station never plays.
    ui_->Play->setHidden(look.secondary);
    ui_->Panel1->setHidden(look.secondary);
    ui_->STOP->setHidden(look.secondary);

    // The picture behind Play is decoration: a missing or unreadable one leaves the frame empty rather
    // than keeping the schedule from loading.
    if (!look.secondary) {
        const QPixmap picture = loadPicture(files::kPictureFolder + files::kPlayPicture);
        if (!picture.isNull()) ui_->ImgBehcas->setPixmap(picture);
    }
}

// --- refresh and clock ---

void TForm21::Timer1Timer() {
    switch (runner_.tickPlayFrame(ui_->Play->isEnabled() || ui_->Konec->isEnabled())) {
        case PlayFrame::Shown:
            ui_->ImgBehcas->show();
            break;
        case PlayFrame::Hidden:
            ui_->ImgBehcas->hide();
            break;
        case PlayFrame::NoPlay:
            ui_->Play->hide();
            ui_->STOP->hide();
            break;
    }

    runner_.clockTick();

    const double shown = runner_.services.clock->now();
    ui_->DatiAkti->setText(runner_.services.format.dateText(shown));
    ui_->HodiAkti->setText(QStringLiteral("  ") + BezSec(runner_.services.format.timeText(shown)));
    ui_->Editkurzor->clear();
}

// --- start-up one-shots ---

TForm1& TForm21::chooser() {
    if (!stationChooser_) {
        ownChooser_ = std::make_unique<TForm1>(runner_.services, runner_);
        stationChooser_ = ownChooser_.get();
    }
    return *stationChooser_;
}

void TForm21::ZadatPCStaniceTimer() {
    zadatPCStanice_->stop();
    TForm1& form = chooser();
    form.show();
    form.raise();
    runner_.ZadatPCStanice([&form] { return form.isVisible(); });
}

void TForm21::TimerPocetOkenTimer() {
    runner_.services.pump->processEvents();
    restoreWindow();
    timerPocetOken_->stop();
    if (!runner_.services.dialogs->confirm(FATisk(100, runner_.state().Languagem)))
        runner_.services.lifetime->endProgram();
}

void TForm21::askAlreadyRunningLater() { timerPocetOken_->start(4000); }

void TForm21::askStationNumberLater() { zadatPCStanice_->start(1000); }

// --- buttons ---

void TForm21::KonecClick() { runner_.Konec(); }

// The editor is shown beside the main window, not modal; Pridat is hidden while it is being prepared.
void TForm21::PridatClick() {
    if (!openEditor_) return;
    // Hiding the focused button moves the focus on to Setting; it comes back with the button.
    const bool focused = ui_->Pridat->hasFocus();
    ui_->Pridat->hide();
    struct ShownAgain {
        QWidget* button;
        bool focused;
        ~ShownAgain() {
            button->show();
            if (focused) button->setFocus(Qt::OtherFocusReason);
        }
    } shownAgain{ui_->Pridat, focused};
    openEditor_();
}

void TForm21::LostClick() { runner_.Lost(); }

// The settings window is shown first, then filled.
void TForm21::SettingClick() {
    if (!settingsWindow_) return;
    settingsWindow_->show();
    settingsWindow_->vyplnset();
}

void TForm21::ZabrazStareClick() {
    if (!runLogViewer_) return;
    kit::showInFront(*runLogViewer_);
    runLogViewer_->Nastav();
}

void TForm21::PrepisShodneClick() {
    if (startovani_) return;
    runner_.PrepisShodneClick(ui_->PrepisShodne->isChecked());
}

void TForm21::restoreIdleButtons() {
    ui_->Play->setEnabled(true);
    ui_->Konec->setEnabled(true);
    ui_->Setting->setEnabled(true);
    ui_->STOP->setEnabled(false);
}

// --- RunnerHost ---

bool TForm21::stopEnabled() const { return ui_ && ui_->STOP->isEnabled(); }

bool TForm21::playPressed() const { return !ui_->Play->isEnabled() && !ui_->Play->isHidden(); }

bool TForm21::prepisShodne() const { return ui_->PrepisShodne->isChecked(); }

// The switch set from another window: its reaction is the logic's, run there once.
void TForm21::showPrepisShodne(bool on) {
    const QSignalBlocker noReaction(ui_->PrepisShodne);
    ui_->PrepisShodne->setChecked(on);
}

void TForm21::restoreWindow() {
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TForm21::showPlaying() {
    // Stop first: the focus that Play loses goes on to it.
    ui_->STOP->setEnabled(true);
    ui_->Konec->setEnabled(false);
    ui_->Setting->setEnabled(false);
    ui_->Play->setEnabled(false);
}

void TForm21::showIdle() {
    ui_->Play->setEnabled(true);
    ui_->Konec->setEnabled(true);
    ui_->Setting->setEnabled(true);
    ui_->Pridat->setEnabled(true);
    ui_->STOP->setEnabled(false);
}

void TForm21::showRunNames(const KlientTiming* run) {
    ui_->Prijmeni->setText(run ? run->pp.text() : QString());
    ui_->Jmeno->setText(run ? run->jj.text() : QString());
    ui_->Datum_Naroz->setText(run ? run->dnr.text() : QString());
}

void TForm21::clearRuns() { ui_->Seznamprehled->clear(); }

void TForm21::showRuns(int count, const QStringList& lines) {
    ui_->Pocetzazn->setText(QString::number(count));
    ui_->Seznamprehled->clear();
    ui_->Seznamprehled->addItems(lines);
}

// --- window ---

void TForm21::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!ui_ || !ui_->Image1) return;
    const startup::ResizeLayout l =
        startup::resizeLayout(frameGeometry().width(), ui_->ZabrazStare->width(), ui_->TherapyL2->width());
    ui_->Image1->resize(l.image1Width, ui_->Image1->height());
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Panel1, ui_->STOP, ui_->Pridat, ui_->MessageZkonc,
                                                      ui_->Setting, ui_->Konec})
        w->move(l.buttonsLeft, w->y());
    // The counters' column reaches to the list, a gap short: a long date ("30 Sep 2026") or caption
    // ("Anzahl der Datensätze:") shows whole instead of running under the list.
    const int gap = 6;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->DatiAkti, ui_->HodiAkti, ui_->Pocetzazn_popis, ui_->Pocetzazn})
        w->setGeometry(l.countersLeft, w->y(), l.listLeft - l.countersLeft - gap, w->height());
    kit::fitLabel(*ui_->Pocetzazn_popis, runner_.state().ScaleFontTXTSec);
    ui_->Seznamprehled->move(l.listLeft, ui_->Seznamprehled->y());
    // The overwrite box ends before the lost-data button.
    ui_->PrepisShodne->setGeometry(l.listLeft, ui_->PrepisShodne->y(), l.lostLeft - l.listLeft - gap,
                                   ui_->PrepisShodne->height());
    kit::fitCaption(*ui_->PrepisShodne, runner_.state().ScaleFontTXTSec);
    ui_->Lost->move(l.lostLeft, ui_->Lost->y());
    // The backup button grows to the left into the free room up to the lost-data button before its
    // caption is drawn smaller; when it must shrink still, both buttons of the row take one size.
    const int rightEdge = l.zabrazStareLeft + ui_->ZabrazStare->width();
    QFont textFont = ui_->ZabrazStare->font();
    textFont.setPointSize(runner_.state().ScaleFontTXT);
    const int wanted = std::max(zabrazStareWidth_, kit::captionWidth(*ui_->ZabrazStare, textFont));
    const int room = rightEdge - (ui_->Lost->geometry().right() + 1 + gap);
    const int width = std::max(zabrazStareWidth_, std::min(wanted, room));
    ui_->ZabrazStare->setGeometry(rightEdge - width, ui_->ZabrazStare->y(), width,
                                  ui_->ZabrazStare->height());
    kit::fitCaption(*ui_->ZabrazStare, runner_.state().ScaleFontTXT);
    kit::fitCaption(*ui_->Lost, runner_.state().ScaleFontTXT);
    const int rowPoints = std::min(ui_->ZabrazStare->font().pointSize(), ui_->Lost->font().pointSize());
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(ui_->ZabrazStare), static_cast<QAbstractButton*>(ui_->Lost)}) {
        QFont f = b->font();
        f.setPointSize(rowPoints);
        b->setFont(f);
    }
    ui_->TherapyL2->move(l.therapyL2Left, ui_->TherapyL2->y());
}

void TForm21::closeEvent(QCloseEvent* event) {
    guard_.run([this] { runner_.windowClosed(); });
    event->accept();
}

}  // namespace orvana
