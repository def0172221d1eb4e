#pragma once

#include <QSize>
#include <functional>

class QWidget;

namespace orvana {

// Line edits that the program fills show their text from its first character. A text set from code
// leaves the cursor at its end, and a text wider than its field then shows only its tail (the date
// "12 Dec 2026" reads "2 Dec 2026", a long surname its last letters). A field the user is typing in, the
// one with the keyboard focus, keeps the cursor where the user puts it.
void showFieldsFromStart(QWidget& form);

// Gives the window the outer size `outer`, its frame included, as a size meant for the whole window on
// the desktop is. The frame is known once the window is shown, so the size is set again then; `placed`
// runs after each setting (to centre the window anew).
void fitOuterSize(QWidget& window, QSize outer, const std::function<void()>& placed);

}  // namespace orvana
