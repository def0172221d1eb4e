#include "mainwindow/ScheduleAtStart.h"

#include <cstring>

#include "core/FileError.h"
#include "core/KeptFiles.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "mainwindow/Protocols.h"
#include "schedule/DamageReports.h"
#include "schedule/Timings.h"

namespace orvana::startup {

namespace {

// A file that a conversion would replace is kept first unless it holds nothing: an empty table, as
// start-up creates one, is no loss.
bool worthKeeping(const QString& path) {
    if (!fileExists(path)) return false;
    try {
        ScheduleTable held;
        readScheduleFile(path, held);
        return held.count() > 0;
    } catch (const FileError&) {
        return true;  // damaged: not this step's to judge, so not its to lose either
    }
}

bool readsBackAs(const QString& path, const ScheduleTable& written) {
    try {
        ScheduleTable back;
        readScheduleFile(path, back);
        return std::memcmp(back.data(), written.data(), static_cast<size_t>(ScheduleTable::kFileSize)) == 0;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void convertOlderFormat(const QString& oldFormat, const QString& entered, ScheduleTable& table, double now,
                        int language, const std::function<void()>& pause, const Report& report) {
    try {
        readOldScheduleFile(oldFormat, table);
    } catch (const FileError&) {
        // Moved aside, so the next start does not meet it again.
        const QString kept = keepAside(oldFormat, now);
        deleteFile(oldFormat);
        report(damage::message(damage::kDamagedOlderFormat, language, oldFormat, kept));
        return;
    }
    const QList<int> leftOut = leaveOutUnusable(table);
    const QString keptOld = leftOut.isEmpty() ? QString() : keepAside(oldFormat, now);
    const QString keptEntered = worthKeeping(entered) ? keepAside(entered, now) : QString();

    deleteFile(entered);
    writeScheduleFile(entered, table);
    protocols::waitForFile(entered, pause);
    const bool readBack = readsBackAs(entered, table);
    if (readBack) deleteFile(oldFormat);

    if (!leftOut.isEmpty()) report(damage::unusableEntriesText(oldFormat, leftOut, keptOld, language));
    if (!keptEntered.isEmpty())
        report(damage::message(damage::kReplacedByConversion, language, oldFormat, entered, keptEntered));
    if (!readBack) report(damage::message(damage::kConversionNotReadBack, language, entered, oldFormat));
}

bool readScheduleForLostRuns(const QString& schedule, ScheduleTable& table, double now, int language,
                             const Report& report) {
    try {
        readScheduleFile(schedule, table);
    } catch (const FileError&) {
        QString text = damage::message(damage::kDamagedStationSchedule, language, schedule);
        try {
            text += QLatin1Char('\n') + damage::keptAsText(keepAside(schedule, now), language);
        } catch (const FileError&) {
            // Not even readable as bytes: nothing of it can be kept, and the refresh replaces it.
        }
        report(text);
        return false;
    }
    const QList<int> leftOut = leaveOutUnusable(table);
    if (!leftOut.isEmpty())
        report(damage::unusableEntriesText(schedule, leftOut, keepAside(schedule, now), language));
    return true;
}

}  // namespace orvana::startup
