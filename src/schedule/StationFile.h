#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/ScheduleTable.h"
#include "core/Seams.h"
#include "schedule/DamageReports.h"

namespace orvana {

// What the file procedures need from the window that runs them: its short pause and its message box.
class StationFileHost {
public:
    virtual ~StationFileHost() = default;
    // CasovacSleep: keep the window alive for 100 ms (400 ms on a slow workstation).
    virtual void casovacSleep() = 0;
    // A plain message box with a fixed error text or a report; returns when closed.
    virtual void showMessage(const QString& text) = 0;
};

// The fixed error texts of one operation on a station's entered-timings file. They are the system's own
// and never translated; where a failed file operation lies behind one, the file and the platform's reason
// ("No space left on device") follow it on a line of their own. An empty text is not shown.
struct StationFileTexts {
    QString notCopied;   // the working copy is not there after copying
    QString stillThere;  // the file could not be replaced (nor deleted) within the attempts
    QString notWritten;  // the written file does not appear
};

// The editor's operations on the entered-timings file, each with its texts.
namespace stationfile {
inline const StationFileTexts kZapsat{QStringLiteral("Error Zadat1"), QStringLiteral("Error Zadat2"),
                                      QStringLiteral("Error Zadat3")};
inline const StationFileTexts kUpravit{QStringLiteral("Error Upravit 0"), QStringLiteral("Error Upravit 1"),
                                       QStringLiteral("Error Upravit 2")};
inline const StationFileTexts kDeleteKr1{QStringLiteral("Error DeleteKr1 0"),
                                         QStringLiteral("Error DeleteKr 1"),
                                         QStringLiteral("Error DeleteKr 2")};
inline const StationFileTexts kDeleteKomplKl{QStringLiteral("Error DeleteKomplKl 0"),
                                             QStringLiteral("Error DeleteKomplKl 1"),
                                             QStringLiteral("Error DeleteKomplKl 2")};
// DeleteAll writes an empty table without reading the file first.
inline const StationFileTexts kDeleteAll{QString(), QStringLiteral("Error Delete1 All 1"),
                                         QStringLiteral("Error Delete1 All 2")};
}  // namespace stationfile

// How ReadStationFile ended.
struct StationRead {
    bool copied = false;   // the table holds the file (false: the first error text was shown)
    bool leftOut = false;  // unusable entries were left out of it (and reported)
    explicit operator bool() const { return copied; }
};

// How ReplaceStationFile ended.
enum class StationReplaced {
    Written,      // the file holds the table
    LeftAsItWas,  // the file could be neither replaced nor deleted: nothing of the table is stored
    NotSeen,      // the table was written, but the file was not seen afterwards
};

// How ReplaceStationFile is to go about it.
struct StationReplace {
    // The file holds the table already (the caller knows without reading it): nothing is written.
    bool unchanged = false;
    // A file that could be neither replaced nor deleted is overwritten in place after its error text; by
    // default it is left as it was and nothing is written.
    bool overwriteWhenStuck = false;
    // Runs once the file is replaced (or given up on), before the wait for it.
    std::function<void()> afterReplace;
};

// The file procedures of the schedule files: a station's entered-timings file in the timing folder, which
// other stations copy at any moment, and the files of the private folder. The chain and the editor both go
// through them. Every wait is a CasovacSleep pause of the host, at most kFileWaitPauses of them.
//
// - The working copy (C:\ZivUrIzo9\TTimingX.dat): an old copy goes, the file is copied until the copy is
//   there, the copy is read whole and deleted. Only a copy made now is ever taken for the file's.
// - Reading leaves unusable entries out (they give no runs and no list lines) and reports them once while
//   the program runs; a file about to be written back is kept aside as it was first.
// - Replacing: the new contents are written beside the file and renamed over it, so a peer merging this
//   station's timings finds the old file or the new one, never none; where a share refuses the rename the
//   file is deleted and written anew. At most kDeleteAttempts attempts, with a pause from the second on.
class StationFile {
public:
    // Attempts to replace (or delete) a file before giving up on it.
    static constexpr int kDeleteAttempts = 19;

    StationFile(const Clock& clock, StationFileHost& host);

    // The language of the reports of unusable entries.
    int language = 0;

    // ReadStationFile: the entered-timings file at `path` through the working copy into `table`. A file
    // that is missing, or whose copy does not appear within the wait, shows `texts.notCopied` and leaves
    // the table as it was. `afterCopy` runs when the copy is there, before it is read. Unusable entries
    // are left out; with `keepDamaged` (the table is to be written back) the file as it was is kept aside
    // before they are reported. A copy damaged as a whole throws FileError naming `path`.
    StationRead ReadStationFile(const QString& path, const StationFileTexts& texts, ScheduleTable& table,
                                bool keepDamaged = true, const std::function<void()>& afterCopy = {});

    // ReplaceStationFile: `table` becomes the file at `path`. A file that can be neither replaced nor
    // deleted within the attempts shows `texts.stillThere` and stays as it was (or is overwritten, see
    // StationReplace); a written file that does not appear within the wait shows `texts.notWritten`.
    // A write that fails throws FileError.
    StationReplaced ReplaceStationFile(const QString& path, const StationFileTexts& texts,
                                       const ScheduleTable& table, const StationReplace& how = {});

    // The building blocks.
    // The working copy of `from`: true once a copy made now is there.
    bool takeWorkingCopy(const QString& from);
    // Reads the working copy of `from` and deletes it; see ReadStationFile. True when entries were left out.
    bool readWorkingCopy(const QString& from, ScheduleTable& into, bool keepDamaged);
    // A file of the private folder read straight: unusable entries are left out and reported.
    void readServable(const QString& path, ScheduleTable& into);
    // Puts the table in place of the file (see above); false when the file was still there, unreplaced,
    // after all attempts.
    bool replaceWithRetries(const QString& path, const ScheduleTable& table);
    // For a file whose replacement has no error text of its own, or only one for a file that stayed: a
    // file that could be neither replaced nor deleted is overwritten in place after `cannotReplace` (when
    // not empty), and a written file that never appears throws FileError.
    void replaceAndWait(const QString& path, const ScheduleTable& table, const QString& cannotReplace);
    // Waits, pause by pause, until the file is there: true when it is.
    bool waitUntilWritten(const QString& path);

    // What was reported once stays unreported while the program runs.
    damage::ReportedOnce& reported() { return reported_; }

private:
    void reportLeftOut(const QString& file, const QList<int>& leftOut, const QString& keepFrom);
    void show(const QString& text);
    void showWithReason(const QString& text);

    const Clock& clock_;
    StationFileHost& host_;
    damage::ReportedOnce reported_;
    // The file and the platform's reason of the last failed copy or replacement, for the error text that
    // follows it.
    QString lastFailure_;
};

}  // namespace orvana
