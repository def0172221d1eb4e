#pragma once

#include <QString>

#include "core/DayTime.h"
#include "core/KlientTiming.h"

namespace orvana {

// The five blanks that join the fields of a list line.
inline constexpr QStringView kListSeparator = u"     ";

// The date-time of a run as the list and the logs show it: the run time moved on by 0.0001 day and
// rounded to the nearest 0.0001 day (ties to even), so a run planned for 14:30 never shows as 14:29,
// then written in the user's format without its seconds. A value that is no date (a damaged entry) gives
// an empty text.
// The Play loop lists its own table with the times as stored (`AsStored`).
enum class ListTime { Rounded, AsStored };
QString listTimeText(double pozdat, const DateTimeFormat& format, ListTime time = ListTime::Rounded);

// A client's text as a line of the list, the logs and the protocols carries it: control characters
// (line ends, tabs, other C0 and C1 controls, line and paragraph separators) become blanks, so a name
// from a peer's or a damaged file can never split a line or forge one.
QString blankControls(QString text);

// The list line of an entry: time, surname, first name, date of birth, repetition and duration texts,
// joined by five blanks each; an empty field keeps its separators. The texts pass blankControls.
QString listLine(const KlientTiming& entry, const DateTimeFormat& format, ListTime time = ListTime::Rounded);

}  // namespace orvana
