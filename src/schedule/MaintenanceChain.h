#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/ScheduleTable.h"
#include "core/Seams.h"
#include "schedule/DamageReports.h"
#include "schedule/FileSignature.h"
#include "schedule/StationFile.h"

namespace orvana {

// What the maintenance chain needs from the main window: its short pause and its message boxes (those of
// the file procedures: error texts, message 2045, diagnostic checkpoints; a box returns when closed, or at
// once while the Play loop runs, whose stations are often unattended), and whether the Play loop is
// running. Tests script it.
class ChainHost : public StationFileHost {
public:
    // The Play loop runs (the Play button is disabled and visible).
    virtual bool playRunning() const = 0;
    // The runs this refresh is taking out of the station schedule unperformed, earliest first, offered
    // before the schedule is written without them. True: they are logged (or the host takes them later
    // through takeLostRuns, as by default). False: the lost-run log cannot be written now, and they stay
    // in the station schedule, to be offered again by the next refresh.
    virtual bool logLostRuns(const std::vector<KlientTiming>& runs) {
        (void)runs;
        return true;
    }
};

// The settings one chain works with, fixed by the main window at start-up (the check boxes may
// change between chains).
struct ChainSettings {
    QString station = QStringLiteral("0");                     // PCStanice
    QString timingFolder = QStringLiteral("C:\\ZivUrIzo9\\");  // AdrSmerP, ends in a backslash
    bool cloud = false;                                        // the CloudPC check box
    bool prepisShodne = false;                                 // the PrepisShodne check box
    int language = 0;                                          // for message 2045
    // This station performs its runs (the primary station): a run of its schedule that fell due without
    // being performed stays through a refresh for kPlayReserve after its time, and every such run stays
    // while the Play loop is performing (`keepEveryDueRun`); one that a refresh drops is handed back as
    // lost. Runs at or before `lostRunsLoggedUntil` were logged as lost by start-up and simply go.
    bool performsRuns = false;
    bool keepEveryDueRun = false;
    double lostRunsLoggedUntil = -std::numeric_limits<double>::infinity();
};

// Turns the entered timings of one or ten stations into the station schedule:
// KontrolaNekovert -> SynchrCloud (ending with Seradit) -> Konverze (ending with SeraditKonvert).
// Every link works on whole files; a failed file operation throws FileError and abandons the chain.
//
// What the chain does when a file it needs is missing or damaged:
// - an entry whose codes or time are unusable, in any file: it is left out (no runs), the others are
//   served as usual, and a message names the file and the slots, once while the program runs; before
//   such an entry leaves this station's entered timings the file as it was is kept in the private folder;
// - this station's entered timings damaged as a whole (short, a count no writer makes): FileError naming
//   the file; the chain stops and the file stays as it is;
// - this station's entered timings cannot be copied within the wait: "Error KontrolaNekonvert 1" leaves
//   the file as it is and the chain goes on; "Error SynchronCLoud 2" stops the chain, so the station
//   schedule keeps its runs;
// - another station's file damaged as a whole: a message names it (once) and the merge goes on without
//   it; a peer's file is only ever copied, never written;
// - the merged file missing at Seradit ("Error SUM 1") or at Konverze ("Error SUM 2"): the chain stops
//   and the station schedule stays as it is.
// No run of a station that performs its runs goes without a trace: a run of the old station schedule
// that the new one lacks stays in it (not yet due, or due within the reserve) or is handed back as lost;
// one the host cannot log stays in it too.
// The files are copied, read and replaced through StationFile, whose waits end after kFileWaitPauses.
//
// The files the chain keeps (this station's entered timings, the merged file, the station schedule) are
// replaced in place, never deleted first: the new contents are written beside the file and renamed over
// it, so another station merging this one's timings sees the old file or the new one and never misses
// it. A file whose contents would not change is not written at all, so a refresh that changes nothing
// writes nothing. Seradit takes the merged timings from SynchrCloud, and SeraditKonvert the runs from
// Konverze, as they stand in memory: each file is written once per chain, in its final form.
// Where a share refuses the rename, the file is deleted and written anew (replaceWithRetries).
//
// A refresh that finds nothing changed reads next to nothing. The chain remembers what it read of each
// station file and what it wrote or found in the merged file and the station schedule, each with the
// file's signature then (FileSignature). A file whose signature is the same, and vouches for its
// contents, is neither copied nor read again: the chain takes what it remembered. The merge, the filter of
// the merged timings and the expansion are made again only when their inputs or the clock could change
// what they give; a file the chain knows to hold its new contents is not compared again. The first
// refresh after start remembers nothing and reads everything.
class MaintenanceChain {
public:
    MaintenanceChain(const Clock& clock, ChainHost& host);

