#pragma once

#include "core/AppLifetime.h"
#include "core/ProgramServices.h"
#include "support/Fixtures.h"

namespace orvana::test {

// The windows' seams as the tests script them: settable clock, virtual-time pump, scripted boxes,
// recorded "Open" actions, seeded random numbers, Czech date format, the program's lifetime, and the
// shared values, read from the settings files as they lie now (as the program reads them at its start).
inline ProgramServices scriptedServices(FakeClock& clock, ScriptedDialogs& dialogs,
                                        RecordingLauncher& launcher, SeededRandom& random, VirtualPump& pump,
                                        AppLifetime& lifetime, ProgramValues& values) {
    values = ProgramValues::read();
    ProgramServices s;
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.launcher = &launcher;
    s.random = &random;
    s.pump = &pump;
    s.format = DateTimeFormat::czech();
    s.lifetime = &lifetime;
    s.values = &values;
    return s;
}

}  // namespace orvana::test
