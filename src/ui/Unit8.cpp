#include "Unit8.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "KeyboardUse.h"
#include "RadioGroup.h"
#include "ui_Unit8.h"

namespace orvana {

namespace {

const QColor kLightViolet(147, 147, 255);

// The edit fields that serve as labels.
constexpr const char* kLabelFields[] = {"Edit1", "Edit2", "Edit3"};

// Tab down the page: the folders and the e-mail text, the language and the information, the switches,
// the refresh, the font size, then Save and Close; the station's X last.
constexpr const char* kTabChain[] = {
    "Cesta",        "BtDBZ",        "CestaDBZ",     "TextDoEml",     "Image1",          "SettingInfo",
    "EmailTiming",  "CloudPC",      "ProtokolSUMA", "SaveDataTimer", "PrepisShodne",    "PocNulOpak",
    "StartAutoCas", "ScaleWindows", "DarkColor",    "BezDiakrit",    "SlowPC",          "TimXXL",
    "RefreshGroup", "VelPism",      "Uloz",         "Konec",         "VymazatPCStanice"};
constexpr kit::Caption kAccessibleNames[] = {{"BtDBZ", 9626},          {"CestaDBZ", 9626},
                                             {"Image1", 9616},         {"VelPism", 9615},
                                             {"PCStaniceCislo", 9614}, {"VymazatPCStanice", 9613}};
constexpr kit::LabelFor kLabels[] = {{"Citlivos_popis2", "VelPism"}};

// The picture that opens the language window: the five languages as small tiles with their codes.
QPixmap languagePicture(const QSize& size, bool focused) {
    static constexpr const char* kCodes[] = {"CS", "EN", "DE", "SV", "RU"};
    static const QColor kTiles[] = {{215, 20, 26}, {1, 33, 105}, {40, 40, 40}, {0, 106, 167}, {0, 57, 166}};
    const int count = static_cast<int>(std::size(kCodes));
    const qreal ratio = 2.0;  // sharp on screens of twice the pixels, and when the design scale shrinks it
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal gap = 1.5;
    const qreal tile = (size.width() - gap * (count - 1)) / count;
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(qRound(size.height() * 0.45));
    font.setBold(true);
    p.setFont(font);
    for (int k = 0; k < count; ++k) {
        const QRectF r(k * (tile + gap), 0.5, tile, size.height() - 1.0);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
        p.setBrush(kTiles[k]);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(kCodes[k]));
    }
    if (focused) kit::drawFocusMark(p, QRect(QPoint(0, 0), size));
    return picture;
}

}  // namespace

TForm8::TForm8(const ProgramServices& services, Station& station, QWidget* parent)
    : QWidget(parent),
      ui_(new Ui::TForm8),
      services_(services),
      guard_(services),
      logic_(*services.dialogs, *services.launcher, *this, station, *services.clock, *services.values) {
    ui_->setupUi(this);
    for (const char16_t* item : kRefreshItems) ui_->RefreshGroup->addItem(QString::fromUtf16(item));
    ui_->Image1->setPixmap(languagePicture(ui_->Image1->size(), false));
    ui_->Image1->setCursor(Qt::PointingHandCursor);
    // The picture and the font size are reached by Tab too: the picture opens the language window with
    // Return, Enter or Space, the arrows move the font size.
    ui_->Image1->setFocusPolicy(Qt::StrongFocus);
    ui_->VelPism->setFocusPolicy(Qt::StrongFocus);
    ui_->VelPism->installEventFilter(this);
    ui_->Image1->installEventFilter(this);
    kit::showFieldsFromStart(*this);
    // After an error the controls show the logic's state again, Uloz among them.
    guard_.setRestore([this] { showState(); });

    const auto operation = [this](void (SettingsWindow::*op)()) {
        return [this, op] {
            takeControls();
            (logic_.*op)();
            showState();
        };
    };
    guard_.onClicked(ui_->Uloz, operation(&SettingsWindow::Uloz));
    guard_.onClicked(ui_->Konec, operation(&SettingsWindow::Konec));
    guard_.onClicked(ui_->VymazatPCStanice, operation(&SettingsWindow::VymazatPCStanice));
    guard_.onClicked(ui_->BtDBZ, operation(&SettingsWindow::BtDBZClick));
    guard_.onClicked(ui_->SettingInfo, operation(&SettingsWindow::SettingInfo));
    // Only the user's click: the window's own showing of the main window's state is no click.
    guard_.onClicked(ui_->PrepisShodne, operation(&SettingsWindow::PrepisShodneClick));
    guard_.connect(ui_->VelPism, &QScrollBar::valueChanged, this, [this] {
        logic_.VelPismChange(ui_->VelPism->value());
        ui_->UkazatelPismo->setText(logic_.state().UkazatelPismo);
        ui_->UkazatelPismo->adjustSize();
    });

    kit::prepareForKeyboard(*this);
    // Escape closes the window without storing, as Close does.
    kit::closeByEscape(*this, *ui_->Konec);
    const QStringList untied = kit::tieLabels(*this, kLabels);
    Q_ASSERT_X(untied.isEmpty(), "TForm8", "a label or field the window does not have");
    Q_UNUSED(untied)
    kit::setTabChain(*this, kTabChain);
}

