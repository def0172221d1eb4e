#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/DayTime.h"
#include "core/KlientTiming.h"
#include "core/Memo.h"

namespace orvana::protocols {

// The separator under the header and under every entry of a protocol summary.
inline const QString kSeparator = QString(43, QLatin1Char('_'));
// The start of a performed-run entry (two blanks at its end).
inline const QString kPerformedPrefix = QStringLiteral("Orvana Therapy TIMING  ");
// The start of a lost-run entry.
inline const QString kLostPrefix =
    QString::fromUtf8("Orvana Timing: !! NEPROBĚHLA Orvana Therapy / NO Orvana Therapy: ");
// The notices that a protocol summary could not be written: for a performed run and for a lost one.
inline constexpr int kSummaryNotWrittenMessage = 9100;
inline constexpr int kLostSummaryNotWrittenMessage = 9101;
// The notices that a log could not be written: the lost-run log (the runs stay in the station schedule)
// and the run log while a run goes ahead (its line waits for the next write).
inline constexpr int kLostRunLogNotWrittenMessage = 9520;
inline constexpr int kRunLogNotWrittenMessage = 9521;
// The notices of side products that failed before a run that then did not take place: they promise
// nothing about the run.
inline constexpr int kSummaryNotWrittenNoRunMessage = 9522;
inline constexpr int kHandOffFailedNoRunMessage = 9523;
// The wish memo holds this many lines.
inline constexpr int kWishLines = 23;

// A name that comes from a client file or from another station's schedule made fit to be one component
// of a path: path separators, drive colons, characters Windows forbids in names and control characters
// become "_", a name of only dots and blanks (".", "..", ". .") has its dots replaced and one of blanks
// alone becomes underscores, so it never leads outside the folder it is put in.
QString safeNameComponent(const QString& name);

// Waits, pause by pause, until the file exists; at most kFileWaitPauses pauses. Throws FileError naming
// the file when it does not appear, so the operation stops before it changes anything further.
void waitForFile(const QString& storedPath, const std::function<void()>& pause);

// The stored path of a client's protocol summary for the file-name stem and the client folder, creating
// the folders on the way (one level each). The base folder is the first line of 0cestaEx.txt (an empty
// line, or one that names no drive or network share, counts as no such file), the client folder below it,
// and its Protocol subfolder while 0podadr.txt exists; without 0cestaEx.txt the summary lies in
// C:\OrvanaTherapy\Protocol.
QString summaryPath(const QString& stem, const QString& clientFolder);

// The five header lines of a new protocol summary, from the run's entry; control characters in the
// client's texts are written as blanks.
QStringList headerLines(const KlientTiming& entry, int language);

// The run's length in minutes as a summary shows it: seconds / 6 rounded half to even, / 10, with the
// user's decimal separator and no trailing zeros (200 s -> "3,3", 300 s -> "5").
QString minutesText(int seconds, const QString& decimalSeparator);

// "Orvana Therapy TIMING  <now> /<minutes><message 16>/"
QString performedLine(double now, int seconds, const DateTimeFormat& format, int language);
// The lost-run prefix followed by the run's date-time as the list shows it.
QString lostLine(double pozdat, const DateTimeFormat& format);

// Appends an entry to a client's protocol summary through the local working file SUMAsumTim.txt: the
// summary is copied to it and loaded (or the header is made for a new summary), the entry and a
// separator are added, the working file is saved and copied over the summary. The summary itself is
// only ever replaced by a copy. `memo` is the window's hidden memo; `pause` is its short pause.
void appendSummaryEntry(Memo& memo, const QString& stem, const QString& clientFolder,
                        const KlientTiming& entry, const QString& entryLine, int language,
                        const std::function<void()>& pause);

// Appends one line to the run log DataTiming.txt through the memo (the file is created when missing).
void appendRunLog(Memo& memo, const QString& line);
// Appends the lines, in their order, the same way.
void appendRunLog(Memo& memo, const QStringList& lines);

// The lost-run log: the old lines of Lost_DataTiming.txt (none when it is missing) are loaded into
// `memo`; saveLostRunLog writes the memo back whole.
void loadLostRunLog(Memo& memo);
void saveLostRunLog(const Memo& memo);

// The 23 fixed lines of the wish memo; line 16 repeats line 5.
QStringList wishLines();

}  // namespace orvana::protocols