    ChainSettings settings;

    // The whole chain, in order. A call made while a chain is under way (from inside one of its pauses
    // or messages) returns at once: two chains never interleave.
    void run();
    bool isRunning() const { return running_; }

    void KontrolaNekovert();
    void SynchrCloud();
    void Seradit();
    void Konverze();
    void SeraditKonvert();

    // Set when the station schedule ran out of slots; lives from one chain to the next.
    bool PreplPamet = false;

    // The runs that refreshes took out of the station schedule without their being performed, earliest
    // first; the window writes them to the lost-run log. Taking them empties the list.
    std::vector<KlientTiming> takeLostRuns();

    // Whether chains remember what they read and wrote (see above). Off, every chain reads every file as
    // the first one does, and forgets what it remembered.
    bool remembers() const { return remembers_; }
    void setRemembers(bool remember);

    // The station schedule as the last chain left it, when the file still holds exactly that: copied
    // into `into` without reading the file. False (and `into` untouched) when the file must be read.
    bool knownStationSchedule(ScheduleTable& into) const;

private:
    // What a chain remembers of a station's entered-timings file: its signature taken before it was
    // copied, and what a reading of it served (unusable entries left out), or that it was damaged as a
    // whole. `generation` changes whenever what it serves does.
    struct KnownStationFile {
        QString path;
        FileSignature signature;
        bool damaged = false;
        bool leftOut = false;
        std::vector<KlientTiming> timings;  // slots 1..count
        std::uint64_t generation = 0;

        bool unchanged(const QString& at) const;
        void forget() {
            path.clear();
            generation = 0;
            timings.clear();
        }
    };
    // This station's own entered timings: the whole table, since it may be written back, with what
    // KontrolaNekovert needs to see without going over it that it would change nothing.
    struct KnownOwnFile {
        KnownStationFile file;
        ScheduleTable table;
        double firstEnd = 0;  // the earliest end of its timings
        bool inOrder = false;
    };
    // A file of the private folder that the chain wrote, or found holding what it would write: the
    // generation of the table it holds.
    struct KnownPrivateFile {
        QString path;
        FileSignature signature;
        std::uint64_t generation = 0;

        bool holds(const QString& at, std::uint64_t tableGeneration) const;
        void forget() { generation = 0; }
    };
    // The peers' states a merge was made from: a generation, or one of these.
    static constexpr std::uint64_t kPeerMissing = 0;
    static constexpr std::uint64_t kPeerNotMet = std::numeric_limits<std::uint64_t>::max();
    struct MergeInputs {
        bool valid = false;
        QString folder;
        int own = -1;
        bool cloud = false;
        std::uint64_t ownGeneration = 0;
        std::array<std::uint64_t, 10> peers{};
    };

    QString ownEnteredTimings() const;
    QString ownSchedule() const;
    int ownStationNumber() const;

    // The file procedures every link uses, reporting in the chain's language.
    StationFile& stationFile();
    void checkpoint(const QString& text);

    // This station's entered timings for SynchrCloud: from memory, or read into table_ (and remembered).
    // False when they could not be copied.
    bool ownTimings(const QString& entered, const ScheduleTable*& timings);
    void rememberOwn(const QString& path, const FileSignature& signature, const ScheduleTable& table,
                     bool leftOut);
    // The merge may be taken as the last chain made it: every station file it was made from, and no other,
    // is there unchanged.
    bool sameMergeInputs() const;
    // Appends the other stations' timings to the merged table holding `merged` timings.
    void mergeOtherStations(int& merged, bool& overflow);
    // A peer's file served from memory or read (and remembered); nullptr when it is left out.
    const KnownStationFile* peerTimings(int station, const QString& path, int& count,
                                        const KlientTiming*& entries);

