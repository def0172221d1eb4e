#pragma once

#include <QList>
#include <QString>

#include "core/ScheduleTable.h"

namespace orvana {

// Runs are expanded up to midnight at the start of the 31st day after today.
inline constexpr double kHorizonDays = 31.0;
// A run is stored 0.0001 day (8.64 s) after its step, so a run planned for 14:30 never lists as 14:29.
inline constexpr double kRunShift = 0.0001;
// The station schedule holds at most this many runs: the slot after it is never filled.
inline constexpr int kMaxRuns = 29998;
// While Play runs, timings that ended less than 20 minutes ago stay in the merged file.
inline constexpr double kPlayReserve = 1.0 / 72.0;
// The day counts of 1 January 0001 and of the end of 31 December 9999.
inline constexpr double kFirstDayCount = -693593.0;
inline constexpr double kLastDayCount = 2958466.0;

// Where a timing ends: a single timing at its start, a repeated one at its start plus its duration;
// a timing without end never ends (+infinity).
double timingEnd(const KlientTiming& timing);

// The time a run stepping at `step` is stored at: step + 0.0001 day brought to the nearest multiple of
// 0.00001 day, ties to even.
double storedRunTime(double step);

// The number of steps after the first that a repeated timing may take (negative: none at all). With an
// end it is the duration over the step in whole hours; without end it reaches from the timing's day to
// `limit`, cut toward zero.
long long furtherSteps(const KlientTiming& timing, double limit);

// Adds `step` to `t` again and again while `t` lies at or before `until`, at most `maxSteps` times, and
// returns how many additions were made. `t` ends bit for bit where adding one step at a time leaves it
// (the additions drift from start + k × step: seconds over centuries), but a long stretch costs a few
// operations instead of one per step. An endless timing whose start lies centuries back, a date none of
// our writers makes but a damaged or foreign file can hold, would otherwise take millions of additions
// at every refresh, with the window frozen meanwhile.
long long addStepsWhileNotAfter(double& t, double step, double until, long long maxSteps);

// Expands timings 1..count into runs from slot 1 of `runs` (which the caller has cleared) and returns
// how many were written. A single timing is copied as it is; a repeated one gives a run for every step
// strictly between `now` and the horizon. When the next run would go past kMaxRuns, `overflow` is set
// and the remaining timings are skipped. With `earliestStep`, it is told the earliest step that gave a
// run of a repeated timing (+infinity when none did): until the clock reaches it, and within the same
// day, a later expansion of the same timings gives the same runs.
int expandTimings(const ScheduleTable& timings, double now, ScheduleTable& runs, bool& overflow,
                  double* earliestStep = nullptr);

// Why an entry cannot be used (a date-time that is not one, a code outside its table); empty when it
// can. A text whose length byte lies past its field is no fault: it reads as the whole field.
QString entryFault(const KlientTiming& timing);

// Leaves the unusable entries of slots 1..count out of a table just read: the usable ones move up in
// their order and the count drops by the entries left out, whose slots (as read) are returned. An empty
// entry is usable; it is the clean-up's to drop.
QList<int> leaveOutUnusable(ScheduleTable& table);

}  // namespace orvana
