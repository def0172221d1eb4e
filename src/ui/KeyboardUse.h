#pragma once

#include <QList>
#include <QStringList>
#include <span>

#include "FormKit.h"

class QAbstractButton;
class QPainter;
class QRect;
class QWidget;

// What every window shares for the user who works with the keyboard alone or hears the windows through a
// screen reader: a focus mark that stands out on every background, Return and Enter on buttons, Escape as
// the window's own close, a tab chain without read-only stops, and names for the controls.
namespace orvana::kit {

// A window made ready for the keyboard and for screen readers: the program's focus mark, Return and
// Enter press the focused push button, read-only fields are no stops of Tab (a click still selects their
// text), and the window reports itself as a window. Called once from the window's constructor, after
// its controls exist.
void prepareForKeyboard(QWidget& window);

// The program's focus mark, drawn by its style: a black and a white ring around the focused button,
// radio item, check box, scroll bar or list line, one of which stands out on any background the windows
// use (the window blue, navy, lime, yellow, the light greys). Installed once for the whole program.
void installFocusMark();
// The mark itself, for a control that draws its own face (a picture that acts as a button).
void drawFocusMark(QPainter& painter, const QRect& rect);

// Escape presses `close` (the window's own End or X) unless a control of the window took the key itself.
void closeByEscape(QWidget& window, QAbstractButton& close);

// The order of Tab through the window: the named controls in this order, each of a group of radio items
// by its items (Tab stops only at the chosen one, the arrows move within). Set again after a group's
// items change, as new items join the chain at its end. Returns the names the window does not have.
QStringList setTabChain(QWidget& window, std::span<const char* const> controls);

// Names for a screen reader: the catalogue message that names a control (by objectName) whose caption
// does not say what it is (a symbol button, a list, a group without a title, a field without a label).
QStringList setAccessibleNames(QWidget& window, std::span<const Caption> names, int language);

// A label and the field it names: the screen reader reads the label's caption as the field's name.
struct LabelFor {
    const char* label;
    const char* field;
};
QStringList tieLabels(QWidget& window, std::span<const LabelFor> labels);

}  // namespace orvana::kit
