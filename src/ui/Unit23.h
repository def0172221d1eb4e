#pragma once

#include <QWidget>
#include <memory>

#include "FormKit.h"
#include "core/ProgramServices.h"
#include "mainwindow/RunLogViewer.h"

namespace Ui {
class TForm23;
}

namespace orvana {

// The run log viewer: the run log DataTiming.txt in file order or newest first, and opened with the
// desktop's program for it. The main window's ZabrazStare shows it and runs Nastav. Its buttons stand
// in a column at the right-hand edge; the log fills the rest of the window.
class TForm23 : public QWidget {
    Q_OBJECT
public:
    explicit TForm23(const ProgramServices& services, QWidget* parent = nullptr);
    ~TForm23() override;

    // Set-up: the window's scale, and the run log read anew and shown in file order.
    void Nastav();

    const RunLogViewer& logic() const { return logic_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLines();
    void placeControls();

    std::unique_ptr<Ui::TForm23> ui_;
    RunLogViewer logic_;
    kit::Guard guard_;
};

}  // namespace orvana
