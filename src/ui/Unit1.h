#pragma once

#include <QWidget>
#include <memory>

#include "FormKit.h"
#include "core/ProgramServices.h"
#include "mainwindow/StationNumberChoice.h"

namespace Ui {
class TForm1;
}

namespace orvana {

class Station;

// The station chooser of a secondary station without a number: one of "1" to "9" is chosen, stored
// in TTNrPC.dat, and the program starts again as that station.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(const ProgramServices& services, const Station& station, QWidget* parent = nullptr);
    ~TForm1() override;

    // The number of the selected item, 1..9.
    int selectedNumber() const;

private:
    void SaveClick();

    std::unique_ptr<Ui::TForm1> ui_;
    const Station& station_;
    StationNumberChoice choice_;
    kit::Guard guard_;
};

}  // namespace orvana
