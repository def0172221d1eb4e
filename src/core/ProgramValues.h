#pragma once

#include "core/Settings.h"

namespace orvana {

// What every window and its logic share of the workstation's settings, read once as the program starts
// and handed down with the seams. Each window keeps the language and the look it was prepared with; a
// language chosen anew starts the program again. The settings window's save is the one place that changes
// a value while the program runs (dark colour, smaller windows, font size, slow workstation), and it
// changes it here, so the windows prepared after the save take the new value as they took it from its
// file before. A damaged value reads as its default and keeps its mark for the main window to report.
struct ProgramValues {
    // dLangv.dat: 0 (Czech) when missing; the error boxes speak it too.
    SettingValue language{Settings::kLanguage.fallback, false};
    // datFontScale.dat and ScaleWindows.dat: the text size and the second size.
    Settings::FontSizes fontSizes;
    // DarkColor.dat: navy windows.
    bool darkColor = false;
    // ScaleWindows.dat: the smaller windows.
    bool smallerWindows = false;
    // Slowpc.dat: every short wait takes its slower length.
    bool slowWorkstation = false;
    // Slower1.dat: the poll pause in ms.
    SettingValue slower1{Settings::kSlower1.fallback.toInt(), false};
    // Slower2.dat: the poll pause on a slow workstation in ms, as the main window's start-up reads it
    // and as it is once the editor window exists; only the default differs (300 and 200).
    SettingValue slower2AtStartUp{Settings::kSlower2.fallback.toInt(), false};
    SettingValue slower2OnceTheEditorExists{Settings::kSlower2OnceTheEditorExists, false};
    Settings::Stage stage = Settings::Stage::StartUp;

    // The values as their files hold them now.
    static ProgramValues read();

    // The editor window is created right after the main window and reads the Slower files anew: from
    // then on a missing Slower2.dat gives the editor's shorter wait.
    void editorWindowCreated() { stage = Settings::Stage::EditorCreated; }

    int Slower1() const { return slower1.value; }
    int Slower2() const {
        return stage == Settings::Stage::StartUp ? slower2AtStartUp.value : slower2OnceTheEditorExists.value;
    }

    // The main window's CasovacSleep, and every wait for a file: 100 ms, 400 ms on a slow workstation.
    int shortPauseMs() const { return slowWorkstation ? 400 : 100; }
    // The poll pause CekaniNaTimgTl, and the TimerSouborAll of the main window, the editor and the card.
    int pollPauseMs() const { return slowWorkstation ? Slower2() : Slower1(); }
    // The settings window's own short wait keeps its length on every workstation.
    static constexpr int kSettingsWindowPauseMs = 200;

    // The settings window has stored the font size and the look switches: the values follow the files.
    void takeSavedLook(int fontScale, bool dark, bool smaller, bool slow);
};

}  // namespace orvana
