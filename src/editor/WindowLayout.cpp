#include "editor/WindowLayout.h"

#include <cmath>

namespace orvana::editor {

WindowLayout windowLayout(int W, int tkazdydenWidth) {
    WindowLayout l;
    l.clientLeft = static_cast<int>(std::lround(W * 0.33));
    l.daysLeft = static_cast<int>(std::lround(W * 0.44));
    l.dayListLeft = static_cast<int>(std::lround(W * 0.58));
    l.choicesLeft = W - tkazdydenWidth - 30;
    return l;
}

}  // namespace orvana::editor
