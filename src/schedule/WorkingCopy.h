#pragma once

#include <QString>

namespace orvana {

// Copies a schedule file to the working copy C:\ZivUrIzo9\TTimingX.dat (stored paths, overwriting).
// The working copy is this station's private scratch file, read once and deleted at once, so it is
// written plainly rather than flushed to disk and renamed as a lasting file is; a link standing at its
// name is replaced by the copy, never followed. A copy that fails part way throws FileError; the taker
// of the copy then never trusts what was left, and deletes it first the next time.
void copyToWorkingCopy(const QString& from, const QString& workingCopy);

}  // namespace orvana
