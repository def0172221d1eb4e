#include "schedule/MaintenanceChain.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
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

constexpr double kNever = std::numeric_limits<double>::infinity();

bool sameTable(const ScheduleTable& a, const ScheduleTable& b) {
    return std::memcmp(a.data(), b.data(), static_cast<std::size_t>(ScheduleTable::kFileSize)) == 0;
}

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
    mergedInMemory_ = false;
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

// --- What the chains remember ---

bool MaintenanceChain::KnownStationFile::unchanged(const QString& at) const {
    return generation != 0 && path == at && signature.vouches() && fileSignature(at).sameFileAs(signature);
}

bool MaintenanceChain::KnownPrivateFile::holds(const QString& at, std::uint64_t tableGeneration) const {
    return generation != 0 && generation == tableGeneration && path == at && signature.vouches() &&
           fileSignature(at).sameFileAs(signature);
}

void MaintenanceChain::setRemembers(bool remember) {
    remembers_ = remember;
    if (!remember) forgetAll();
}

void MaintenanceChain::forgetAll() {
    own_.file.forget();
    for (KnownStationFile& peer : peers_) peer.forget();
    mergeInputs_.valid = false;
    unfilteredGeneration_ = 0;
    mergedGeneration_ = 0;
    filteredFrom_ = 0;
    mergedFile_.forget();
    runsGeneration_ = 0;
    runsFrom_ = 0;
    stationScheduleGeneration_ = 0;
    stationScheduleFrom_ = 0;
    scheduleFile_.forget();
}

bool MaintenanceChain::knownStationSchedule(ScheduleTable& into) const {
    if (!remembers_ || !scheduleFile_.holds(ownSchedule(), stationScheduleGeneration_)) return false;
    into = stationSchedule_;
    return true;
}

void MaintenanceChain::adopt(ScheduleTable& kept, std::uint64_t& keptGeneration, const ScheduleTable& table) {
    if (&kept == &table) return;
    if (keptGeneration != 0 && sameTable(kept, table)) return;
    kept = table;
    keptGeneration = ++generations_;
}

// The file procedures' replaceAndWait finds a file holding exactly the table and leaves it: a file known
// to hold it is left without being compared.
void MaintenanceChain::keepPrivateFile(KnownPrivateFile& known, const QString& path,
                                       const ScheduleTable& table, std::uint64_t generation,
                                       const QString& cannotReplace) {
    if (remembers_ && known.holds(path, generation)) return;
    known.forget();
    stationFile().replaceAndWait(path, table, cannotReplace);
    if (!remembers_ || generation == 0) return;
    known.path = path;
    known.signature = fileSignature(path);
    known.generation = generation;
}

// --- KontrolaNekovert: prune and sort this station's entered timings ---

