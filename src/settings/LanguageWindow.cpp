#include "settings/LanguageWindow.h"

#include "core/Settings.h"

namespace orvana {

void LanguageWindow::Nastav() {
    state_.navyBackground = values_.darkColor;
    // A choice left from an earlier opening closed with X is no choice: only a language picked now is
    // stored.
    state_.Language = -1;
}

void LanguageWindow::OK() {
    if (state_.Language < 0 || state_.Language >= static_cast<int>(kLanguageItems.size())) {
        host_.closeWindow();
        return;
    }
    Settings::write(Settings::kLanguage, state_.Language);
    host_.endAndRestart();
}

void LanguageWindow::X() { host_.closeWindow(); }

}  // namespace orvana
