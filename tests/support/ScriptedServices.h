#pragma once

#include "runner/RunnerServices.h"
#include "support/Fixtures.h"

namespace orvana::test {

// The main window's seams as the tests script them: settable clock, virtual-time pump, scripted boxes,
// recorded "Open" actions, seeded random numbers, Czech date format; ending the program is counted.
inline RunnerServices scriptedServices(FakeClock& clock, ScriptedDialogs& dialogs,
                                       RecordingLauncher& launcher, SeededRandom& random, VirtualPump& pump,
                                       int& ended) {
    RunnerServices s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.launcher = &launcher;
    s.random = &random;
    s.pump = &pump;
    s.format = DateTimeFormat::czech();
    s.endProgram = [&ended] { ++ended; };
    return s;
}

}  // namespace orvana::test
