#pragma once

#include <QString>
#include <QStringList>

#include "core/DayTime.h"
#include "core/ScheduleTable.h"

namespace orvana::editor {

// A day has 144 ten-minute slots; slot j begins j/144 of a day after midnight.
inline constexpr int kSlotsPerDay = 144;
// A day line never grows past this many characters.
inline constexpr int kDayLineLimit = 79;
// Up to this many characters a line takes a run in the long form; past it in the short form.
inline constexpr int kLongFormLimit = 20;
// The line of a slot of today that has begun.
inline const QString kPastSlot = QStringLiteral("_________");

// The slot a run belongs to: its time of day x 144, rounded half to even. A run at 23:55 or later would
// round to the next day's first slot; it stays on its own day, in the last slot (23:50), where the user
// looks for the day's last runs.
int slotOfRun(double pozdat);

// The text a run adds to its slot's line: TAB, surname, ".", first name, ".", the last two characters of
// the date of birth, "/" while the line holds at most kLongFormLimit characters; past that TAB, the first
// six characters of the surname, ".", the first and the last character of the first name, ".", the last
// two of the date of birth, "/". The line is then cut to kDayLineLimit characters.
void addRunToLine(QString& line, const KlientTiming& run);

// The times of the 144 slots in the long time format without seconds.
QStringList slotTimes(const DateTimeFormat& format);

// The day lines of the day `PozDnyzobr` days from now before any run is added: line j the time of slot j
// (from `times`), or kPastSlot for a slot of today that has begun (its start at or before now).
QStringList emptyDayLines(double now, int PozDnyzobr, const QStringList& times);
// Adds the run to the line of its slot when it falls on `day` (a whole day count).
void addRunOfDay(QStringList& lines, const KlientTiming& run, double day);

// The day lines (SeznamprehledNONE) of the day `PozDnyzobr` days from now: line j the time of slot j
// (from `times`), or kPastSlot for a slot of today that has begun (its start at or before now), extended
// by the runs of `schedule` on that day, taken from its last entry to its first. Without a schedule the
// lines hold the times only.
QStringList dayLines(const ScheduleTable* schedule, double now, int PozDnyzobr, const QStringList& times);

// The visible day list (Seznamprehled): a line with runs with its TABs as blanks, a past slot without
// runs left out and counted in `PcUmazlych`, any other line as it is.
QStringList visibleDayLines(const QStringList& lines, int& PcUmazlych);

}  // namespace orvana::editor
