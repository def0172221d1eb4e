#pragma once

#include "core/AppLifetime.h"
#include "core/DayTime.h"
#include "core/ProgramValues.h"
#include "core/Seams.h"

namespace orvana {

// The seams the windows and their logic work through, and the values they share: the program builds the
// real ones, tests their stand-ins.
struct ProgramServices {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    Launcher* launcher = nullptr;
    RandomSource* random = nullptr;
    EventPump* pump = nullptr;
    DateTimeFormat format = DateTimeFormat::fromSystem();
    // Ending the program, from whichever window.
    AppLifetime* lifetime = nullptr;
    // The values read once at start; one object for every window, so a change the settings window saves
    // reaches the windows prepared after it.
    ProgramValues* values = nullptr;
};

}  // namespace orvana
