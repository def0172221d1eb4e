#pragma once

#include "core/AppLifetime.h"
#include "runner/RunnerServices.h"
#include "support/Fixtures.h"

namespace orvana::test {

// The windows' seams as the tests script them: settable clock, virtual-time pump, scripted boxes,
// recorded "Open" actions, seeded random numbers, Czech date format, and the program's lifetime.
inline RunnerServices scriptedServices(FakeClock& clock, ScriptedDialogs& dialogs,
                                       RecordingLauncher& launcher, SeededRandom& random, VirtualPump& pump,
                                       AppLifetime& lifetime) {
    RunnerServices s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.launcher = &launcher;
    s.random = &random;
    s.pump = &pump;
    s.format = DateTimeFormat::czech();
    s.lifetime = &lifetime;
    return s;
}

}  // namespace orvana::test
