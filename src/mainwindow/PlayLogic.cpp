#include "mainwindow/PlayLogic.h"

#include <cmath>

#include "core/SettingsFiles.h"
#include "l10n/Messages.h"

namespace orvana::play {

int runLength(int pom, RandomSource& random) {
    if (pom == 0) return 309 + random.random(150);
    // pom * 1.2, cut; pom is a whole number, so the product stays exact in 64 bits. The limits are
    // applied before the result is narrowed, so a damaged pom far out of range still gives a run of
    // 201..211 or 350..408 seconds.
    long long timec = static_cast<long long>(pom) * 6 / 5;
    if (timec < 200) timec = 201 + random.random(11);
    if (timec > 450) timec = 350 + random.random(59);
    return static_cast<int>(timec);
}

int stepIntervalMs(int timec) {
    return static_cast<int>(std::lround(static_cast<double>(timec) * 1000.0 / kDisplaySteps));
}

int stepPicture(int timercas) {
    if (timercas <= 1) return 12;
    if (timercas <= 17) return timercas + 11;
    if (timercas <= 27) return timercas - 17;
    return 11;
}

QString stripPicturePath(int k) {
    return files::kPictureFolder + files::kStripPictureStem + QString::number(k) + QStringLiteral(".png");
}

QString endMessage(int language) { return QStringLiteral("      ") + FATisk(kEndMessageNumber, language); }

}  // namespace orvana::play