    // Seradit's filter of the merged timings in `timings` into merged_, unless the clock left what it
    // gives as it was; then the merged file.
    void filterMergedTimings(const ScheduleTable& timings, bool remembered, const QString& cannotReplace);
    // Konverze's runs, kept from the last chain while the same merged timings and the clock let them be.
    bool runsStillHold(double now) const;
    bool orderedRunsStillHold(double now) const;
    // The runs of `timings` into output_ (PreplPamet set on overflow); returns the earliest step taken.
    double expand(const ScheduleTable& timings, double now);
    // SeraditKonvert on `runs` (all at or after now, latest first): the outstanding runs of `old` added,
    // collapsed when asked, and the station schedule replaced. `runsGeneration` is 0 for runs no chain
    // remembers.
    void finishStationSchedule(const ScheduleTable& runs, std::uint64_t runsGeneration,
                               const ScheduleTable* old, double now);
    const ScheduleTable& collapseSameTimes(const ScheduleTable& reference);
    // The station schedule as it was before Konverze replaces it: remembered or read; nullptr when there is
    // none to keep runs from.
    const ScheduleTable* oldSchedule(const QString& schedule);
    // Adds to `runs`, copied to output_, the runs of `old` that it lacks and that are to stay; the others
    // go to `lost`. Returns the table to go on with: `runs` itself when nothing was added.
    const ScheduleTable& keepOutstandingRuns(const ScheduleTable& old, const ScheduleTable& runs, double now,
                                             std::vector<KlientTiming>& lost);
    // `table` (whose generation is `generation`, 0: unknown) replaces the private file at `path`, unless
    // the file is known to hold it already.
    void keepPrivateFile(KnownPrivateFile& known, const QString& path, const ScheduleTable& table,
                         std::uint64_t generation, const QString& cannotReplace);
    // `table` becomes the content of `kept` (known as `keptGeneration`), which gets a new generation when
    // it differs.
    void adopt(ScheduleTable& kept, std::uint64_t& keptGeneration, const ScheduleTable& table);
    void forgetAll();
    // Offers the lost runs to the host; those it cannot log stay in the schedule: `runs` with them added
    // (in output_), or `runs` itself when there are none to keep.
    const ScheduleTable& handOverLostRuns(const ScheduleTable& runs, std::vector<KlientTiming>& lost);

    const Clock& clock_;
    ChainHost& host_;
    // Working tables for the whole program: the chain's input, its output and another station's file.
    ScheduleTable table_;
    ScheduleTable output_;
    ScheduleTable other_;
    StationFile stationFile_;
    bool running_ = false;
    bool stopped_ = false;
    std::vector<KlientTiming> lostRuns_;
    // merged_ holds what the merged file holds, written or found so by this chain: Konverze takes it from
    // there instead of reading the file back.
    bool mergedInMemory_ = false;

    // --- What the chains remember ---
    bool remembers_ = true;
    std::uint64_t generations_ = 0;
    KnownOwnFile own_;
    std::array<KnownStationFile, 10> peers_;
    // The merge before the filter, and the station files it was made from.
    ScheduleTable unfiltered_;
    std::uint64_t unfilteredGeneration_ = 0;
    bool unfilteredOverflow_ = false;
    MergeInputs mergeInputs_;
    // The merged timings as the filter left them, and the reach of the clock within which it leaves them so:
    // every timing it dropped ended at or before `filterFrom`, every one it kept ends after `filterUntil`.
    ScheduleTable merged_;
    std::uint64_t mergedGeneration_ = 0;
    std::uint64_t filteredFrom_ = 0;  // the generation of unfiltered_ filtered
    double filterFrom_ = 0;
    double filterUntil_ = 0;
    KnownPrivateFile mergedFile_;
    // The runs of the merged timings, at or after the clock, latest first; valid for the same merged
    // timings from `runsExpandedAt` until the earliest step (or the earliest run kept), within the day.
    ScheduleTable runs_;
    std::uint64_t runsGeneration_ = 0;
    std::uint64_t runsFrom_ = 0;  // the generation of merged_ expanded
    double runsExpandedAt_ = 0;
    double runsOrderedAt_ = 0;
    double runsEarliestStep_ = 0;
    double runsEarliestKept_ = 0;
    bool runsOverflow_ = false;
    // The station schedule as last written or found, and what it was made from: the runs (when no old run
    // was added) and whether runs at the same time were collapsed.
    ScheduleTable stationSchedule_;
    std::uint64_t stationScheduleGeneration_ = 0;
    std::uint64_t stationScheduleFrom_ = 0;
    bool stationScheduleCollapsed_ = false;
    KnownPrivateFile scheduleFile_;
};

}  // namespace orvana
