/*
 * Each kept copy is named from the file name of the original's path and a second-resolution stamp
 * of `now`, then copied into the first name not yet taken.
 */
#include "core/KeptFiles.h"

#include "core/DayTime.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"

namespace orvana {

namespace {

QString fileNameOf(const QString& storedPath) {
    // Stored paths use backslashes; a path with none is already a bare name and is returned whole,
    // as "a.dat" stays "a.dat".
    const qsizetype cut = storedPath.lastIndexOf(QLatin1Char('\\'));
    return cut < 0 ? storedPath : storedPath.mid(cut + 1);
}

QString freeKeptPath(const QString& name, double now) {
    const QString stamp = fromDayCount(now).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Only n == 1 has no suffix; each later try adds "-n", so the second candidate is
    // "Kept_<stamp>-2_<name>".
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString kept =
            files::privatePath(QStringLiteral("Kept_") + stamp + suffix + QLatin1Char('_') + name);
        if (!fileExists(kept)) return kept;
    }
}

}  // namespace

QString keepAside(const QString& storedPath, double now) {
    return keepAsideFrom(storedPath, storedPath, now);
}

QString keepAsideFrom(const QString& copyPath, const QString& originalPath, double now) {
    // The name comes from `originalPath` while the bytes come from `copyPath`.
    const QString kept = freeKeptPath(fileNameOf(originalPath), now);
    copyFile(copyPath, kept);
    return kept;
}

}  // namespace orvana
