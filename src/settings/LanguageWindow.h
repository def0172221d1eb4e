#pragma once

#include <array>

#include "core/ProgramValues.h"

namespace orvana {

// What the language window uses of the application. The application implements it; tests script it.
class LanguageHost {
public:
    virtual ~LanguageHost() = default;
    // The language window closes.
    virtual void closeWindow() = 0;
    // The new language is stored: the program ends as End ends it and, once it has ended cleanly and the
    // running marker RunOVXim.dat is removed, starts again in the new language. The caller does nothing
    // after asking.
    virtual void endAndRestart() = 0;
};

// The items of the radio group Language, the same in every language; the index is the language index.
inline constexpr std::array<const char16_t*, 5> kLanguageItems = {u"Česky", u"English", u"Deutsche",
                                                                  u"Svenska", u"Русский"};

// What the language window TForm9 shows, one member per control property, named after the control.
struct LanguageWindowState {
    // Language: the chosen item's index, -1 while none is chosen.
    int Language = -1;
    // The window and the radio group: navy (DarkColor.dat) or light blue (RGB 138, 197, 255).
    bool navyBackground = false;
};

// The language window's logic (TForm9 without its controls): the choice is stored in dLangv.dat and
// takes effect at the next start.
class LanguageWindow {
public:
    LanguageWindow(LanguageHost& host, const ProgramValues& values) : host_(host), values_(values) {}

    LanguageWindowState& state() { return state_; }
    const LanguageWindowState& state() const { return state_; }

    // Prepares the window each time it is shown: its colour, and no item chosen.
    void Nastav();
    // With no item chosen the window closes and nothing is stored. Otherwise the chosen index is written
    // to dLangv.dat and the program restarts in that language.
    void OK();
    // Closes the window; nothing is stored.
    void X();

private:
    LanguageHost& host_;
    const ProgramValues& values_;
    LanguageWindowState state_;
};

}  // namespace orvana
