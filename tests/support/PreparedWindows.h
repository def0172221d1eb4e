/*
 * Lists the program's windows by class name. Each window is paired with a function that takes it
 * from a ProgramWindows and first runs its caption set-up (Nastav, vyplnset, Language), so a test
 * can loop over every window alike.
 */
#pragma once

#include <QWidget>
#include <functional>

#include "ProgramWindows.h"
#include "Unit2.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit8.h"

namespace orvana::test {

// The program's windows, each made ready to be seen as the program shows it (its captions set).
struct WindowCase {
    const char* name;
    std::function<QWidget&(ProgramWindows&)> open;
};

// The TForm23 and TForm8 entries use the comma operator: the set-up call runs first, then the
// window is returned.
inline const WindowCase kWindows[] = {
    {"TForm21", [](ProgramWindows& w) -> QWidget& { return w.Form21(); }},
    {"TForm22",
     [](ProgramWindows& w) -> QWidget& {
         w.Form22().Nastav();
         return w.Form22();
     }},
    {"TForm23", [](ProgramWindows& w) -> QWidget& { return w.Form23().Nastav(), w.Form23(); }},
    {"TForm8", [](ProgramWindows& w) -> QWidget& { return w.Form8().vyplnset(), w.Form8(); }},
    {"TForm9", [](ProgramWindows& w) -> QWidget& { return w.Form9(); }},
    {"TForm2",
     [](ProgramWindows& w) -> QWidget& {
         w.Form2().Language();
         return w.Form2();
     }},
    {"TForm1", [](ProgramWindows& w) -> QWidget& { return w.Form1(); }},
};

}  // namespace orvana::test
