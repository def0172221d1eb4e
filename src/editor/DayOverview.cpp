/*
 * Builds the day overview's 144 slot lines. Each line starts as its slot's time, or as kPastSlot
 * for a slot of today that has begun. Runs of the chosen day are then appended to the line of
 * their slot. visibleDayLines finally drops today's past slots that hold no run and counts them.
 * slotTimes is built once and passed in as `times`.
 */
#include "editor/DayOverview.h"

#include <algorithm>
#include <cmath>

#include "core/Codes.h"
#include "editor/TextTable.h"

namespace orvana::editor {

namespace {

// A text of two characters or fewer is kept whole; "1985" gives "85".
QString lastTwo(const QString& text) { return text.size() <= 2 ? text : text.right(2); }

}  // namespace

int slotOfRun(double pozdat) {
    // The fractional part is the time of day: pozdat 5.5 gives 0.5, and 0.5 × 144 gives slot 72.
    const double timeOfDay = pozdat - std::trunc(pozdat);
    // The rounding of the desktop the system was made for: halves to the even neighbour.
    const double slot = std::nearbyint(timeOfDay * kSlotsPerDay);
    return static_cast<int>(std::clamp(slot, 0.0, static_cast<double>(kSlotsPerDay - 1)));
}

void addRunToLine(QString& line, const KlientTiming& run) {
    // A full line stays as it is: what a run would add is cut off again.
    if (line.size() >= kDayLineLimit) return;
    line.reserve(kDayLineLimit + 1 + 2 * 41 + 4);
    const QString surname = decoded(run.pp);
    const QString firstName = decoded(run.jj);
    const QString birth = decoded(run.dnr);
    line += QLatin1Char('\t');
    // The tab just added is not counted, so the choice rests on the line as it stood before this
    // run.
    if (line.size() - 1 <= kLongFormLimit) {
        line += surname + QLatin1Char('.') + firstName;
    } else {
        line += surname.left(6) + QLatin1Char('.');
        if (!firstName.isEmpty()) line += firstName.front() + QString(firstName.back());
    }
    line += QLatin1Char('.') + lastTwo(birth) + QLatin1Char('/');
    // The run is added in full first and then cut, so the last run on a full line may end
    // mid-name.
    if (line.size() > kDayLineLimit) line.truncate(kDayLineLimit);
}

QStringList slotTimes(const DateTimeFormat& format) {
    QStringList times;
    times.reserve(kSlotsPerDay);
    for (int j = 0; j < kSlotsPerDay; ++j)
        times.append(BezSec(format.timeText(static_cast<double>(j) / kSlotsPerDay)));
    return times;
}

QStringList emptyDayLines(double now, int PozDnyzobr, const QStringList& times) {
    const double today = std::trunc(now);
    QStringList lines;
    lines.reserve(kSlotsPerDay);
    for (int j = 0; j < kSlotsPerDay; ++j) {
        const double start = static_cast<double>(j) / kSlotsPerDay;
        // At noon today (now = today + 0.5), slot 72 starts at today + 0.5, which is ≤ now, so it
        // shows as past.
        lines.append(PozDnyzobr <= 0 && today + start <= now ? kPastSlot : times.value(j));
    }
    return lines;
}

void addRunOfDay(QStringList& lines, const KlientTiming& run, double day) {
    // A run on any other day is skipped.
    if (std::trunc(run.POZDAT) == day) addRunToLine(lines[slotOfRun(run.POZDAT)], run);
}

QStringList dayLines(const ScheduleTable* schedule, double now, int PozDnyzobr, const QStringList& times) {
    QStringList lines = emptyDayLines(now, PozDnyzobr, times);
    if (!schedule) return lines;
    const double day = std::trunc(now + PozDnyzobr);
    // Entries are numbered 1..count, so the loop walks from the last entry to the first.
    const int count = std::clamp(schedule->count(), 0, ScheduleTable::kSlots);
    for (int i = count; i >= 1; --i) addRunOfDay(lines, (*schedule)[i], day);
    return lines;
}

QStringList visibleDayLines(const QStringList& lines, int& PcUmazlych) {
    PcUmazlych = 0;
    QStringList visible;
    visible.reserve(lines.size());
    for (const QString& line : lines) {
        // A past slot that holds runs has a tab, so it stays visible and is not counted in
        // PcUmazlych.
        if (line.contains(QLatin1Char('\t'))) {
            QString shown = line;
            shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
            visible.append(shown);
        } else if (line.contains(kPastSlot)) {
            ++PcUmazlych;
        } else {
            visible.append(line);
        }
    }
    return visible;
}

}  // namespace orvana::editor
