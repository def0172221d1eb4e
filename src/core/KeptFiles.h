#pragma once

#include <QString>

namespace orvana {

// Before the program leaves out, replaces or rebuilds what a damaged file held, it keeps the file as it
// was in the private folder, named "Kept_<yyyyMMdd-HHmmss>_<the file's name>" after the moment (a
// day-count date-time) it was kept; a second copy within the same second gets "-2", "-3", ... after the
// time. Returns the stored path of the copy; a copy that cannot be made throws FileError, so nothing
// is changed before the file is safe.
QString keepAside(const QString& storedPath, double now);

// The same, for a file known under `originalPath` whose bytes lie in `copyPath` (a working copy).
QString keepAsideFrom(const QString& copyPath, const QString& originalPath, double now);

}  // namespace orvana
