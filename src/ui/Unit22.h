#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "FormKit.h"
#include "core/AppLifetime.h"
#include "core/ProgramServices.h"
#include "editor/ScheduleEditor.h"
#include "editor/WindowLayout.h"

class QAbstractItemView;

namespace Ui {
class TForm22;
}

namespace orvana {

class Station;
class TForm2;
class TimingListModel;

// The schedule editor: the day overview of the next 31 days, the repetition and duration choices, the
// timing list, the client choice, and entering, changing and deleting timings. The window maps its
// controls to the editor's logic (ScheduleEditor) one to one: each button starts the operation of its
// name, each choice and list reports the user's pick, and the logic's state (EditorState) is shown as it
// stands. Its logic works with the station it is given. Controls carry the system's names as their
// objectName.
class TForm22 : public QWidget, private EditorHost {
    Q_OBJECT
public:
    TForm22(const ProgramServices& services, Station& station, QWidget* parent = nullptr);
    ~TForm22() override;

    // What the main window's Pridat does: shows the editor and prepares it (Nastav).
    void Nastav();
    // Opens the client named in AdresaAktTim.txt: the client card calls it after a save.
    void Otevrit();
    // The client card that Novy shows; the program sets it once the card exists.
    void setClientCard(TForm2* card) { card_ = card; }

    // The editor's logic, for tests to read its state.
    const ScheduleEditor& editor() const { return editor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The resize rule, run again when the day choice's items change.
    void placeControls();
    editor::DayColumn dayColumn() const;
    std::array<QWidget*, 14> clientColumn() const;
    // The session ends with a timing taken out: it goes back unasked.
    void putBackAtSessionEnd();

    // --- EditorHost ---
    void CasovacSleep() override;
    void TimerSouborAll() override;
    void filePause() override;
    void runGuarded(const std::function<void()>& operation) override { guard_.run(operation); }
    void showState() override;
    void closeEditor() override;

    // Creation: the pauses, the language, the smaller window, fonts and captions.
    void FormCreate();
    void NovyClick();
    void restoreWindow();
    // A list's line picked by the user: a new line by mouse or keyboard, or the chosen line clicked again.
    void connectLinePick(QAbstractItemView& list, std::function<void(int)> pick);
    void showFocus();

    std::unique_ptr<Ui::TForm22> ui_;
    ProgramServices services_;
    kit::Guard guard_;
    ScheduleEditor editor_;
    std::unique_ptr<TimingListModel> timingList_;
    TForm2* card_ = nullptr;
    AppLifetime::Handle settleAtEnd_;
    // The controls are being set from the editor's state: their signals are no user's picks.
    bool showing_ = false;
    // The second size: the radio items' own size.
    int secondPoints_ = 8;
    EditorState::Focus focusShown_ = EditorState::Focus::Unchanged;
    QStringList dayLinesShown_;
    int dayListFills_ = 0;
};

}  // namespace orvana
