#include "schedule/MaintenanceChain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FileError.h"
#include "core/KeptFiles.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"
#include "schedule/DamageReports.h"
#include "schedule/ScheduleOrder.h"
#include "schedule/Timings.h"
#include "schedule/WorkingCopy.h"

namespace orvana {

namespace {

constexpr int kOutOfMemoryMessage = 2045;

// The system's own error texts and diagnostic checkpoints; they are never translated.
const QString kErrorKontrola1 = QStringLiteral("Error KontrolaNekonvert 1");
const QString kErrorKontrola2 = QStringLiteral("Error KontrolaNekonvert 2");
const QString kErrorKontrola3 = QStringLiteral("Error KontrolaNekonvert 3");
const QString kErrorSynchr1 = QStringLiteral("Error SynchronCLoud 1");
const QString kErrorSynchr2 = QStringLiteral("Error SynchronCLoud 2");
const QString kErrorSynchr3 = QStringLiteral("Error SynchronCLoud 3");
const QString kErrorSum1 = QStringLiteral("Error SUM 1");
const QString kErrorSum2 = QStringLiteral("Error SUM 2");

const QString kKon5 = QStringLiteral("Kon5 KontrolaNekonver 1");
const QString kKon6 = QStringLiteral("Kon6 KontrolaNekonver 2");
const QString kKon7 = QStringLiteral("Kon7 SynchronCLoud 1");
const QString kKon8 = QStringLiteral("Kon8 SynchronCLoud 2");
const QString kKon9 = QStringLiteral("Kon9 SynchronCLoud 3");
const QString kKon10a = QStringLiteral("Kon10 Konverze 1");
const QString kKon10b = QStringLiteral("Kon10 Konverze 2");
const QString kKon11 = QStringLiteral("Kon11 Konverze 2");

QString workingCopyPath() { return files::privatePath(files::kWorkingCopy); }
QString mergedPath() { return files::privatePath(files::kMergedTimings); }

// Marks a chain as under way for as long as the guard lives, also when a link throws.
class RunningMark {
public:
    explicit RunningMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningMark() { flag_ = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    bool& flag_;
};

// Copies the entries of slots 1..count that `keep` accepts to the same slots of a cleared output, then
// sorts the output latest first; dropped slots stay empty and sort last, so the kept ones fill 1..kept.
template <typename Keep>
void keepSorted(const ScheduleTable& in, ScheduleTable& out, Keep keep) {
    out.zero();
    const int c = in.count();
    int kept = 0;
    for (int i = 1; i <= c; ++i) {
        if (keep(in[i])) {
            out[i] = in[i];
            ++kept;
        }
    }
    sortLatestFirst(out, c);
    out.setCount(kept);
}

}  // namespace

MaintenanceChain::MaintenanceChain(const Clock& clock, ChainHost& host) : clock_(clock), host_(host) {}

void MaintenanceChain::run() {
    if (running_) return;
    RunningMark mark(running_);
    stopped_ = false;
    haveOldSchedule_ = false;
    mergedInOutput_ = false;
    KontrolaNekovert();
    if (!stopped_) SynchrCloud();
    if (!stopped_) Konverze();
}

QString MaintenanceChain::ownEnteredTimings() const {
    return files::enteredTimings(settings.timingFolder, settings.station);
}

QString MaintenanceChain::ownSchedule() const { return files::stationSchedule(settings.station); }

int MaintenanceChain::ownStationNumber() const {
    bool ok = false;
    const int number = settings.station.toInt(&ok);
    return ok ? number : -1;
}

// --- File procedures ---

// The working copy: an old copy goes, then the file is copied until the copy is there. A copy that
// fails (the file is being rewritten by its station, or cannot be read) is tried again after a pause.
bool MaintenanceChain::takeWorkingCopy(const QString& from) {
    const QString copy = workingCopyPath();
    deleteFile(copy);
    for (int pauses = 0;; ++pauses) {
        bool copied = false;
        try {
            copyToWorkingCopy(from, copy);
            copied = true;
        } catch (const FileError&) {
            // An undeletable old copy is never taken for this file's: only a copy made now counts.
        }
        if (copied && fileExists(copy)) return true;
        if (pauses == kWaitPauses) return false;
        host_.casovacSleep();
    }
}

// Reads the working copy of `from` and deletes it. A copy damaged as a whole (short, an impossible
// count) is reported under the name of the file it was taken from. Unusable entries are left out and
// reported; with `keepDamaged` the file as it was is kept first, since what is read here is written back.
// Returns whether anything was left out.
bool MaintenanceChain::readWorkingCopy(const QString& from, ScheduleTable& into, bool keepDamaged) {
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

// The chain's own files in the private folder: an unusable entry is left out like any other.
void MaintenanceChain::readServable(const QString& path, ScheduleTable& into) {
    readScheduleFile(path, into);
    const QList<int> leftOut = leaveOutUnusable(into);
    if (!leftOut.isEmpty()) reportLeftOut(path, leftOut, QString());
}

// Reported once per file and set of slots; the copy of the file as it was is made before the report,
// and only the first time, so the file is kept once however often a refresh meets it.
void MaintenanceChain::reportLeftOut(const QString& file, const QList<int>& leftOut,
                                     const QString& keepFrom) {
    QString key = file;
    for (const int slot : leftOut) key += QLatin1Char(' ') + QString::number(slot);
    if (!reported_.first(key)) return;
    const QString kept = keepFrom.isEmpty() ? QString() : keepAsideFrom(keepFrom, file, clock_.now());
    host_.showMessage(damage::unusableEntriesText(file, leftOut, kept, settings.language));
}

// Puts the table in place of the file without a moment in which the file is missing; a file that
// already holds it is left untouched. Where the rename over the file is refused (a network share, or a
// reader holding the file open), the older way is taken: the file is deleted and written anew. Each of
// at most kDeleteAttempts attempts, after a pause from the second on, tries the one and then the other.
// False when the file was still there, unreplaced, after all of them.
bool MaintenanceChain::replaceWithRetries(const QString& path, const ScheduleTable& table) {
    for (int attempt = 1; attempt <= kDeleteAttempts; ++attempt) {
        if (attempt > 1) host_.casovacSleep();
        if (replaceScheduleFile(path, table) != Replacement::RenameRefused) return true;
        if (deleteFile(path)) {
            writeScheduleFile(path, table);
            return true;
        }
    }
    return false;
}

// For the files whose replacement has no error text of its own, or only one for a file that stayed: a
// file that could be neither replaced nor deleted is overwritten in place, and a written file that never
// appears is a failed file operation.
void MaintenanceChain::replaceAndWait(const QString& path, const ScheduleTable& table,
                                      const QString& cannotReplace) {
    if (!replaceWithRetries(path, table)) {
        if (!cannotReplace.isEmpty()) host_.showMessage(cannotReplace);
        overwriteScheduleFile(path, table);
    }
    if (!waitUntilExists(path, kWaitPauses, [this] { host_.casovacSleep(); }))
        throw FileError(path, QStringLiteral("the written file did not appear"));
}

void MaintenanceChain::checkpoint(const QString& text) {
    if (fileExists(files::dataPath(files::kCKontrol))) host_.showMessage(text);
}

// --- KontrolaNekovert: prune and sort this station's entered timings ---

void MaintenanceChain::KontrolaNekovert() {
    const QString entered = ownEnteredTimings();
    const bool read = fileExists(entered);
    bool leftOut = false;
    if (read) {
        if (!takeWorkingCopy(entered)) {
            // Nothing was read, so nothing may be written back over the file.
            host_.showMessage(kErrorKontrola1);
            return;
        }
        checkpoint(kKon5);
        leftOut = readWorkingCopy(entered, table_, /*keepDamaged=*/true);
    } else {
        table_.zero();
    }

    const int c = table_.count();
    int count = c;
    // After an overflow nothing is removed, so the timings that did not fit are not lost.
    if (!PreplPamet) {
        const double now = clock_.now();
        for (int i = 1; i <= c; ++i) {
            if (timingEnd(table_[i]) <= now) {
                table_[i].clear();
                --count;
            }
        }
    }
    table_.setCount(count);
    // Nothing removed and nothing to move: the file holds already what it would be rewritten with, and is
    // not even read again to see that. Unusable entries left out on reading leave the file now.
    const bool unchanged = read && !leftOut && count == c && inLatestFirstOrder(table_, c) && plainFileExists(entered);
    sortLatestFirst(table_, c);

    // Replaced in place: a peer merging this station's timings meanwhile finds the old file or the new one.
    const bool replaced = unchanged || replaceWithRetries(entered, table_);
    if (!replaced) host_.showMessage(kErrorKontrola2);
    checkpoint(kKon6);
    if (!replaced) overwriteScheduleFile(entered, table_);
    if (!waitUntilExists(entered, kWaitPauses, [this] { host_.casovacSleep(); }))
        host_.showMessage(kErrorKontrola3);
}

// --- SynchrCloud: build the merged timing file ---

void MaintenanceChain::SynchrCloud() {
    // The merged file is not deleted first: it is replaced once, in its final form, by the filter below.
    checkpoint(kKon7);

    bool overflow = false;
    const QString entered = ownEnteredTimings();
    if (fileExists(entered)) {
        if (!takeWorkingCopy(entered)) {
            // Without this station's own timings the merged file would drop its runs: keep the old schedule.
            host_.showMessage(kErrorSynchr2);
            stopped_ = true;
            return;
        }
        checkpoint(kKon8);
        readWorkingCopy(entered, table_, /*keepDamaged=*/false);
    } else {
        table_.zero();
    }

    int e = table_.count();
    if (settings.cloud) mergeOtherStations(e, overflow);
    table_.setCount(e);
    if (settings.cloud) sortLatestFirst(table_, e);

    if (overflow) host_.showMessage(FATisk(kOutOfMemoryMessage, settings.language));
    // Seradit on the merged table as it stands: the file is written once, filtered and sorted.
    filterMergedTimings(kErrorSynchr1);
}

void MaintenanceChain::mergeOtherStations(int& e, bool& overflow) {
    const int own = ownStationNumber();
    // The timings each station file is checked against: those in the table before that file.
    TimingIndex index(table_);
    index.reserve(ScheduleTable::kSlots);
    for (int i = 1; i <= e; ++i) index.add(i);

    for (int p = 0; p <= 9 && !overflow; ++p) {
        if (p == own) continue;
        const QString path = files::enteredTimings(settings.timingFolder, QString::number(p));
        if (!fileExists(path)) continue;
        if (!takeWorkingCopy(path)) {
            host_.showMessage(kErrorSynchr3);
            continue;
        }
        checkpoint(kKon9);
        try {
            readWorkingCopy(path, other_, /*keepDamaged=*/false);
        } catch (const FileError& error) {
            // A peer's file is only ever read: its station mends it, this one goes on without it.
            if (reported_.first(error.path() + QLatin1Char(' ') + error.reason()))
                host_.showMessage(damage::message(damage::kDamagedPeerFile, settings.language, error.path()));
            continue;
        }

        const int before = e;
        const int n = other_.count();
        // Empty entries (a peer's gaps, its unused slots up to a count of 30000) are skipped: Seradit
        // would drop them, and meanwhile they would push later stations' timings out of the table.
        if (e == 0) {
            for (int j = 1; j <= n; ++j)
                if (other_[j].POZDAT > 0) table_[++e] = other_[j];
        } else {
            for (int j = 1; j <= n; ++j) {
                if (!(other_[j].POZDAT > 0) || index.contains(other_[j])) continue;
                if (e >= ScheduleTable::kSlots) {
                    overflow = true;
                    break;
                }
                table_[++e] = other_[j];
            }
        }
        for (int i = before + 1; i <= e; ++i) index.add(i);
    }
}

// --- Seradit: drop finished timings from the merged file and sort it ---

void MaintenanceChain::Seradit() {
    const QString merged = mergedPath();
    if (!fileExists(merged)) {
        host_.showMessage(kErrorSum1);
        stopped_ = true;
        return;
    }
    readServable(merged, table_);
    filterMergedTimings(QString());
}

// The merged timings in table_ without the finished ones, sorted, replace the merged file.
void MaintenanceChain::filterMergedTimings(const QString& cannotReplace) {
    const double reserve = host_.playRunning() ? kPlayReserve : 0.0;
    const double since = clock_.now() - reserve;
    keepSorted(table_, output_, [since](const KlientTiming& timing) {
        return timing.POZDAT > 0 && timingEnd(timing) > since;
    });
    replaceAndWait(mergedPath(), output_, cannotReplace);
    mergedInOutput_ = true;
}

// --- Konverze: expand the merged timings into the station schedule ---

void MaintenanceChain::Konverze() {
    const QString merged = mergedPath();
    if (!fileExists(merged)) {
        // The last good station schedule stays rather than being replaced by an empty one.
        host_.showMessage(kErrorSum2);
        stopped_ = true;
        return;
    }
    if (running_ && mergedInOutput_)
        std::swap(table_, output_);  // the merged timings this chain has just put in the file
    else
        readServable(merged, table_);
    mergedInOutput_ = false;
    checkpoint(kKon10a);

    output_.zero();
    PreplPamet = false;
    const int runs = expandTimings(table_, clock_.now(), output_, PreplPamet);
    output_.setCount(runs);
    if (PreplPamet) host_.showMessage(FATisk(kOutOfMemoryMessage, settings.language));

    rememberOutstandingRuns(ownSchedule());
    // SeraditKonvert on the runs as they stand: the station schedule is written once, in its final order.
    checkpoint(kKon10b);
    std::swap(table_, output_);
    orderStationSchedule();
    checkpoint(kKon11);
    host_.casovacSleep();
}

// --- SeraditKonvert: drop past runs, sort, and collapse runs at the same time ---

void MaintenanceChain::SeraditKonvert() {
    readServable(ownSchedule(), table_);
    orderStationSchedule();
}

// The runs in table_ without the past ones, sorted (and collapsed), replace the station schedule.
void MaintenanceChain::orderStationSchedule() {
    mergedInOutput_ = false;
    const double now = clock_.now();
    keepSorted(table_, output_, [now](const KlientTiming& run) { return run.POZDAT >= now; });
    if (haveOldSchedule_) {
        std::vector<KlientTiming> lost;
        keepOutstandingRuns(now, lost);
        // Handed back before the write: they are in no schedule written from here on.
        lostRuns_.insert(lostRuns_.end(), lost.begin(), lost.end());
    }
    const ScheduleTable& ordered = settings.prepisShodne ? collapseSameTimes() : output_;
    replaceAndWait(ownSchedule(), ordered, QString());
}

// The expansion makes no run whose step has passed, and the timing of a single run is pruned once its time
// has come. Rebuilt from the timings alone, the station schedule would lose every run that fell due without
// being performed (Play off, or the loop busy with another run), and the run of a step that has just
// passed but is stored up to 9 s later. So the schedule as it was is kept until SeraditKonvert.
void MaintenanceChain::rememberOutstandingRuns(const QString& schedule) {
    haveOldSchedule_ = false;
    if (!settings.performsRuns || !fileExists(schedule)) return;
    try {
        readScheduleFile(schedule, other_);
    } catch (const FileError&) {
        return;  // a damaged schedule names no run anyone could perform; the refresh rebuilds it
    }
    haveOldSchedule_ = true;
}

// Adds to the new schedule in output_ the runs of the old one that it lacks: one not yet due stays; a due
// one stays while it is at most kPlayReserve overdue, and whatever its age while the Play loop performs
// the schedule; any other goes to `lost`, unless start-up has logged it already.
void MaintenanceChain::keepOutstandingRuns(double now, std::vector<KlientTiming>& lost) {
    haveOldSchedule_ = false;
    // A run is stored at most this long after its step (0.0001 day, rounded to 0.00001 day).
    constexpr double kStepToRun = kRunShift + 0.00001;
    const double nearEnd = now + kStepToRun;
    // The new runs an old one not yet due may be: those stored within kStepToRun from now, at the end.
    std::vector<int> near;
    for (int j = output_.count(); j >= 1 && output_[j].POZDAT < nearEnd; --j) near.push_back(j);

    std::vector<KlientTiming> kept;
    const int oldCount = std::clamp(other_.count(), 0, ScheduleTable::kSlots);
    for (int i = oldCount; i >= 1; --i) {
        const KlientTiming& run = other_[i];
        if (!(run.POZDAT < nearEnd) || run.POZDAT <= 0 || !entryFault(run).isEmpty()) continue;
        if (run.POZDAT >= now) {
            const auto same = std::find_if(near.begin(), near.end(),
                                           [&](int j) { return j != 0 && sameTiming(output_[j], run); });
            if (same != near.end())
                *same = 0;  // in the new schedule already
            else
                kept.push_back(run);
        } else if (run.POZDAT <= settings.lostRunsLoggedUntil) {
            continue;
        } else if (settings.keepEveryDueRun || run.POZDAT >= now - kPlayReserve) {
            kept.push_back(run);
        } else {
            lost.push_back(run);
        }
    }
    if (kept.empty()) return;

    int count = output_.count();
    for (const KlientTiming& run : kept) {
        if (count < ScheduleTable::kSlots)
            output_[++count] = run;
        else
            lost.push_back(run);  // no slot left for it: it is logged rather than dropped
    }
    sortLatestFirst(output_, count);
    output_.setCount(count);
}

std::vector<KlientTiming> MaintenanceChain::takeLostRuns() {
    std::vector<KlientTiming> runs;
    runs.swap(lostRuns_);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const KlientTiming& a, const KlientTiming& b) { return a.POZDAT < b.POZDAT; });
    return runs;
}

// Runs closer than 0.001 day (86.4 s) to the next earlier run give way to it. The reference is the
// sorted schedule and never changes, so in a chain of close runs only the earliest remains.
const ScheduleTable& MaintenanceChain::collapseSameTimes() {
    const ScheduleTable& reference = output_;
    table_ = output_;
    const int c = reference.count();
    int count = c;
    for (int i = c - 1; i >= 1; --i) {
        if (std::trunc(std::fabs(reference[i].POZDAT - reference[i + 1].POZDAT) * 1000.0) == 0) {
            table_[i].clear();
            --count;
        }
    }
    if (c > 1) sortLatestFirst(table_, c);
    table_.setCount(count);
    return table_;
}

}  // namespace orvana
