#include "schedule/StationFile.h"

#include "core/FileError.h"
#include "core/FileWait.h"
#include "core/KeptFiles.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "schedule/Timings.h"
#include "schedule/WorkingCopy.h"

namespace orvana {

namespace {

QString workingCopyPath() { return files::privatePath(files::kWorkingCopy); }

}  // namespace

StationFile::StationFile(const Clock& clock, StationFileHost& host) : clock_(clock), host_(host) {}

void StationFile::show(const QString& text) {
    if (!text.isEmpty()) host_.showMessage(text);
}

// The fixed text stays as it is; the file and the platform's reason follow it on a line of their own.
void StationFile::showWithReason(const QString& text) {
    if (text.isEmpty()) return;
    host_.showMessage(lastFailure_.isEmpty() ? text : text + QLatin1Char('\n') + lastFailure_);
}

StationRead StationFile::ReadStationFile(const QString& path, const StationFileTexts& texts,
                                         ScheduleTable& table, bool keepDamaged,
                                         const std::function<void()>& afterCopy) {
    StationRead read;
    // A file that is not there at all cannot be copied: the same as a copy that never appears.
    lastFailure_.clear();
    if (!fileExists(path) || !takeWorkingCopy(path)) {
        showWithReason(texts.notCopied);
        return read;
    }
    if (afterCopy) afterCopy();
    read.leftOut = readWorkingCopy(path, table, keepDamaged);
    read.copied = true;
    return read;
}

StationReplaced StationFile::ReplaceStationFile(const QString& path, const StationFileTexts& texts,
                                                const ScheduleTable& table, const StationReplace& how) {
    lastFailure_.clear();
    const bool replaced = how.unchanged || replaceWithRetries(path, table);
    if (!replaced) showWithReason(texts.stillThere);
    if (how.afterReplace) how.afterReplace();
    if (!replaced) {
        // Left as it was: nothing of the change is stored, and the next refresh works on the old file.
        if (!how.overwriteWhenStuck) return StationReplaced::LeftAsItWas;
        overwriteScheduleFile(path, table);
    }
    if (!waitUntilWritten(path)) {
        show(texts.notWritten);
        return StationReplaced::NotSeen;
    }
    return StationReplaced::Written;
}

// The working copy: an old copy goes, then the file is copied until the copy is there. A copy that
// fails (the file is being rewritten by its station, or cannot be read) is tried again after a pause.
bool StationFile::takeWorkingCopy(const QString& from) {
    const QString copy = workingCopyPath();
    deleteFile(copy);
    for (int pauses = 0;; ++pauses) {
        bool copied = false;
        try {
            copyToWorkingCopy(from, copy);
            copied = true;
        } catch (const FileError& error) {
            // An undeletable old copy is never taken for this file's: only a copy made now counts.
            lastFailure_ = error.text();
        }
        if (copied && fileExists(copy)) return true;
        if (pauses == kFileWaitPauses) return false;
        host_.casovacSleep();
    }
}

// A copy damaged as a whole (short, an impossible count) is reported under the name of the file it was
// taken from. Unusable entries are left out and reported; with `keepDamaged` the file as it was is kept
// first, since what is read here is written back.
bool StationFile::readWorkingCopy(const QString& from, ScheduleTable& into, bool keepDamaged) {
    const QString copy = workingCopyPath();
    bool anyLeftOut = false;
    try {
        readScheduleFile(copy, into);
    } catch (const FileError& error) {
        deleteFile(copy);
        throw FileError(from, error.reason());
    }
    try {
        const QList<int> leftOut = leaveOutUnusable(into);
        anyLeftOut = !leftOut.isEmpty();
        if (anyLeftOut) reportLeftOut(from, leftOut, keepDamaged ? copy : QString());
    } catch (...) {
        deleteFile(copy);
        throw;
    }
    deleteFile(copy);
    return anyLeftOut;
}

void StationFile::readServable(const QString& path, ScheduleTable& into) {
    readScheduleFile(path, into);
    const QList<int> leftOut = leaveOutUnusable(into);
    if (!leftOut.isEmpty()) reportLeftOut(path, leftOut, QString());
}

// Reported once per file and set of slots; the copy of the file as it was is made before the report,
// and only the first time, so the file is kept once however often it is met.
void StationFile::reportLeftOut(const QString& file, const QList<int>& leftOut, const QString& keepFrom) {
    QString key = file;
    for (const int slot : leftOut) key += QLatin1Char(' ') + QString::number(slot);
    if (!reported_.first(key)) return;
    const QString kept = keepFrom.isEmpty() ? QString() : keepAsideFrom(keepFrom, file, clock_.now());
    host_.showMessage(damage::unusableEntriesText(file, leftOut, kept, language));
}

// Each attempt tries the rename over the file and then, where that is refused, the deletion and a new
// write.
bool StationFile::replaceWithRetries(const QString& path, const ScheduleTable& table) {
    for (int attempt = 1; attempt <= kDeleteAttempts; ++attempt) {
        if (attempt > 1) host_.casovacSleep();
        if (replaceScheduleFile(path, table) != Replacement::RenameRefused) return true;
        QString reason;
        if (deleteFile(path, &reason)) {
            writeScheduleFile(path, table);
            return true;
        }
        lastFailure_ = path + QLatin1Char('\n') + reason;
    }
    return false;
}

void StationFile::replaceAndWait(const QString& path, const ScheduleTable& table,
                                 const QString& cannotReplace) {
    lastFailure_.clear();
    if (!replaceWithRetries(path, table)) {
        showWithReason(cannotReplace);
        overwriteScheduleFile(path, table);
    }
    if (!waitUntilWritten(path)) throw FileError(path, QStringLiteral("the written file did not appear"));
}

bool StationFile::waitUntilWritten(const QString& path) {
    return waitUntilExists(path, kFileWaitPauses, [this] { host_.casovacSleep(); });
}

}  // namespace orvana