TForm8::~TForm8() = default;

// --- fill ---

void TForm8::vyplnset() {
    guard_.run([this] {
        logic_.vyplnset();
        applyLook();
        showState();
    });
    raise();
    activateWindow();
}

// The window's scale, colour and captions as the fill found them.
void TForm8::applyLook() {
    const SettingsWindowState& s = logic_.state();
    // Each opening starts from the design, so a second one does not shrink the window again, and a
    // window once scaled comes back to its design when the switch is off.
    kit::applyDesignScale(*this, s.scaled ? kit::kSettingsPixelsPerInch : kit::kDesignPixelsPerInch);
    kit::showWholeFieldLines(*this);

    const QColor background = s.navyBackground ? kit::kNavy : kLightViolet;
    kit::setBackground(*this, background);
    // Labels, check boxes and the refresh group stay readable on navy; the buttons and the scroll bar
    // keep their own look.
    const QColor text = s.navyBackground ? Qt::white : Qt::black;
    QList<QWidget*> captioned{ui_->RefreshGroup};
    for (QWidget* w : findChildren<QCheckBox*>()) captioned.append(w);
    for (QWidget* w : findChildren<QLabel*>()) captioned.append(w);
    for (QWidget* w : captioned) {
        QPalette look = w->palette();
        look.setColor(QPalette::WindowText, text);
        w->setPalette(look);
    }
    for (const char* name : kLabelFields) {
        auto* field = findChild<QLineEdit*>(QString::fromLatin1(name));
        QPalette look = field->palette();
        look.setColor(QPalette::Base, background);
        look.setColor(QPalette::Text, text);
        field->setPalette(look);
    }

    for (const ControlCaption& caption : settingsCaptions(s.language)) {
        QWidget* control = caption.control == objectName() ? this : findChild<QWidget*>(caption.control);
        Q_ASSERT_X(control, "TForm8", "the captions name a control the window does not have");
        if (control) kit::setCaption(*control, caption.text);
    }
    // The labels give their left and top; each is as wide as its caption.
    for (QLabel* label : {ui_->Label3, ui_->Citlivos_popis2, ui_->UkazatelPismo}) label->adjustSize();
    ui_->Image1->setPixmap(languagePicture(ui_->Image1->size(), ui_->Image1->hasFocus()));
    const QStringList unknown = kit::setAccessibleNames(*this, kAccessibleNames, s.language);
    Q_ASSERT_X(unknown.isEmpty(), "TForm8", "the names name a control the window does not have");
    Q_UNUSED(unknown)
    // The edit fields that serve as labels name the fields below them.
    ui_->Cesta->setAccessibleName(ui_->Edit2->text());
    ui_->TextDoEml->setAccessibleName(ui_->Edit1->text());
    kit::centreOnDesktop(*this);
}

