#pragma once

#include "core/AppLifetime.h"
#include "core/DayTime.h"
#include "core/Seams.h"

namespace orvana {

// The seams the windows and their logic work through: the program builds the real ones, tests their
// stand-ins.
struct RunnerServices {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    Launcher* launcher = nullptr;
    RandomSource* random = nullptr;
    EventPump* pump = nullptr;
    DateTimeFormat format = DateTimeFormat::fromSystem();
    // Ending the program, from whichever window.
    AppLifetime* lifetime = nullptr;
};

}  // namespace orvana
