#pragma once

#include <QString>
#include <limits>
#include <vector>

#include "core/ScheduleTable.h"
#include "core/Seams.h"
#include "schedule/DamageReports.h"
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

private:
    QString ownEnteredTimings() const;
    QString ownSchedule() const;
    int ownStationNumber() const;

    // The file procedures every link uses, reporting in the chain's language.
    StationFile& stationFile();
    void checkpoint(const QString& text);

    // Seradit's and SeraditKonvert's work on the table in table_, ending with the file written.
    void filterMergedTimings(const QString& cannotReplace);
    void orderStationSchedule();

    // Appends the other stations' timings to the merged table holding `merged` timings.
    void mergeOtherStations(int& merged, bool& overflow);
    const ScheduleTable& collapseSameTimes();
    // The station schedule as it was before Konverze replaces it, and its runs that the new one lacks.
    void rememberOutstandingRuns(const QString& schedule);
    void keepOutstandingRuns(double now, std::vector<KlientTiming>& lost);
    // Offers the lost runs to the host; those it cannot log are kept in output_ instead.
    void handOverLostRuns(std::vector<KlientTiming>& lost);

    const Clock& clock_;
    ChainHost& host_;
    // Working tables for the whole program: the chain's input, its output and another station's file.
    ScheduleTable table_;
    ScheduleTable output_;
    ScheduleTable other_;
    StationFile stationFile_;
    bool running_ = false;
    bool stopped_ = false;
    // other_ holds the station schedule as it was before this chain's Konverze.
    bool haveOldSchedule_ = false;
    std::vector<KlientTiming> lostRuns_;
    // output_ holds what the merged file holds, written or found so by this chain: Konverze takes it
    // from there instead of reading the file back.
    bool mergedInOutput_ = false;
};

}  // namespace orvana
