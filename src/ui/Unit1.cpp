/*
 * Shows a silver window listing the station numbers 1 to 9 with the first selected. Save hands the
 * chosen number, with the station's PCStanice and AdrSmerP, to StationNumberChoice, along with a
 * callback that closes the window.
 */
#include "Unit1.h"

#include "KeyboardUse.h"
#include "core/Settings.h"
#include "core/Station.h"
#include "ui_Unit1.h"

namespace orvana {

namespace {
// The chooser's texts are not translated; its background is silver.
const QColor kSilver(192, 192, 192);
constexpr kit::Caption kAccessibleNames[] = {{"VyberPC", 9614}};
}  // namespace

TForm1::TForm1(const ProgramServices& services, const Station& station, QWidget* parent)
    : QWidget(parent),
      ui_(new Ui::TForm1),
      station_(station),
      choice_(*services.lifetime),
      guard_(services) {
    ui_->setupUi(this);
    kit::setBackground(*this, kSilver);
    // Items "1".."9" sit at indices 0..8, so an item's number is its index plus one.
    for (int k = 1; k <= 9; ++k) ui_->VyberPC->addItem(QString::number(k));
    ui_->VyberPC->setItemIndex(0);
    kit::centreOnDesktop(*this);
    guard_.onClicked(ui_->Save, [this] { SaveClick(); });

    kit::prepareForKeyboard(*this);
    const QStringList unknown =
        kit::setAccessibleNames(*this, kAccessibleNames, services.values->language.value);
    // The check runs only in debug builds; Q_UNUSED keeps release builds free of an
    // unused-variable warning.
    Q_ASSERT_X(unknown.isEmpty(), "TForm1", "the names name a control the window does not have");
    Q_UNUSED(unknown)
}

TForm1::~TForm1() = default;

int TForm1::selectedNumber() const {
    // Index 2 (item "3") gives 3; with no selection (index -1) the number falls back to 1.
    return ui_->VyberPC->itemIndex() >= 0 ? ui_->VyberPC->itemIndex() + 1 : 1;
}

void TForm1::SaveClick() {
    choice_.Save(selectedNumber(), station_.PCStanice(), station_.AdrSmerP(), [this] { close(); });
}

}  // namespace orvana
