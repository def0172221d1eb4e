#include "editor/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace orvana::editor {

namespace {

// Free pixels between the day column and its neighbours on either side.
constexpr int kColumnGap = 4;

}  // namespace

WindowLayout windowLayout(int W, int tkazdydenWidth, const DayColumn& days) {
    WindowLayout l;
    l.clientLeft = static_cast<int>(std::lround(W * 0.33));
    l.daysLeft = static_cast<int>(std::lround(W * 0.44));
    l.dayListLeft = static_cast<int>(std::lround(W * 0.58));
    l.choicesLeft = W - tkazdydenWidth - 30;
    const int daysRight = l.dayListLeft - kColumnGap;
    // A day choice that needs more than the room up to the day list takes it from the free room after
    // the client's column, never closer to it than the gap.
    const int earliest = std::min(l.daysLeft, l.clientLeft + days.clientWidth + kColumnGap);
    l.daysLeft = std::max(earliest, std::min(l.daysLeft, daysRight - days.neededWidth));
    l.daysWidth = daysRight - l.daysLeft;
    return l;
}

}  // namespace orvana::editor
