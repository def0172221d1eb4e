#include "Unit23.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>
#include <algorithm>

#include "KeyboardUse.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "ui_Unit23.h"

namespace orvana {

namespace {
// The buttons' captions are symbols.
constexpr kit::Caption kAccessibleNames[] = {
    {"MemoZobraz", 9617}, {"Open", 9622}, {"Nahoru", 9623}, {"dolu", 9624}, {"Konec", 9625}};
}  // namespace

TForm23::TForm23(const ProgramServices& services, QWidget* parent)
    : QWidget(parent), ui_(new Ui::TForm23), logic_(*services.launcher, *services.values), guard_(services) {
    ui_->setupUi(this);
    // The title names the file shown; the captions of the buttons are the same in every language.
    setWindowTitle(files::dataPath(files::kRunLog));
    kit::centreOnDesktop(*this);
    guard_.onClicked(ui_->Nahoru, [this] {
        logic_.Nahoru();
        showLines();
    });
    guard_.onClicked(ui_->dolu, [this] {
        logic_.dolu();
        showLines();
    });
    guard_.onClicked(ui_->Open, [this] { logic_.Open(); });
    guard_.onClicked(ui_->Konec, [this] { close(); });

    kit::prepareForKeyboard(*this);
    kit::closeByEscape(*this, *ui_->Konec);
    // The language is read once: a new one starts the program again.
    const QStringList unknown =
        kit::setAccessibleNames(*this, kAccessibleNames, services.values->language.value);
    Q_ASSERT_X(unknown.isEmpty(), "TForm23", "the names name a control the window does not have");
    Q_UNUSED(unknown)
}

TForm23::~TForm23() = default;

void TForm23::Nastav() {
    guard_.run([this] {
        // The memo is emptied first, so a log that cannot be read leaves no old lines behind.
        ui_->MemoZobraz->clear();
        logic_.Nastav();
        // Each opening starts from the design, so a second one does not shrink the window again.
        kit::applyDesignScale(*this,
                              logic_.state().scaled ? kit::kSmallPixelsPerInch : kit::kDesignPixelsPerInch);
        placeControls();
        showLines();
    });
}

void TForm23::showLines() {
    kit::setMemoText(*ui_->MemoZobraz, logic_.state().MemoZobraz.join(QLatin1Char('\n')));
}

void TForm23::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeControls();
}

// The buttons keep their column at the right-hand edge and the log fills the rest, at any size.
void TForm23::placeControls() {
    constexpr int kMargin = 2;
    const int column = width() - ui_->Open->width() - kMargin;
    for (QPushButton* button : {ui_->Open, ui_->Nahoru, ui_->dolu, ui_->Konec})
        button->move(column, button->y());
    ui_->MemoZobraz->setGeometry(0, 0, std::max(column - kMargin, 0), height());
}

}  // namespace orvana
