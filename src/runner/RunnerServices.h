#pragma once

#include <functional>

#include "core/DayTime.h"
#include "core/Seams.h"

namespace orvana {

// The seams the main window works through: the program builds the real ones, tests their stand-ins.
struct RunnerServices {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    Launcher* launcher = nullptr;
    RandomSource* random = nullptr;
    EventPump* pump = nullptr;
    DateTimeFormat format = DateTimeFormat::fromSystem();
    // Ends the program (the real one quits the application; tests record it).
    std::function<void()> endProgram;
};

}  // namespace orvana
