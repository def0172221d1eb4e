#include "schedule/Timings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Codes.h"

namespace orvana {

namespace {

// Every step and duration is a whole number of hours; counting in hours keeps the step counts exact.
long long wholeHours(double days) { return std::llround(days * 24.0); }

// Within a range of doubles of one spacing u (|t| from 2^(e-1) to 2^e), adding `step` to a multiple of u
// rounds the sum to the multiple of u nearest to it, so every addition adds the same whole number b of
// spacings: round(step / u), unless step / u ends in exactly one half (then the rounding would follow
// the parity of t). Leaps over as many additions as stay well inside the range and at or before
// `until`, and returns how many; 0 when no leap of two or more can be made exactly.
long long leapWithinSpacing(double& t, double step, double until, long long maxSteps) {
    if (!(std::fabs(t) >= 1.0) || !std::isfinite(t) || !(step > 0.0) || !std::isfinite(step)) return 0;
    int e = 0;
    std::frexp(t, &e);
    const double u = std::ldexp(1.0, e - 53);
    const double q = step / u;  // exact: u is a power of two
    if (q >= 0x1p60 || q - std::floor(q) == 0.5) return 0;
    const auto b = static_cast<long long>(std::nearbyint(q));
    if (b < 1) return 0;
    const auto a = static_cast<long long>(t / u);  // exact: t is a multiple of u, |a| in [2^52, 2^53)
    constexpr long long kLow = 1LL << 52;
    constexpr long long kHigh = 1LL << 53;
    // Addition j (from a + j·b spacings) stays exact while its sum keeps a margin from the range's ends:
    // below 2^53 going up, above 2^52 in size going toward zero.
    const long long last = a > 0 ? kHigh - b - 2 : -(kLow + b + 2);
    if (last < a) return 0;
    const long long lastInRange = std::min((last - a) / b, maxSteps - 1);
    const auto at = [&](long long k) { return static_cast<double>(a + k * b) * u; };
    // Every leapt addition starts at or before `until`; a first guess, then corrected by exact values.
    long long j = lastInRange;
    const double guess = std::floor((until - t) / (static_cast<double>(b) * u));
    if (guess < static_cast<double>(j)) j = std::max(0LL, static_cast<long long>(guess));
    while (j > 0 && at(j) > until) --j;
    while (j < lastInRange && at(j + 1) <= until) ++j;
    if (j < 1) return 0;
    t = at(j + 1);
    return j + 1;
}

}  // namespace

long long addStepsWhileNotAfter(double& t, double step, double until, long long maxSteps) {
    long long taken = 0;
    while (taken < maxSteps && t <= until) {
        const long long leapt = leapWithinSpacing(t, step, until, maxSteps - taken);
        if (leapt > 0) {
            taken += leapt;
        } else {
            t += step;
            ++taken;
        }
    }
    return taken;
}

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

int expandTimings(const ScheduleTable& timings, double now, ScheduleTable& runs, bool& overflow,
                  double* earliestStep) {
    const double limit = std::floor(now) + kHorizonDays;
    double earliest = std::numeric_limits<double>::infinity();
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
        // Advanced by repeated addition, as the schedule has always been computed. The steps at or
        // before now give no run and are passed over first.
        double t = timing.POZDAT;
        const long long passed = steps < 0 ? 0 : addStepsWhileNotAfter(t, step, now, steps + 1);
        for (long long k = passed; k <= steps; ++k) {
            if (t >= limit) break;  // every later step lies past the horizon too
            if (now < t) {
                if (next > kMaxRuns) {
                    overflow = true;
                    break;
                }
                KlientTiming& run = runs[next++];
                run = timing;
                run.POZDAT = storedRunTime(t);
                if (t < earliest) earliest = t;
            }
            t += step;
        }
    }
    if (earliestStep) *earliestStep = earliest;
    return next - 1;
}

QString entryFault(const KlientTiming& timing) {
    if (!std::isfinite(timing.POZDAT) || timing.POZDAT < kFirstDayCount || timing.POZDAT > kLastDayCount)
        return QStringLiteral("a date-time outside the years 1 to 9999");
    if (timing.opak < 0 || timing.opak >= kOpakCodes)
        return QStringLiteral("repetition code %1 outside 0..%2").arg(timing.opak).arg(kOpakCodes - 1);
    if (timing.delka < 0 || timing.delka >= kDelkaCodes)
        return QStringLiteral("duration code %1 outside 0..%2").arg(timing.delka).arg(kDelkaCodes - 1);
    return {};
}

QList<int> leaveOutUnusable(ScheduleTable& table) {
    QList<int> leftOut;
    const int count = std::clamp(table.count(), 0, ScheduleTable::kSlots);
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (!entryFault(table[i]).isEmpty()) {
            leftOut.append(i);
            continue;
        }
        if (++kept != i) table[kept] = table[i];
    }
    if (leftOut.isEmpty()) return leftOut;
    for (int i = kept + 1; i <= count; ++i) table[i].clear();
    table.setCount(kept);
    return leftOut;
}

}  // namespace orvana
