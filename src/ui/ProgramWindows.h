#pragma once

#include <QList>
#include <memory>

#include "core/ProgramServices.h"

class QWidget;

namespace orvana {

class TForm1;
class TForm2;
class TForm8;
class TForm9;
class TForm21;
class TForm22;
class TForm23;

// The program's windows, created in the program's order: the main window first (its creation runs the
// start-up sequence), then the others, each given the seams and what they need of the main window: its
// logic as their Station, and the window itself for the pauses. The program creates them once; the tests
// create the same set over their stand-in seams. Only the main window is shown at start.
class ProgramWindows {
public:
    explicit ProgramWindows(const ProgramServices& services);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TForm21& Form21() const { return *form21_; }
    TForm22& Form22() const { return *form22_; }
    TForm23& Form23() const { return *form23_; }
    TForm8& Form8() const { return *form8_; }
    TForm9& Form9() const { return *form9_; }
    TForm1& Form1() const { return *form1_; }
    TForm2& Form2() const { return *form2_; }

    // Every window, the main window first, in the order of creation.
    QList<QWidget*> all() const;

private:
    // Declared in the order of creation; the windows go in the opposite order.
    std::unique_ptr<TForm21> form21_;
    std::unique_ptr<TForm22> form22_;
    std::unique_ptr<TForm23> form23_;
    std::unique_ptr<TForm8> form8_;
    std::unique_ptr<TForm9> form9_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm1> form1_;
};

}  // namespace orvana
