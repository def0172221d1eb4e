#pragma once

#include <QWidget>

namespace Ui {
class TForm1;
}

namespace orvana {

class TForm21;

// The station chooser of a secondary station without a number: one of "1" to "9" is chosen, stored
// in TTNrPC.dat, and the program ends so that the next start works as that station.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TForm21* main, QWidget* parent = nullptr);
    ~TForm1() override;

    // The number of the selected item, 1..9.
    int selectedNumber() const;
    void SaveClick();

    Ui::TForm1* ui;

private:
    TForm21* main_;
};

}  // namespace orvana
