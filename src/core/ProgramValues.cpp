/*
 * Fills the shared values from the settings files through Settings when the program starts. The
 * settings window's save later replaces the look values in place, so windows prepared after it see
 * them.
 */
#include "core/ProgramValues.h"

namespace orvana {

ProgramValues ProgramValues::read() {
    ProgramValues v;
    v.language = Settings::language();
    v.fontSizes = Settings::fontSizes();
    v.darkColor = Settings::on(Settings::kDarkColor);
    v.smallerWindows = Settings::on(Settings::kScaleWindows);
    v.slowWorkstation = Settings::on(Settings::kSlowpc);
    v.slower1 = Settings::slower1();
    v.slower2AtStartUp = Settings::slower2(Settings::Stage::StartUp);
    v.slower2OnceTheEditorExists = Settings::slower2(Settings::Stage::EditorCreated);
    return v;
}

void ProgramValues::takeSavedLook(int fontScale, bool dark, bool smaller, bool slow) {
    // The two-argument fontSizes marks the stored size as undamaged, so a damage mark read at
    // start is dropped once the user saves.
    fontSizes = Settings::fontSizes(fontScale, smaller);
    darkColor = dark;
    smallerWindows = smaller;
    slowWorkstation = slow;
}

}  // namespace orvana
