#include "schedule/MaintenanceChain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FileError.h"
#include "core/ScheduleFile.h"
#include "core/ScopedFlag.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"
#include "schedule/DamageReports.h"
#include "schedule/ScheduleOrder.h"
#include "schedule/Timings.h"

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

// What the links show when this station's or a peer's entered timings cannot be copied or replaced.
const StationFileTexts kKontrolaTexts{kErrorKontrola1, kErrorKontrola2, kErrorKontrola3};
const StationFileTexts kSynchrOwnTexts{kErrorSynchr2, QString(), QString()};
const StationFileTexts kSynchrPeerTexts{kErrorSynchr3, QString(), QString()};

const QString kKon5 = QStringLiteral("Kon5 KontrolaNekonver 1");
const QString kKon6 = QStringLiteral("Kon6 KontrolaNekonver 2");
const QString kKon7 = QStringLiteral("Kon7 SynchronCLoud 1");
const QString kKon8 = QStringLiteral("Kon8 SynchronCLoud 2");
const QString kKon9 = QStringLiteral("Kon9 SynchronCLoud 3");
const QString kKon10a = QStringLiteral("Kon10 Konverze 1");
const QString kKon10b = QStringLiteral("Kon10 Konverze 2");
const QString kKon11 = QStringLiteral("Kon11 Konverze 2");

QString mergedPath() { return files::privatePath(files::kMergedTimings); }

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

MaintenanceChain::MaintenanceChain(const Clock& clock, ChainHost& host)
    : clock_(clock), host_(host), stationFile_(clock, host) {}

void MaintenanceChain::run() {
    if (running_) return;
    ScopedFlag mark(running_);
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

StationFile& MaintenanceChain::stationFile() {
    stationFile_.language = settings.language;
    return stationFile_;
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
        const StationRead copy = stationFile().ReadStationFile(
            entered, kKontrolaTexts, table_, /*keepDamaged=*/true, [this] { checkpoint(kKon5); });
        // Nothing was read, so nothing may be written back over the file.
        if (!copy) return;
        leftOut = copy.leftOut;
    } else {
        table_.zero();
    }

    const int c = table_.count();
    int count = c;
    // After an overflow nothing is removed, so the timings that did not fit are not lost.
    if (!PreplPamet) {
        // The timings that stay move up in their order, the ended ones go: a timing is never dropped by
        // where it sorts (an endless one that began before 1900 sorts after an emptied slot).
        const double now = clock_.now();
        count = 0;
        for (int i = 1; i <= c; ++i) {
            if (timingEnd(table_[i]) <= now) continue;
            if (++count != i) table_[count] = table_[i];
        }
        for (int i = count + 1; i <= c; ++i) table_[i].clear();
    }
    table_.setCount(count);
    // Nothing removed and nothing to move: the file holds already what it would be rewritten with, and is
    // not even read again to see that. Unusable entries left out on reading leave the file now.
    StationReplace how;
    how.unchanged =
        read && !leftOut && count == c && inLatestFirstOrder(table_, c) && plainFileExists(entered);
    sortLatestFirst(table_, count);

    // Replaced in place: a peer merging this station's timings meanwhile finds the old file or the new one.
    // One that cannot be replaced is overwritten after its error text.
    how.overwriteWhenStuck = true;
    how.afterReplace = [this] { checkpoint(kKon6); };
    stationFile().ReplaceStationFile(entered, kKontrolaTexts, table_, how);
}

// --- SynchrCloud: build the merged timing file ---

void MaintenanceChain::SynchrCloud() {
    // The merged file is not deleted first: it is replaced once, in its final form, by the filter below.
    checkpoint(kKon7);

    bool overflow = false;
    const QString entered = ownEnteredTimings();
    if (fileExists(entered)) {
        // Without this station's own timings the merged file would drop its runs: keep the old schedule.
        if (!stationFile().ReadStationFile(entered, kSynchrOwnTexts, table_, /*keepDamaged=*/false,
                                           [this] { checkpoint(kKon8); })) {
            stopped_ = true;
            return;
        }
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
        try {
            if (!stationFile().ReadStationFile(path, kSynchrPeerTexts, other_, /*keepDamaged=*/false,
                                               [this] { checkpoint(kKon9); }))
                continue;
        } catch (const FileError& error) {
            // A peer's file is only ever read: its station mends it, this one goes on without it.
            if (stationFile_.reported().first(error.path() + QLatin1Char(' ') + error.reason()))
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
    stationFile().readServable(merged, table_);
    filterMergedTimings(QString());
}

// The merged timings in table_ without the finished ones, sorted, replace the merged file.
void MaintenanceChain::filterMergedTimings(const QString& cannotReplace) {
    const double reserve = host_.playRunning() ? kPlayReserve : 0.0;
    const double since = clock_.now() - reserve;
    keepSorted(table_, output_, [since](const KlientTiming& timing) {
        return timing.POZDAT > 0 && timingEnd(timing) > since;
    });
    stationFile().replaceAndWait(mergedPath(), output_, cannotReplace);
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
        stationFile().readServable(merged, table_);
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
    stationFile().readServable(ownSchedule(), table_);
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
        handOverLostRuns(lost);
        lostRuns_.insert(lostRuns_.end(), lost.begin(), lost.end());
    }
    const ScheduleTable& ordered = settings.prepisShodne ? collapseSameTimes() : output_;
    stationFile().replaceAndWait(ownSchedule(), ordered, QString());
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

void MaintenanceChain::handOverLostRuns(std::vector<KlientTiming>& lost) {
    if (lost.empty()) return;
    std::stable_sort(lost.begin(), lost.end(),
                     [](const KlientTiming& a, const KlientTiming& b) { return a.POZDAT < b.POZDAT; });
    if (host_.logLostRuns(lost)) return;
    // Not logged: the schedule keeps them as they were, while it has slots for them.
    int count = output_.count();
    std::vector<KlientTiming> unkept;
    for (const KlientTiming& run : lost) {
        if (count < ScheduleTable::kSlots)
            output_[++count] = run;
        else
            unkept.push_back(run);
    }
    sortLatestFirst(output_, count);
    output_.setCount(count);
    lost.swap(unkept);  // with no slot left for them, they are handed back as before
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
