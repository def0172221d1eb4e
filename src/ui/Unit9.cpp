#include "Unit9.h"

#include "KeyboardUse.h"
#include "core/Settings.h"
#include "l10n/Messages.h"
#include "ui_Unit9.h"

namespace orvana {

namespace {
const QColor kLightBlue(138, 197, 255);
constexpr kit::Caption kAccessibleNames[] = {{"Language", 9616}, {"X", 9625}};
}  // namespace

TForm9::TForm9(const ProgramServices& services, QWidget* parent)
    : QWidget(parent), ui_(new Ui::TForm9), services_(services), guard_(services) {
    ui_->setupUi(this);
    for (const char16_t* item : kLanguageItems) ui_->Language->addItem(QString::fromUtf16(item));
    kit::centreOnDesktop(*this);
    guard_.onClicked(ui_->OK, [this] { OKClick(); });
    guard_.onClicked(ui_->X, [this] { XClick(); });

    kit::prepareForKeyboard(*this);
    // Escape leaves the language as it is, as X does.
    kit::closeByEscape(*this, *ui_->X);
    const int language = services.values->language.value;
    const QStringList unknown = kit::setAccessibleNames(*this, kAccessibleNames, language);
    // The window shows no title; a screen reader names it all the same.
    setAccessibleName(FATisk(kAccessibleNames[0].message, language));
    Q_ASSERT_X(unknown.isEmpty(), "TForm9", "the names name a control the window does not have");
    Q_UNUSED(unknown)
}

TForm9::~TForm9() = default;

void TForm9::showEvent(QShowEvent* event) {
    guard_.run([this] { Nastav(); });
    QWidget::showEvent(event);
}

void TForm9::Nastav() {
    logic_.Nastav();
    const LanguageWindowState& s = logic_.state();
    const QColor colour = s.navyBackground ? kit::kNavy : kLightBlue;
    kit::setBackground(*this, colour);
    kit::setBackground(*ui_->Language, colour);
    ui_->Language->setItemIndex(s.Language);
}

void TForm9::OKClick() {
    logic_.state().Language = ui_->Language->itemIndex();
    logic_.OK();
}

void TForm9::XClick() { logic_.X(); }

// The new language is shown by every window from the next start on: the program starts again in it.
void TForm9::endAndRestart() {
    close();
    orvana::endAndRestart(*services_.lifetime);
}

}  // namespace orvana
