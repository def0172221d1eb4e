#pragma once

#include <QString>
#include <functional>

#include "core/ScheduleTable.h"

namespace orvana::startup {

// Start-up's reports of damaged schedule files: a message box of the main window.
using Report = std::function<void(const QString&)>;

// Converts an older-format file into the station's entered timings. Unusable entries are left out (and
// reported, the older-format file kept first); entered timings that the conversion replaces are kept
// first and reported. The older-format file is deleted only once the converted file has been written and
// reads back as written; otherwise it stays and is converted again at the next start. An older-format
// file damaged as a whole is not converted: it is moved aside to the private folder and reported.
// `table` is the caller's scratch table; `pause` its short pause while the written file appears.
void convertOlderFormat(const QString& oldFormat, const QString& entered, ScheduleTable& table, double now,
                        int language, const std::function<void()>& pause, const Report& report);

// Reads the station schedule for the lost-run pass. A schedule damaged as a whole is kept aside (when it
// can be read at all) and reported, and false is returned: there are no lost runs to log from it, and
// the refresh that follows rebuilds it from the timings. Unusable runs are left out and reported, the
// file kept first.
bool readScheduleForLostRuns(const QString& schedule, ScheduleTable& table, double now, int language,
                             const Report& report);

}  // namespace orvana::startup
