#pragma once

#include <QWidget>
#include <memory>

#include "FormKit.h"
#include "core/ProgramServices.h"
#include "settings/SettingsWindow.h"

namespace Ui {
class TForm8;
}

namespace orvana {

// The settings window: every setting of the workstation on one page, both folders, the station number,
// the language window and the information document. The window maps its controls to its logic
// (SettingsWindow) one to one: an operation takes what the controls hold, runs, and the controls show
// the logic's state as it stands. Controls carry the system's names as their objectName.
class TForm8 : public QWidget, private SettingsHost {
    Q_OBJECT
public:
    TForm8(const ProgramServices& services, Station& station, QWidget* parent = nullptr);
    ~TForm8() override;

    // The language window its picture shows; the program creates it after this one.
    void setLanguageWindow(QWidget* languageWindow) { languageWindow_ = languageWindow; }

    // Fill: the main window's Setting shows the window and runs this.
    void vyplnset();

    const SettingsWindow& logic() const { return logic_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls' contents into the logic's state, before an operation reads it.
    void takeControls();
    void applyLook();

    // --- SettingsHost ---
    void timerSouborAll() override;
    void showState() override;
    void moveFocus(SettingsField field) override;
    void closeWindow() override { close(); }
    void showLanguageWindow() override;
    void endAndRestart() override;

    std::unique_ptr<Ui::TForm8> ui_;
    ProgramServices services_;
    kit::Guard guard_;
    SettingsWindow logic_;
    QWidget* languageWindow_ = nullptr;
};

}  // namespace orvana
