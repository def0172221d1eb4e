#pragma once

namespace orvana::editor {

// The editor window's outer size on the smaller windows (ScaleWindows.dat): 530 high and 1.63 times as
// wide, cut to a whole number.
inline constexpr int kScaledHeight = 530;
inline constexpr int kScaledWidth = 863;

// Where the resize rule puts the editor's movable controls for the window's outer width W; their tops,
// widths and heights keep their design values.
struct WindowLayout {
    // ClearKlient, the client's date of birth, telephone and e-mail with their labels, "@", the count
    // with its label, the PC/Cloud switch, Upravit and the three delete buttons: 0.33 W.
    int clientLeft = 0;
    // DnyzobrazPopis and the day choice DnyPozadd: 0.44 W.
    int daysLeft = 0;
    // The day list Seznamprehled: 0.58 W.
    int dayListLeft = 0;
    // Zapsat, TKazdyden and DelkaDokud: W less the width of TKazdyden less 30.
    int choicesLeft = 0;
};
WindowLayout windowLayout(int outerWidth, int tkazdydenWidth);

}  // namespace orvana::editor
