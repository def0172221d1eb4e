#include "schedule/Timings.h"

#include <cmath>
#include <limits>

#include "core/Codes.h"
#include "core/FileError.h"

namespace orvana {

namespace {

// Every step and duration is a whole number of hours; counting in hours keeps the step counts exact.
long long wholeHours(double days) { return std::llround(days * 24.0); }

template <int Capacity>
bool tooLong(const ShortString<Capacity>& s) {
    return s.length > Capacity;
}

}  // namespace

double timingEnd(const KlientTiming& timing) {
    if (timing.opak <= 0) return timing.POZDAT;
    if (timing.delka == kDelkaWithoutEnd) return std::numeric_limits<double>::infinity();
    return timing.POZDAT + FaDeadTime(timing.delka);
}

double storedRunTime(double step) { return std::nearbyint((step + kRunShift) * 100000.0) * 0.00001; }

long long furtherSteps(const KlientTiming& timing, double limit) {
    const long long stepHours = wholeHours(FaOpakKrok(timing.opak));
    if (stepHours <= 0 || !std::isfinite(timing.POZDAT) || !std::isfinite(limit)) return -1;
    if (timing.delka == kDelkaWithoutEnd) {
        if (std::fabs(limit - timing.POZDAT) > 4.0 * kLastDayCount) return -1;
        const auto days = static_cast<long long>(limit - std::trunc(timing.POZDAT));
        return days * 24 / stepHours;
    }
    return wholeHours(FaDeadTime(timing.delka)) / stepHours;
}

int expandTimings(const ScheduleTable& timings, double now, ScheduleTable& runs, bool& overflow) {
    const double limit = std::floor(now) + kHorizonDays;
    const int count = timings.count();
    int next = 1;
    for (int i = 1; i <= count && !overflow; ++i) {
        const KlientTiming& timing = timings[i];
        if (timing.opak == 0) {
            if (next > kMaxRuns) {
                overflow = true;
                break;
            }
            runs[next++] = timing;
            continue;
        }
        const double step = FaOpakKrok(timing.opak);
        const long long steps = furtherSteps(timing, limit);
        // Advanced by repeated addition, as the schedule has always been computed.
        double t = timing.POZDAT;
        for (long long k = 0; k <= steps; ++k) {
            if (t >= limit) break;  // every later step lies past the horizon too
            if (now < t) {
                if (next > kMaxRuns) {
                    overflow = true;
                    break;
                }
                KlientTiming& run = runs[next++];
                run = timing;
                run.POZDAT = storedRunTime(t);
            }
            t += step;
        }
    }
    return next - 1;
}

QString entryFault(const KlientTiming& timing) {
    if (!std::isfinite(timing.POZDAT) || timing.POZDAT < kFirstDayCount || timing.POZDAT > kLastDayCount)
        return QStringLiteral("a date-time outside the years 1 to 9999");
    if (timing.opak < 0 || timing.opak >= kOpakCodes)
        return QStringLiteral("repetition code %1 outside 0..%2").arg(timing.opak).arg(kOpakCodes - 1);
    if (timing.delka < 0 || timing.delka >= kDelkaCodes)
        return QStringLiteral("duration code %1 outside 0..%2").arg(timing.delka).arg(kDelkaCodes - 1);
    if (tooLong(timing.pp) || tooLong(timing.jj) || tooLong(timing.dnr) || tooLong(timing.phone) ||
        tooLong(timing.email) || tooLong(timing.adresaAkt) || tooLong(timing.pozn))
        return QStringLiteral("a text longer than its field");
    return {};
}

void checkEntries(const QString& path, const ScheduleTable& table) {
    for (int i = 1; i <= table.count(); ++i) {
        const QString fault = entryFault(table[i]);
        if (!fault.isEmpty())
            throw FileError(path,
                            QStringLiteral("damaged schedule file: slot %1 holds %2").arg(i).arg(fault));
    }
}

}  // namespace orvana
