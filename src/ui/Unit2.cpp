#include "Unit2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "KeyboardUse.h"
#include "core/Settings.h"
#include "l10n/Messages.h"
#include "ui_Unit2.h"

namespace orvana {

namespace {

constexpr kit::Caption kCaptions[] = {{"TForm2", 2001},
                                      {"Datum_popis", 150},
                                      {"Datum_den_popis", 151},
                                      {"Datum_mesic_popis", 152},
                                      {"Datum_rok_popis", 153},
                                      {"Bydliste_popis", 154},
                                      {"Poznamka_popis", 155},
                                      {"Telefon_popis", 2006},
                                      {"Email_Popis", 2007},
                                      {"Save", 2003},
                                      {"Novy", 201},
                                      {"Import", 2004},
                                      {"Konec", 2002},
                                      {"ZrusitImport", ClientCard::kCancelImportMessage}};
// Names for a screen reader: one label serves the names, the second lines have none, "A" is a symbol.
constexpr kit::Caption kAccessibleNames[] = {{"Jmeno", 9601},     {"Prijmeni", 9602},  {"JmenoFix", 9620},
                                             {"Bydliste2", 9618}, {"Poznamka2", 9619}, {"Zvire", 9621}};
constexpr kit::LabelFor kLabels[] = {{"Datum_den_popis", "Datum_naroz_den"},
                                     {"Datum_mesic_popis", "Datum_naroz_mesic"},
                                     {"Datum_rok_popis", "Datum_naroz_rok"},
                                     {"Bydliste_popis", "Bydliste1"},
                                     {"Poznamka_popis", "Poznamka1"},
                                     {"Telefon_popis", "Telefon"},
                                     {"Email_Popis", "Email"}};

// The window's title is message 2001 and this.
const QString kTitleTail = QStringLiteral(" / Edit");

// Grey while DarkColor.dat exists; the labels are light blue on either background.
const QColor kDarkBackground(128, 128, 128);
const QColor kLabelColour(99, 204, 254);

// The fields in the order of the Enter chain and of the tab order.
constexpr std::array kChain = std::to_array(kAllCardFields);

// A focus that leaves a field because another window came up (a message box, say) or the card closed is
// no leaving of the field: only a move within the card is checked.
bool movesWithinTheCard(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

TForm2::TForm2(const ProgramServices& services, const Station& station, QWidget* parent)
    : QWidget(parent),
      ui_(new Ui::TForm2),
      services_(services),
      guard_(services),
      card_(*services.clock, *services.dialogs, *services.launcher, *this, station, services.format) {
    ui_->setupUi(this);
    kit::showFieldsFromStart(*this);
    guard_.setRestore([this] { showState(); });

    guard_.onClicked(ui_->Save, [this] { card_.Save(); });
    guard_.onClicked(ui_->Edit, [this] { card_.Edit(); });
    guard_.onClicked(ui_->Novy, [this] {
        card_.Novy();
        focusFromCode(*ui_->Jmeno);
    });
    guard_.onClicked(ui_->Import, [this] {
        importCancelled_ = false;
        card_.Import();
    });
    guard_.onClicked(ui_->Zvire, [this] { card_.Zvire(); });
    guard_.onClicked(ui_->Konec, [this] { card_.Konec(); });
    guard_.onClicked(ui_->ZrusitImport, [this] { importCancelled_ = true; });

    for (std::size_t k = 0; k < kChain.size(); ++k) {
        QLineEdit* edit = field(kChain[k]);
        // textEdited: only what the user types, not the card's own updates of the field.
        guard_.connect(edit, &QLineEdit::textEdited, this, [this, edit, f = kChain[k]] {
            card_.fieldEdited(f, edit->text());
            showState();
        });
        guard_.connect(edit, &QLineEdit::returnPressed, this, [this, k] { enterPressed(int(k)); });
        edit->installEventFilter(this);
    }

    kit::prepareForKeyboard(*this);
    const QStringList untied = kit::tieLabels(*this, kLabels);
    Q_ASSERT_X(untied.isEmpty(), "TForm2", "a label or field the window does not have");
    Q_UNUSED(untied)
}

TForm2::~TForm2() = default;

QLineEdit* TForm2::field(CardField f) const {
    switch (f) {
        case CardField::Jmeno:
            return ui_->Jmeno;
        case CardField::Prijmeni:
            return ui_->Prijmeni;
        case CardField::JmenoFix:
            return ui_->JmenoFix;
        case CardField::Datum_naroz_den:
            return ui_->Datum_naroz_den;
        case CardField::Datum_naroz_mesic:
            return ui_->Datum_naroz_mesic;
        case CardField::Datum_naroz_rok:
            return ui_->Datum_naroz_rok;
        case CardField::Bydliste1:
            return ui_->Bydliste1;
        case CardField::Bydliste2:
            return ui_->Bydliste2;
        case CardField::Poznamka1:
            return ui_->Poznamka1;
        case CardField::Poznamka2:
            return ui_->Poznamka2;
        case CardField::Telefon:
            return ui_->Telefon;
        case CardField::Email:
            return ui_->Email;
    }
    return nullptr;
}

void TForm2::Language() {
    kit::showInFront(*this);
    guard_.run([this] {
        applyLook();
        card_.settings.language = language_;
        card_.Language();
    });
    focusFromCode(*ui_->Jmeno);
}

// Colour, captions and place, read afresh each time the card is prepared.
void TForm2::applyLook() {
    language_ = services_.values->language.value;
    kit::setBackground(*this, services_.values->darkColor ? kDarkBackground
                                                          : QApplication::palette().color(QPalette::Light));
    const QStringList unknown = kit::setCaptions(*this, kCaptions, language_) +
                                kit::setAccessibleNames(*this, kAccessibleNames, language_);
    Q_ASSERT_X(unknown.isEmpty(), "TForm2", "the caption table names a control the window does not have");
    Q_UNUSED(unknown)
    setWindowTitle(windowTitle() + kTitleTail);
    // The labels give their left and top; each is as wide as its caption.
    for (QLabel* label : findChildren<QLabel*>()) {
        kit::setBackground(*label, kLabelColour);
        label->adjustSize();
    }
    kit::showWholeFieldLines(*this);
    kit::centreOnDesktop(*this);
}

// --- the logic's host ---

void TForm2::timerSouborAll() { services_.pump->pause(services_.values->pollPauseMs()); }

void TForm2::processEvents() { services_.pump->processEvents(); }

bool TForm2::importPause() {
    timerSouborAll();
    return !importCancelled_;
}

void TForm2::openInEditor() {
    if (otevrit_) otevrit_();
}

void TForm2::closeCard() { close(); }

// A card closed while the import waits for the converter cancels the wait: nobody is left to see it end.
void TForm2::closeEvent(QCloseEvent* event) {
    if (card_.state().importWaiting) importCancelled_ = true;
    QWidget::closeEvent(event);
}

// The controls show the logic's state as it stands; a field is set only when its text differs, so the
// cursor of a field the user types in stays where it is.
void TForm2::showState() {
    const ClientCardState& s = card_.state();
    for (CardField f : kChain) {
        QLineEdit* edit = field(f);
        const QString& text = fieldText(s.fields, f);
        if (edit->text() != text) edit->setText(text);
    }
    const std::array names = {ui_->Jmeno,           ui_->Prijmeni,          ui_->JmenoFix,
                              ui_->Datum_naroz_den, ui_->Datum_naroz_mesic, ui_->Datum_naroz_rok};
    // A name field that is disabled with the focus would pass it on along the chain as if the user
    // tabbed: each date field on the way would be checked and the field reached would select its text.
    if (!s.namesEnabled && std::ranges::find(names, focusWidget()) != names.end())
        focusFromCode(*ui_->Bydliste1);
    for (QLineEdit* edit : names) edit->setEnabled(s.namesEnabled);
    ui_->PersonL->setText(FATisk(s.personLabel, language_));
    ui_->PersonL->adjustSize();
    ui_->Save->setEnabled(s.saveEnabled);
    ui_->Save->setVisible(s.saveVisible);
    ui_->Edit->setVisible(s.editVisible);
    ui_->Novy->setVisible(s.novyVisible);
    ui_->Import->setVisible(s.importVisible);
    ui_->Konec->setVisible(s.konecVisible);
    ui_->ZrusitImport->setVisible(s.importWaiting);
}

// --- fields ---

void TForm2::enterPressed(int chainIndex) {
    if (chainIndex + 1 >= int(kChain.size())) {
        // Email is checked as it is left for Save, and a refused one keeps the focus.
        if (card_.leaveField(CardField::Email)) ui_->Save->click();
        return;
    }
    for (std::size_t k = chainIndex + 1; k < kChain.size(); ++k) {
        QLineEdit* next = field(kChain[k]);
        if (next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// A field the user leaves is checked once the move of the focus is over; a refused field takes the focus
// back (and the field that had it meanwhile is not checked for that).
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == refused_) {
        // Once the refused field has the focus again (after the message box, when the window is active
        // again) its text is selected, so that what the user types replaces it.
        refused_ = nullptr;
        QMetaObject::invokeMethod(static_cast<QLineEdit*>(watched), &QLineEdit::selectAll,
                                  Qt::QueuedConnection);
    }
    if (event->type() != QEvent::FocusOut || focusFromCode_ ||
        !movesWithinTheCard(static_cast<QFocusEvent*>(event)->reason()))
        return QWidget::eventFilter(watched, event);
    for (CardField f : kChain) {
        QLineEdit* edit = field(f);
        if (watched != edit) continue;
        QMetaObject::invokeMethod(
            this,
            [this, f, edit] {
                // A card closed meanwhile (Tab, then End at once) has nothing left to check.
                if (isVisible()) guard_.run([this, f, edit] { leaveField(f, *edit); });
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::leaveField(CardField f, QLineEdit& edit) {
    if (card_.leaveField(f)) return;
    refused_ = &edit;
    focusFromCode(edit);
}

void TForm2::focusFromCode(QLineEdit& edit) {
    focusFromCode_ = true;
    edit.setFocus(Qt::OtherFocusReason);
    focusFromCode_ = false;
}

}  // namespace orvana
