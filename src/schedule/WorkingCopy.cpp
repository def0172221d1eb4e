/*
 * Makes the working copy by passing both paths, unchanged, to copyToScratchFile.
 */
#include "schedule/WorkingCopy.h"

#include "core/ScheduleFile.h"

namespace orvana {

void copyToWorkingCopy(const QString& from, const QString& workingCopy) {
    copyToScratchFile(from, workingCopy);
}

}  // namespace orvana
