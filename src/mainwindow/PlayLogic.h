#pragma once

#include <QString>

#include "core/Seams.h"

namespace orvana::play {

// The run display steps 29 times over the run's length; steps 1..28 show their picture, step 29 ends it.
inline constexpr int kDisplaySteps = 29;
// Stop sets the step past the last one, so the next step ends the display at once.
inline constexpr int kStopStep = 30;
// How long the end message stays, in ms.
inline constexpr int kEndMessageMs = 3000;
// The neutral strip picture shown before and after a run.
inline constexpr int kNeutralPicture = 0;
// The first picture of a run, shown when the display starts.
inline constexpr int kFirstPicture = 12;
// Message 117, "Therapy is over.", follows six blanks in the end message.
inline constexpr int kEndMessageNumber = 117;

// The run length `timec` in seconds from the run's `pom`:
// pom 0 -> 309..458; otherwise pom * 1.2 cut, then below 200 -> 201..211, above 450 -> 350..408.
int runLength(int pom, RandomSource& random);

// The interval of the display's step timer: timec * 1000 / 29 ms, rounded to the nearest whole number.
int stepIntervalMs(int timec);

// The strip picture of display step `timercas`: 12, 13..28, 1..10, then 11 from step 28 on.
int stepPicture(int timercas);

// The stored path of strip picture k: C:\ZivUrIzo9\PicWovx\TherapyL<k>.png.
QString stripPicturePath(int k);

// The text of the end message: six blanks and message 117 in `language`.
QString endMessage(int language);

}  // namespace orvana::play
