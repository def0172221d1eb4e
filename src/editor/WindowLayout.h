#pragma once

namespace orvana::editor {

// The editor window's outer size on the smaller windows (ScaleWindows.dat): 530 high and 1.63 times as
// wide, cut to a whole number.
inline constexpr int kScaledHeight = 530;
inline constexpr int kScaledWidth = 863;

// What the day column must keep clear of and hold: the width of the client's column, and the width the
// day choice needs for its longest item at the smallest size its items are drawn in.
struct DayColumn {
    int clientWidth = 0;
    int neededWidth = 0;
};

// Where the resize rule puts the editor's movable controls for the window's outer width W; their tops,
// widths and heights keep their design values, but for the day choice's width.
struct WindowLayout {
    // ClearKlient, the client's date of birth, telephone and e-mail with their labels, "@", the count
    // with its label, the PC/Cloud switch, Upravit and the three delete buttons: 0.33 W.
    int clientLeft = 0;
    // DnyzobrazPopis and the day choice DnyPozadd: 0.44 W, or further left when the day choice would
    // cut its weekdays there (the Russian ones in the smaller window).
    int daysLeft = 0;
    // The day choice reaches to the day list, a gap short.
    int daysWidth = 0;
    // The day list Seznamprehled: 0.58 W.
    int dayListLeft = 0;
    // Zapsat, TKazdyden and DelkaDokud: W less the width of TKazdyden less 30.
    int choicesLeft = 0;
};
WindowLayout windowLayout(int outerWidth, int tkazdydenWidth, const DayColumn& days = {});

}  // namespace orvana::editor