void MaintenanceChain::KontrolaNekovert() {
    const QString entered = ownEnteredTimings();
    const bool read = fileExists(entered);
    bool leftOut = false;
    if (read && remembers_ && own_.file.unchanged(entered)) {
        checkpoint(kKon5);
        const bool nothingEnds = PreplPamet || !(own_.firstEnd <= clock_.now());
        if (nothingEnds && own_.inOrder && !own_.file.leftOut && plainFileExists(entered)) {
            // Nothing to remove and nothing to move: the file stays as it is, not even looked into.
            StationReplace how;
            how.unchanged = true;
            how.afterReplace = [this] { checkpoint(kKon6); };
            stationFile().ReplaceStationFile(entered, kKontrolaTexts, own_.table, how);
            return;
        }
        table_ = own_.table;
        leftOut = own_.file.leftOut;
    } else if (read) {
        own_.file.forget();
        const FileSignature before = remembers_ ? fileSignature(entered) : FileSignature{};
        const StationRead copy = stationFile().ReadStationFile(
            entered, kKontrolaTexts, table_, /*keepDamaged=*/true, [this] { checkpoint(kKon5); });
        // Nothing was read, so nothing may be written back over the file.
        if (!copy) return;
        leftOut = copy.leftOut;
        if (remembers_) rememberOwn(entered, before, table_, leftOut);
    } else {
        own_.file.forget();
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
    const bool writes = !how.unchanged;
    if (writes) own_.file.forget();
    const StationReplaced replaced = stationFile().ReplaceStationFile(entered, kKontrolaTexts, table_, how);
    // Written, the file holds the table as a reading of it would serve it; left as it was, it holds what
    // was remembered of it.
    if (writes && replaced == StationReplaced::Written && remembers_)
        rememberOwn(entered, fileSignature(entered), table_, false);
}

void MaintenanceChain::rememberOwn(const QString& path, const FileSignature& signature,
                                   const ScheduleTable& table, bool leftOut) {
    KnownStationFile& file = own_.file;
    file.path = path;
    file.signature = signature;
    file.damaged = false;
    file.leftOut = leftOut;
    file.generation = ++generations_;
    if (&table != &own_.table) own_.table = table;
    const int c = std::clamp(table.count(), 0, ScheduleTable::kSlots);
    double firstEnd = kNever;
    for (int i = 1; i <= c; ++i) {
        const double end = timingEnd(table[i]);
        if (end < firstEnd) firstEnd = end;  // an end that is no number never ends a timing
    }
    own_.firstEnd = firstEnd;
    own_.inOrder = inLatestFirstOrder(table, c);
}

// --- SynchrCloud: build the merged timing file ---

bool MaintenanceChain::ownTimings(const QString& entered, const ScheduleTable*& timings) {
    if (remembers_ && own_.file.unchanged(entered)) {
        checkpoint(kKon8);
        timings = &own_.table;
        return true;
    }
    own_.file.forget();
    const FileSignature before = remembers_ ? fileSignature(entered) : FileSignature{};
    const StationRead copy =
        stationFile().ReadStationFile(entered, kSynchrOwnTexts, table_,
                                      /*keepDamaged=*/false, [this] { checkpoint(kKon8); });
    if (!copy) return false;
    timings = &table_;
    if (remembers_) {
        rememberOwn(entered, before, table_, copy.leftOut);
        timings = &own_.table;
    }
    return true;
}

void MaintenanceChain::SynchrCloud() {
    // The merged file is not deleted first: it is replaced once, in its final form, by the filter below.
    checkpoint(kKon7);

    bool overflow = false;
    const QString entered = ownEnteredTimings();
    const ScheduleTable* own = nullptr;
    if (fileExists(entered)) {
        // Without this station's own timings the merged file would drop its runs: keep the old schedule.
        if (!ownTimings(entered, own)) {
            stopped_ = true;
            return;
        }
    } else {
        own_.file.forget();
    }

    const std::uint64_t ownGeneration = own ? own_.file.generation : kPeerMissing;
    if (remembers_ && mergeInputs_.valid && unfilteredGeneration_ != 0 &&
        mergeInputs_.ownGeneration == ownGeneration && sameMergeInputs()) {
        overflow = unfilteredOverflow_;  // the same files give the same merge
    } else {
        mergeInputs_ = MergeInputs{};
        mergeInputs_.valid = remembers_ && (own == nullptr || ownGeneration != 0);
        mergeInputs_.folder = settings.timingFolder;
        mergeInputs_.own = ownStationNumber();
        mergeInputs_.cloud = settings.cloud;
        mergeInputs_.ownGeneration = ownGeneration;
        if (own == nullptr)
            table_.zero();
        else if (own != &table_)
            table_ = *own;
        int e = table_.count();
        if (settings.cloud) mergeOtherStations(e, overflow);
        table_.setCount(e);
        if (settings.cloud) sortLatestFirst(table_, e);
        std::swap(unfiltered_, table_);
        unfilteredGeneration_ = ++generations_;
        unfilteredOverflow_ = overflow;
    }

    if (overflow) host_.showMessage(FATisk(kOutOfMemoryMessage, settings.language));
    // Seradit on the merged table as it stands: the file is written once, filtered and sorted.
    filterMergedTimings(unfiltered_, /*remembered=*/true, kErrorSynchr1);
}

bool MaintenanceChain::sameMergeInputs() const {
    if (mergeInputs_.folder != settings.timingFolder || mergeInputs_.own != ownStationNumber() ||
        mergeInputs_.cloud != settings.cloud)
        return false;
    if (!settings.cloud) return true;
    const int own = ownStationNumber();
    for (int p = 0; p <= 9; ++p) {
        if (p == own) continue;
        const std::uint64_t was = mergeInputs_.peers[static_cast<std::size_t>(p)];
        if (was == kPeerNotMet) return true;  // the merge was full before this station's file
        const QString path = files::enteredTimings(settings.timingFolder, QString::number(p));
        if (!fileExists(path)) {
            if (was != kPeerMissing) return false;
            continue;
        }
        const KnownStationFile& peer = peers_[static_cast<std::size_t>(p)];
        if (was == kPeerMissing || peer.generation != was || !peer.unchanged(path)) return false;
    }
    return true;
}

const MaintenanceChain::KnownStationFile* MaintenanceChain::peerTimings(int station, const QString& path,
                                                                        int& count,
                                                                        const KlientTiming*& entries) {
    KnownStationFile& known = peers_[static_cast<std::size_t>(station)];
    if (remembers_ && known.unchanged(path)) {
        checkpoint(kKon9);
        count = static_cast<int>(known.timings.size());
        entries = known.timings.data();
        return &known;
    }
    known.forget();
    const FileSignature before = remembers_ ? fileSignature(path) : FileSignature{};
    try {
        if (!stationFile().ReadStationFile(path, kSynchrPeerTexts, other_, /*keepDamaged=*/false,
                                           [this] { checkpoint(kKon9); }))
            return nullptr;
    } catch (const FileError& error) {
        // A peer's file is only ever read: its station mends it, this one goes on without it.
        if (stationFile_.reported().first(error.path() + QLatin1Char(' ') + error.reason()))
            host_.showMessage(damage::message(damage::kDamagedPeerFile, settings.language, error.path()));
        // A file too short to hold a table stays damaged until its station writes it anew; any other
        // failure is tried again at the next refresh.
        if (remembers_ && before.plainFile && before.size < ScheduleTable::kFileSize) {
            known.path = path;
            known.signature = before;
            known.damaged = true;
            known.generation = ++generations_;
            return &known;
        }
        return nullptr;
    }
    count = other_.count();
    entries = &other_[1];
    known.path = path;
    known.signature = before;
    known.damaged = false;
    if (remembers_) {
        known.timings.assign(entries, entries + count);
        known.generation = ++generations_;
    }
    return &known;
}

void MaintenanceChain::mergeOtherStations(int& e, bool& overflow) {
    const int own = ownStationNumber();
    // The timings each station file is checked against: those in the table before that file.
    TimingIndex index(table_);
    index.reserve(ScheduleTable::kSlots);
    for (int i = 1; i <= e; ++i) index.add(i);

    for (int p = 0; p <= 9; ++p) {
        if (p == own) continue;
        std::uint64_t& input = mergeInputs_.peers[static_cast<std::size_t>(p)];
        if (overflow) {
            input = kPeerNotMet;
            continue;
        }
        const QString path = files::enteredTimings(settings.timingFolder, QString::number(p));
        if (!fileExists(path)) {
            input = kPeerMissing;
            continue;
        }
        int n = 0;
        const KlientTiming* entries = nullptr;
        const KnownStationFile* peer = peerTimings(p, path, n, entries);
        // Not copied: tried again at the next refresh, so no merge is taken as the same as this one.
        if (peer == nullptr || peer->generation == 0) mergeInputs_.valid = false;
        if (peer == nullptr) continue;
        input = peer->generation;
        if (peer->damaged) continue;

        const int before = e;
        // Empty entries (a peer's gaps, its unused slots up to a count of 30000) are skipped: Seradit
        // would drop them, and meanwhile they would push later stations' timings out of the table.
        if (e == 0) {
            for (int j = 0; j < n; ++j)
                if (entries[j].POZDAT > 0) table_[++e] = entries[j];
        } else {
            for (int j = 0; j < n; ++j) {
                if (!(entries[j].POZDAT > 0) || index.contains(entries[j])) continue;
                if (e >= ScheduleTable::kSlots) {
                    overflow = true;
                    break;
                }
                table_[++e] = entries[j];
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
    filterMergedTimings(table_, /*remembered=*/false, QString());
}

// The merged timings without the finished ones, sorted, replace the merged file. The filter gives the
// same as last time while no timing's end lies between the clock then and now.
void MaintenanceChain::filterMergedTimings(const ScheduleTable& timings, bool remembered,
                                           const QString& cannotReplace) {
    const double reserve = host_.playRunning() ? kPlayReserve : 0.0;
    const double since = clock_.now() - reserve;
    const bool same = remembers_ && remembered && mergedGeneration_ != 0 &&
                      filteredFrom_ == unfilteredGeneration_ && filterFrom_ <= since && since < filterUntil_;
    if (!same) {
        double from = -kNever;
        double until = kNever;
        keepSorted(timings, output_, [since, &from, &until](const KlientTiming& timing) {
            if (!(timing.POZDAT > 0)) return false;
            const double end = timingEnd(timing);
            if (end > since) {
                until = std::min(until, end);
                return true;
            }
            from = std::isnan(end) ? kNever : std::max(from, end);
            return false;
        });
        adopt(merged_, mergedGeneration_, output_);
        filteredFrom_ = remembered ? unfilteredGeneration_ : 0;
        filterFrom_ = from;
        filterUntil_ = until;
    }
    keepPrivateFile(mergedFile_, mergedPath(), merged_, mergedGeneration_, cannotReplace);
    mergedInMemory_ = true;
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
    // The merged timings this chain has just put in the file, or the file as it stands.
    const ScheduleTable* timings = &merged_;
    std::uint64_t timingsGeneration = mergedGeneration_;
    if (!(running_ && mergedInMemory_)) {
        stationFile().readServable(merged, table_);
        timings = &table_;
        timingsGeneration = 0;
    }
    mergedInMemory_ = false;
    checkpoint(kKon10a);

    const double now = clock_.now();
    const bool sameRuns =
        remembers_ && timingsGeneration != 0 && runsFrom_ == timingsGeneration && runsStillHold(now);
    double earliestStep = kNever;
    if (sameRuns)
        PreplPamet = runsOverflow_;
    else
        earliestStep = expand(*timings, now);
    if (PreplPamet) host_.showMessage(FATisk(kOutOfMemoryMessage, settings.language));

    // The expansion makes no run whose step has passed, and the timing of a single run is pruned once its
    // time has come. Rebuilt from the timings alone, the station schedule would lose every run that fell
    // due without being performed (Play off, or the loop busy with another run), and the run of a step
    // that has just passed but is stored up to 9 s later. So the schedule as it was is kept until
    // SeraditKonvert.
    const ScheduleTable* old = settings.performsRuns ? oldSchedule(ownSchedule()) : nullptr;
    // SeraditKonvert on the runs as they stand: the station schedule is written once, in its final order.
    checkpoint(kKon10b);
    const double orderedAt = clock_.now();
    if (!sameRuns || !orderedRunsStillHold(orderedAt)) {
        if (sameRuns) earliestStep = expand(*timings, now);  // a run kept last time has come due
        keepSorted(output_, table_, [orderedAt](const KlientTiming& run) { return run.POZDAT >= orderedAt; });
        adopt(runs_, runsGeneration_, table_);
        runsFrom_ = timingsGeneration;
        runsExpandedAt_ = now;
        runsOrderedAt_ = orderedAt;
        runsEarliestStep_ = earliestStep;
        runsEarliestKept_ = runs_.count() > 0 ? runs_[runs_.count()].POZDAT : kNever;
        runsOverflow_ = PreplPamet;
    }
    finishStationSchedule(runs_, runsFrom_ != 0 ? runsGeneration_ : 0, old, orderedAt);
    checkpoint(kKon11);
    host_.casovacSleep();
}

double MaintenanceChain::expand(const ScheduleTable& timings, double now) {
    output_.zero();
    PreplPamet = false;
    double earliestStep = kNever;
    const int runs = expandTimings(timings, now, output_, PreplPamet, &earliestStep);
    output_.setCount(runs);
    return earliestStep;
}

// No step of a repeated timing passed since the runs were made, and the horizon is the same day's.
bool MaintenanceChain::runsStillHold(double now) const {
    return runsExpandedAt_ <= now && now < runsEarliestStep_ &&
           std::floor(now) == std::floor(runsExpandedAt_);
}

// No run kept then has come due since.
bool MaintenanceChain::orderedRunsStillHold(double now) const {
    return runsOrderedAt_ <= now && now <= runsEarliestKept_;
}

// --- SeraditKonvert: drop past runs, sort, and collapse runs at the same time ---

void MaintenanceChain::SeraditKonvert() {
    stationFile().readServable(ownSchedule(), table_);
    mergedInMemory_ = false;
    const double now = clock_.now();
    keepSorted(table_, output_, [now](const KlientTiming& run) { return run.POZDAT >= now; });
    finishStationSchedule(output_, 0, nullptr, now);
}

// The runs (without the past ones, sorted), with the outstanding runs of the old schedule, collapsed when
// asked, replace the station schedule.
void MaintenanceChain::finishStationSchedule(const ScheduleTable& runs, std::uint64_t runsGeneration,
                                             const ScheduleTable* old, double now) {
    const ScheduleTable* result = &runs;
    if (old) {
        std::vector<KlientTiming> lost;
        result = &keepOutstandingRuns(*old, runs, now, lost);
        // Handed back before the write: they are in no schedule written from here on.
        result = &handOverLostRuns(*result, lost);
        lostRuns_.insert(lostRuns_.end(), lost.begin(), lost.end());
    }
    const bool added = result != &runs;
    const bool collapse = settings.prepisShodne;
    // The same runs, nothing added, collapsed or not as last time: the schedule made of them stands.
    const bool same = remembers_ && runsGeneration != 0 && !added && stationScheduleGeneration_ != 0 &&
                      stationScheduleFrom_ == runsGeneration && stationScheduleCollapsed_ == collapse;
    if (!same) {
        adopt(stationSchedule_, stationScheduleGeneration_, collapse ? collapseSameTimes(*result) : *result);
        stationScheduleFrom_ = added ? 0 : runsGeneration;
        stationScheduleCollapsed_ = collapse;
    }
    keepPrivateFile(scheduleFile_, ownSchedule(), stationSchedule_, stationScheduleGeneration_, QString());
}

const ScheduleTable* MaintenanceChain::oldSchedule(const QString& schedule) {
    if (!fileExists(schedule)) return nullptr;
    if (remembers_ && scheduleFile_.holds(schedule, stationScheduleGeneration_)) return &stationSchedule_;
    try {
        readScheduleFile(schedule, other_);
    } catch (const FileError&) {
        return nullptr;  // a damaged schedule names no run anyone could perform; the refresh rebuilds it
    }
    return &other_;
}

// Adds to the new schedule the runs of the old one that it lacks: one not yet due stays; a due one stays
// while it is at most kPlayReserve overdue, and whatever its age while the Play loop performs the
// schedule; any other goes to `lost`, unless start-up has logged it already.
const ScheduleTable& MaintenanceChain::keepOutstandingRuns(const ScheduleTable& old,
                                                           const ScheduleTable& runs, double now,
                                                           std::vector<KlientTiming>& lost) {
    // A run is stored at most this long after its step (0.0001 day, rounded to 0.00001 day).
    constexpr double kStepToRun = kRunShift + 0.00001;
    const double nearEnd = now + kStepToRun;
    // The new runs an old one not yet due may be: those stored within kStepToRun from now, at the end.
    std::vector<int> near;
    for (int j = runs.count(); j >= 1 && runs[j].POZDAT < nearEnd; --j) near.push_back(j);

    std::vector<KlientTiming> kept;
    const int oldCount = std::clamp(old.count(), 0, ScheduleTable::kSlots);
    for (int i = oldCount; i >= 1; --i) {
        const KlientTiming& run = old[i];
        if (!(run.POZDAT < nearEnd) || run.POZDAT <= 0 || !entryFault(run).isEmpty()) continue;
        if (run.POZDAT >= now) {
            const auto same = std::find_if(near.begin(), near.end(),
                                           [&](int j) { return j != 0 && sameTiming(runs[j], run); });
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
    if (kept.empty()) return runs;

    if (&runs != &output_) output_ = runs;
    int count = output_.count();
    for (const KlientTiming& run : kept) {
        if (count < ScheduleTable::kSlots)
            output_[++count] = run;
        else
            lost.push_back(run);  // no slot left for it: it is logged rather than dropped
    }
    sortLatestFirst(output_, count);
    output_.setCount(count);
    return output_;
}

const ScheduleTable& MaintenanceChain::handOverLostRuns(const ScheduleTable& runs,
                                                        std::vector<KlientTiming>& lost) {
    if (lost.empty()) return runs;
    std::stable_sort(lost.begin(), lost.end(),
                     [](const KlientTiming& a, const KlientTiming& b) { return a.POZDAT < b.POZDAT; });
    if (host_.logLostRuns(lost)) return runs;
    // Not logged: the schedule keeps them as they were, while it has slots for them.
    if (&runs != &output_) output_ = runs;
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
    return output_;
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
const ScheduleTable& MaintenanceChain::collapseSameTimes(const ScheduleTable& reference) {
    if (&reference != &table_) table_ = reference;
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
