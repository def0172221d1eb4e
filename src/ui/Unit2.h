#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "FormKit.h"
#include "clients/ClientCard.h"
#include "core/ProgramServices.h"

class QLineEdit;

namespace Ui {
class TForm2;
}

namespace orvana {

class Station;

// The client card: creates a client file, changes an opened one or takes a client over from the sibling
// program, and hands the saved file to the editor. The window maps its controls to the card's logic
// (ClientCard) one to one: each button starts the operation of its name, each field reports the user's
// typing and its leaving, and the logic's state is shown as it stands. Controls carry the system's names
// as their objectName.
class TForm2 : public QWidget, private ClientCardHost {
    Q_OBJECT
public:
    TForm2(const ProgramServices& services, const Station& station, QWidget* parent = nullptr);
    ~TForm2() override;

    // Prepare: shows the card and makes it ready for a new client (the editor's New does this).
    void Language();

    // The editor's open operation (Otevrit), which opens the client named in AdresaAktTim.txt; a save
    // calls it before the card closes. Set by whoever creates the editor.
    void setOpenInEditor(std::function<void()> otevrit) { otevrit_ = std::move(otevrit); }

    // The card's logic, for tests to read its state.
    const ClientCard& card() const { return card_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // --- ClientCardHost ---
    void timerSouborAll() override;
    void processEvents() override;
    void showState() override;
    bool importPause() override;
    void openInEditor() override;
    void closeCard() override;

    void applyLook();
    QLineEdit* field(CardField field) const;
    // Enter in a field: the focus goes on along the chain; Enter in Email presses Save.
    void enterPressed(int chainIndex);
    // The focus has left a field: it is checked, and a refused field takes the focus back.
    void leaveField(CardField field, QLineEdit& edit);

    std::unique_ptr<Ui::TForm2> ui_;
    ProgramServices services_;
    kit::Guard guard_;
    ClientCard card_;
    std::function<void()> otevrit_;
    int language_ = 0;
    // The user pressed the import's cancel button during the wait for the converter.
    bool importCancelled_ = false;
    // The card moves the focus itself (to Jmeno when it is prepared, back to a refused field): no field is
    // left by the user then, and none is checked.
    bool focusFromCode_ = false;
    // A refused field that gets the focus back, its text to be selected then.
    QLineEdit* refused_ = nullptr;
    void focusFromCode(QLineEdit& edit);
};

}  // namespace orvana
