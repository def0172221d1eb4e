#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/ProgramServices.h"
#include "core/Seams.h"

class QAbstractButton;
class QAbstractItemView;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

// What every window of the program shares: the error guard of its handlers and timers, its place and
// colour, its captions from the message catalogue, its point sizes and the smaller design scale.
namespace orvana::kit {

// ---------------------------------------------------------------------------------------------------------
// The error guard

// Every event handler and timer slot of a window runs inside one guard, set at its connection: a failed
// file operation abandons the handler, its error is shown in the error box and the window's buttons
// return to their idle state. Nothing escapes into the event loop.
class Guard {
public:
    // The error boxes speak `language`, the language the windows' captions are in.
    Guard(Dialogs& dialogs, int language);
    // A window's guard: its boxes and the program's language.
    explicit Guard(const ProgramServices& services);

    // What brings the window's buttons back after an error (none by default).
    void setRestore(std::function<void()> restoreButtons);
    // While this holds when a handler starts (the main window's Play loop runs, say), its error is shown
    // in a box that does not block and the buttons are left to the work under way.
    void setQuietWhile(std::function<bool()> quiet);

    // Runs `op` inside the guard.
    void run(const std::function<void()>& op) const noexcept;

    // The handler of a button's click.
    void onClicked(QAbstractButton* button, std::function<void()> handler) const;
    // The handler of any signal of `sender` (its arguments are not passed on).
    template <typename Sender, typename Signal>
    void connect(Sender* sender, Signal signal, QObject* context, std::function<void()> handler) const {
        QObject::connect(sender, signal, context, [state = state_, handler = std::move(handler)](auto&&...) {
            runIn(*state, handler);
        });
    }
    // A timer of the event pump whose slot runs inside the guard.
    std::unique_ptr<PumpTimer> timer(EventPump& pump, std::function<void()> handler) const;

private:
    struct State {
        Dialogs* dialogs = nullptr;
        int language = 0;
        std::function<void()> restore;
        std::function<bool()> quiet;
    };
    static void runIn(const State& state, const std::function<void()>& op) noexcept;
    // Shared with the connections, which may outlive the guard while their window is torn down.
    std::shared_ptr<State> state_;
};

// ---------------------------------------------------------------------------------------------------------
// Place and colour

// Centres the window on the desktop's free area, by its outer frame. A window not yet shown is centred
// again when it is first shown and the window system has given it its frame.
void centreOnDesktop(QWidget& window);

// Shows the window (when hidden), puts it above the program's other windows and gives it the focus.
void showInFront(QWidget& window);

// The navy of the dark colour scheme (DarkColor.dat), the same in every window.
inline const QColor kNavy(0, 0, 128);
// Navy in the dark colour scheme, otherwise `usual`.
QColor navyWhenDark(bool dark, const QColor& usual);
// WCAG's least contrast for large text, the bar every caption keeps against its background.
inline constexpr double kReadableContrast = 3.0;
// The contrast ratio of two colours (1 to 21), as WCAG defines it.
double contrast(const QColor& a, const QColor& b);
// The design's colour of a caption when it keeps kReadableContrast to `background`, otherwise the
// nearest colour that does: the design's mixed with white or black, whichever needs less of it, so the
// caption keeps its hue (the overwrite box's purple turns lavender on the blue window).
QColor readableOn(const QColor& design, const QColor& background);
// Sets the caption colour of the named controls to readableOn(design, background).
void setCaptionColour(QWidget& window, std::span<const char* const> controls, const QColor& design,
                      const QColor& background);

// The background of a window or a control.
void setBackground(QWidget& widget, const QColor& colour);

// Line edits that the program fills show their text from its first character. A text set from code
// leaves the cursor at its end, and a text wider than its field then shows only its tail (the date
// "12 Dec 2026" reads "2 Dec 2026", a long surname its last letters). A field the user is typing in, the
// one with the keyboard focus, keeps the cursor where the user puts it.
void showFieldsFromStart(QWidget& window);

// ---------------------------------------------------------------------------------------------------------
// Captions and point sizes

// A control (by objectName) and the catalogue message that is its caption. The window's own objectName
// stands for its title; a group box or radio group takes the message as its title.
struct Caption {
    const char* control;
    int message;
};

// Sets the captions in `language` (a language outside 0..4 gives "?????????", as everywhere). Returns
// the controls the window does not have; a window's table names only its own controls.
QStringList setCaptions(QWidget& window, std::span<const Caption> captions, int language);
// The caption of one control, by its kind: a button's or label's text, a group's title, an edit
// field's text, a window's title.
void setCaption(QWidget& control, const QString& text);

// Sets the point size of the named controls. A size set here is the control's own: the design scale
// leaves it as it is, as the system's windows set their sizes after scaling. Returns the controls the
// window does not have.
QStringList setPointSizes(QWidget& window, std::span<const char* const> controls, int points);

// ---------------------------------------------------------------------------------------------------------
// The design scale

// The windows are designed at 96 pixels per inch.
inline constexpr int kDesignPixelsPerInch = 96;
// The smaller windows of ScaleWindows.dat: most windows at 75, the settings window at 85.
inline constexpr int kSmallPixelsPerInch = 75;
inline constexpr int kSettingsPixelsPerInch = 85;

// A value of the design scaled to `pixelsPerInch`, rounded to the nearest whole number.
int scaled(int designValue, int pixelsPerInch);

// Shows the window as designed for `pixelsPerInch` instead of 96: every control's place and size and
// every font (except point sizes set with setPointSizes) are scaled from the design, and the window
// takes the outer size `outerSize` (frame included) or else its designed client size scaled. Then it
// is centred on the desktop. Each application starts from the design, so a window scaled again (opened
// a second time) does not shrink further, and 96 brings the design back.
void applyDesignScale(QWidget& window, int pixelsPerInch, std::optional<QSize> outerSize = std::nullopt);

// Gives the window this outer size, frame included. Until the window system has framed the window its
// frame is not known: the size is then set again once it is.
void setOuterSize(QWidget& window, const QSize& outerSize);

// A caption too wide for its control at `points` is drawn smaller, a point at a time, down to
// kSmallestFittedPoints: long translations, long system date formats and the smaller windows' fixed sizes
// would otherwise be cut. A radio item's indicator and a button's margins count.
inline constexpr int kSmallestFittedPoints = 6;
void fitCaption(QAbstractButton& button, int points);
// The width a button's caption needs with `font`: a push button's margins, a check box's or radio
// item's indicator.
int captionWidth(const QAbstractButton& button, const QFont& font);
// A label's caption likewise, in the label's width.
void fitLabel(QLabel& label, int points);
// Every push button of the window, each at its own point size.
void fitButtonCaptions(QWidget& window);
// A group's title, likewise; its items keep their own size.
void fitTitle(QGroupBox& group, int points);

// ---------------------------------------------------------------------------------------------------------
// Whole lines

// The height a line of text in `font` needs so that the marks above accented capitals (Ř, Ž, Á) and the
// descenders (g, j, y) are drawn whole, with a pixel free above and below. Tahoma's carons on capitals
// reach above the font's ascent, so a line only as tall as the font's height cuts them off ("Řezníček"
// reads "Rezníček"), and in the smaller windows a line's top and bottom go both.
int wholeLineHeight(const QFont& font);

// The height of the ink of accented capitals and descenders in `font`, with a pixel free above and
// below: what a row that places its text by the ink (inkBaseline) needs.
int inkLineHeight(const QFont& font);
// The baseline that puts that ink in the middle of the row from `top`, `height` pixels tall.
int inkBaseline(const QFont& font, int top, int height);

// Every one-line field of the window shows its text whole at its own point size: the ink of accented
// capitals and descenders sits in the middle of the room inside the frame, a pixel clear of it. A field
// of the design's 21 pixels holds only 19 inside its frame, and 12-point carons reach 4 pixels above the
// font's ascent ("Řezníček" read "Rezníček"). A field too low for its ink grows about its middle into
// the free room beside it, leaving a pixel to its neighbours; one still too low drops its frame. Run it
// after the window's scale and point sizes are set, and again whenever they change.
void showWholeFieldLines(QWidget& window);
// The same for one field.
void showWholeFieldLine(QLineEdit& field);

// Every list of the window shows its lines whole: each row as tall as wholeLineHeight needs,
// no line shortened with "…", and the horizontal scroll bar reaches the end of the longest line. A list
// of uniform rows (the editor's timing list of up to 30,000 lines) takes its width from its longest
// line. The rows follow the list's font when the design scale changes it.
void showWholeLines(QWidget& window);
// The same for one list.
void showWholeLines(QAbstractItemView& list);
// Sets the text of a memo with its lines whole: each line gets the room above and below that its
// accents and descenders need. A line the user adds takes the same room.
void setMemoText(QTextEdit& memo, const QString& text);

}  // namespace orvana::kit