// --- the controls and the logic's state ---

void TForm8::takeControls() {
    SettingsWindowState& s = logic_.state();
    s.Cesta = ui_->Cesta->text();
    s.TextDoEml = ui_->TextDoEml->text();
    s.CestaDBZ = ui_->CestaDBZ->text();
    for (const MarkerBox& box : kMarkerBoxes)
        s.*box.checked = findChild<QCheckBox*>(QString::fromLatin1(box.control))->isChecked();
    s.PrepisShodne = ui_->PrepisShodne->isChecked();
    s.RefreshGroup = std::max(ui_->RefreshGroup->itemIndex(), 0);
    s.VelPism = ui_->VelPism->value();
    s.PCStaniceCislo = ui_->PCStaniceCislo->text();
}

// A field is set only when its text differs, so the cursor of a field the user types in stays where it is.
void TForm8::showState() {
    const SettingsWindowState& s = logic_.state();
    const auto setText = [](QLineEdit* field, const QString& text) {
        if (field->text() != text) field->setText(text);
    };
    setText(ui_->Cesta, s.Cesta);
    setText(ui_->TextDoEml, s.TextDoEml);
    setText(ui_->CestaDBZ, s.CestaDBZ);
    setText(ui_->PCStaniceCislo, s.PCStaniceCislo);
    ui_->CestaDBZ->setVisible(s.CestaDBZVisible);
    ui_->BtDBZ->setVisible(s.BtDBZVisible);
    for (const MarkerBox& box : kMarkerBoxes)
        findChild<QCheckBox*>(QString::fromLatin1(box.control))->setChecked(s.*box.checked);
    ui_->PrepisShodne->setChecked(s.PrepisShodne);
    ui_->NewVesion->hide();
    ui_->RefreshGroup->setItemIndex(s.RefreshGroup);
    ui_->VelPism->setValue(s.VelPism);
    ui_->UkazatelPismo->setText(s.UkazatelPismo);
    ui_->UkazatelPismo->adjustSize();
    ui_->Uloz->setVisible(s.UlozVisible);
}

// --- the picture ---

namespace {

// The scroll bar's step for a key: the arrows one step, the page keys a page, Home and End the ends.
QAbstractSlider::SliderAction fontSizeStep(int key) {
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Plus:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_Left:
        case Qt::Key_Down:
        case Qt::Key_Minus:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
    // A scroll bar takes only some keys of its own; the font size answers to all that a user tries.
    if (watched == ui_->VelPism && event->type() == QEvent::KeyPress) {
        const QAbstractSlider::SliderAction step = fontSizeStep(static_cast<QKeyEvent*>(event)->key());
        if (step != QAbstractSlider::SliderNoAction) {
            ui_->VelPism->triggerAction(step);
            return true;
        }
    }
    if (watched == ui_->Image1) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ui_->Image1->setPixmap(languagePicture(ui_->Image1->size(), event->type() == QEvent::FocusIn));
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                guard_.run([this] { logic_.Image1Click(); });
                return true;
            }
        }
    }
    if (watched == ui_->Image1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        ui_->Image1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        guard_.run([this] { logic_.Image1Click(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- SettingsHost ---

void TForm8::timerSouborAll() { services_.pump->pause(ProgramValues::kSettingsWindowPauseMs); }

void TForm8::moveFocus(SettingsField field) {
    QLineEdit* edit = field == SettingsField::Cesta      ? ui_->Cesta
                      : field == SettingsField::CestaDBZ ? ui_->CestaDBZ
                                                         : ui_->TextDoEml;
    // The field shows what the logic put back before it takes the focus.
    showState();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void TForm8::showLanguageWindow() {
    if (!languageWindow_) return;
    kit::showInFront(*languageWindow_);
}

// A changed folder, a confirmed client database or a cleared station works from the next start on: the
// program starts again with it.
void TForm8::endAndRestart() {
    close();
    orvana::endAndRestart(*services_.lifetime);
}

}  // namespace orvana
