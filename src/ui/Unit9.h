#pragma once

#include <QWidget>
#include <memory>

#include "FormKit.h"
#include "core/ProgramServices.h"
#include "settings/LanguageWindow.h"

namespace Ui {
class TForm9;
}

namespace orvana {

// The language window: one of the five languages is chosen and stored in dLangv.dat, and the program
// starts again in it. The settings window shows it from its picture.
class TForm9 : public QWidget, private LanguageHost {
    Q_OBJECT
public:
    explicit TForm9(const ProgramServices& services, QWidget* parent = nullptr);
    ~TForm9() override;

    const LanguageWindow& logic() const { return logic_; }

protected:
    // Each showing prepares the window anew: its colour, and no language chosen.
    void showEvent(QShowEvent* event) override;

private:
    void Nastav();
    void OKClick();
    void XClick();

    // LanguageHost
    void closeWindow() override { close(); }
    void endAndRestart() override;

    std::unique_ptr<Ui::TForm9> ui_;
    ProgramServices services_;
    LanguageWindow logic_{*this, *services_.values};
    kit::Guard guard_;
};

}  // namespace orvana
