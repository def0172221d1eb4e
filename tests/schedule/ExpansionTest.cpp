// Konverze: the merged timings expanded into the station schedule over the 31-day window.

#include <bit>
#include <cstdint>

#include "ChainTestSupport.h"
#include "core/Codes.h"
#include "l10n/Messages.h"
#include "schedule/Timings.h"

namespace orvana::test {
namespace {

// The stored time of a run whose step falls at `nominal`.
double stored(double nominal) { return std::nearbyint((nominal + 0.0001) * 100000.0) * 0.00001; }

struct ExpansionCase {
    const char* name;
    double start;  // POZDAT of the timing
    int opak;
    int delka;
    std::vector<double> steps;  // nominal times of the expected runs, latest first
    bool single = false;        // a single timing keeps its POZDAT unshifted
};

std::vector<double> everyStep(double first, double step, int n) {
    std::vector<double> v;
    for (int k = n - 1; k >= 0; --k) v.push_back(first + k * step);
    return v;
}

const ExpansionCase kExpansionCases[] = {
    {"HourlyForFiveHoursGivesSix", at(kToday + 1, 10), 1, 0, everyStep(at(kToday + 1, 10), 1.0 / 24, 6)},
    {"DailyForOneDayGivesTwo", at(kToday + 2, 6), 7, 2, everyStep(at(kToday + 2, 6), 1.0, 2)},
    {"TwelveHourlyForOneDayGivesThree", kToday + 3, 6, 2, everyStep(kToday + 3, 0.5, 3)},
    // Started ten days ago at 14:00: today 14:00 is the first future step, day 30 the last before the
    // horizon.
    {"EndlessDailyStartedTenDaysAgo", at(kToday - 10, 14), 7, 11, everyStep(at(kToday, 14), 1.0, 31)},
    {"EndlessFortyDaysAheadGivesNone", at(kToday + 40, 12), 7, 11, {}},
    {"SingleFortyDaysAheadIsCopied", at(kToday + 40, 12), 0, 0, {at(kToday + 40, 12)}, true},
    // The step at today noon equals the current moment: not written.
    {"StepExactlyNowIsLeftOut", at(kToday - 10, 12), 7, 11, everyStep(at(kToday + 1, 12), 1.0, 30)},
    // From tomorrow midnight every day: the step at the horizon (day 31, 0:00) is not written.
    {"StepExactlyAtHorizonIsLeftOut", kToday + 1, 7, 11, everyStep(kToday + 1, 1.0, 30)},
    // Weekly for four weeks from day 3: steps on days 3, 10, 17, 24 and 31; day 31 is the horizon.
    {"WeeklyEndingOnHorizon", kToday + 3, 10, 8, everyStep(kToday + 3, 7.0, 4)},
    {"HourlyStartingNowSkipsItsFirstStep", kNoon, 1, 0, everyStep(at(kToday, 13), 1.0 / 24, 5)},
    // Every hour for 12 hours, started 3.5 hours ago: the steps still ahead remain.
    {"HourlyStartedEarlierKeepsFutureSteps", kNoon - 3.5 / 24, 1, 1,
     everyStep(kNoon + 0.5 / 24, 1.0 / 24, 9)},
};

class ExpansionCases : public ChainTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpansionCases, StationScheduleHoldsTheRunsLatestFirst) {
    const ExpansionCase& c = GetParam();
    KlientTiming t = timing(QStringLiteral("Novák"), c.start, c.opak, c.delka);
    t.phone.setText(QStringLiteral("777 123 456"));
    t.zal = 7;
    writeTable(merged(), {t});

    chain.Konverze();

    const ScheduleTable runs = readTable(schedule());
    ASSERT_EQ(runs.count(), static_cast<int>(c.steps.size()));
    for (int i = 1; i <= runs.count(); ++i) {
        const double nominal = c.steps[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(i);
        if (c.single) {
            EXPECT_EQ(runs[i].POZDAT, nominal);
        } else {
            EXPECT_NEAR(runs[i].POZDAT, stored(nominal), 1e-9);
            EXPECT_NEAR(runs[i].POZDAT - nominal, 0.0001, 0.000005);  // 8.64 s late, on the 0.00001 grid
            EXPECT_EQ(std::nearbyint(runs[i].POZDAT * 100000.0) * 0.00001, runs[i].POZDAT);
        }
        // Everything but the time is the timing's.
        KlientTiming expected = t;
        expected.POZDAT = runs[i].POZDAT;
        EXPECT_EQ(std::memcmp(&runs[i], &expected, sizeof expected), 0);
    }
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pauses, 1);  // the one pause after the sort
    EXPECT_FALSE(chain.PreplPamet);
}

INSTANTIATE_TEST_SUITE_P(Konverze, ExpansionCases, ::testing::ValuesIn(kExpansionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, SeveralTimingsInterleaveIntoOneOrder) {
    writeTable(merged(), {timing(QStringLiteral("Daily"), at(kToday + 1, 9), 7, 3),
                          timing(QStringLiteral("Single"), at(kToday + 1, 20)),
                          timing(QStringLiteral("Hourly"), at(kToday + 1, 8), 1, 0)});
    chain.Konverze();
    const ScheduleTable runs = readTable(schedule());
    // Daily 9:00 and hourly 9:00 on the first day fall together: the daily run came first and stays first.
    EXPECT_EQ(surnames(runs), (QStringList{"Daily", "Daily", "Single", "Hourly", "Hourly", "Hourly", "Hourly",
                                           "Daily", "Hourly", "Hourly"}));
    for (int i = 1; i < runs.count(); ++i) EXPECT_GE(runs[i].POZDAT, runs[i + 1].POZDAT);
}

// The expansion hands its runs to the sort in memory: the station schedule is written once, sorted.
TEST_F(ChainTest, PastSingleTimingIsCopiedThenDroppedBySort) {
    switchCheckpointsOn();
    writeTable(merged(),
               {timing(QStringLiteral("Past"), kNoon - 0.1), timing(QStringLiteral("Future"), kNoon + 1)});
    ScheduleTable expanded;
    bool overflow = false;
    expanded.setCount(expandTimings(readTable(merged()), clock.now(), expanded, overflow));
    EXPECT_EQ(surnames(expanded), (QStringList{"Past", "Future"}));

    QStringList namesAtKon11;
    host.onMessage = [&](const QString& text) {
        if (text == QStringLiteral("Kon11 Konverze 2")) namesAtKon11 = surnames(readTable(schedule()));
    };
    chain.Konverze();
    EXPECT_EQ(namesAtKon11, QStringList{"Future"});
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Future"});
}

TEST_F(ChainTest, EmptyMergedFileGivesEmptySchedule) {
    writeTable(schedule(), {timing(QStringLiteral("Old"), kNoon + 1)});
    writeTable(merged(), {});
    chain.Konverze();
    const ScheduleTable runs = readTable(schedule());
    EXPECT_EQ(runs.count(), 0);
    EXPECT_EQ(runs[1].POZDAT, 0.0);
    EXPECT_TRUE(host.messages.isEmpty());
}

// An endless hourly timing gives a run every hour until the horizon, about 740 runs: 41 of them
// ask for more than the schedule holds.
struct OverflowCase {
    const char* name;
    int timings;
    int opak;
    int delka;
    bool overflows;
    int runs;
};

const OverflowCase kOverflowCases[] = {
    {"EndlessHourlyOverflowAt29998", 41, 1, 11, true, 29998},
    {"SinglesOverflowAt29998", 30000, 0, 0, true, 29998},
    {"ExactlyFullDoesNotOverflow", 29998, 0, 0, false, 29998},
    {"SmallScheduleClearsFlag", 3, 1, 11, false, 3 * 732},
};

class OverflowCases : public ChainTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowCases, StationScheduleStopsAtItsLastSlot) {
    const OverflowCase& c = GetParam();
    std::vector<KlientTiming> timings;
    for (int i = 0; i < c.timings; ++i)
        timings.push_back(
            timing(QStringLiteral("Client %1").arg(i), at(kToday, 12, 30) + i * 1e-6, c.opak, c.delka));
    writeTable(merged(), timings);
    chain.PreplPamet = !c.overflows;  // the flag of the previous chain never survives an expansion

    chain.Konverze();

    EXPECT_EQ(readTable(schedule()).count(), c.runs);
    EXPECT_EQ(chain.PreplPamet, c.overflows);
    const QStringList expected =
        c.overflows ? QStringList{QStringLiteral("Out of memory, first free space.")} : QStringList{};
    EXPECT_EQ(host.messages, expected);
    if (c.overflows) {
        EXPECT_EQ(host.messages.first(), FATisk(2045, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Konverze, OverflowCases, ::testing::ValuesIn(kOverflowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, OverflowMessageFollowsTheLanguage) {
    chain.settings.language = 0;
    std::vector<KlientTiming> timings(41, timing(QStringLiteral("Endless"), kNoon + 0.01, 1, 11));
    writeTable(merged(), timings);
    chain.Konverze();
    EXPECT_EQ(host.messages, QStringList{FATisk(2045, 0)});
}

TEST_F(ChainTest, MissingMergedFileKeepsTheStationSchedule) {
    writeTable(schedule(), {timing(QStringLiteral("Kept"), kNoon + 1)});
    const QByteArray before = bytesOf(schedule());
    chain.PreplPamet = true;

    chain.Konverze();

    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Error SUM 2")});
    EXPECT_EQ(bytesOf(schedule()), before);
    EXPECT_TRUE(chain.PreplPamet);  // the kept schedule is still the overflowing one
    EXPECT_FALSE(fileExists(merged()));
}

// --- Timings that started long ago ---

// One addition at a time, as the schedule has always advanced a repeated timing.
long long addOneByOne(double& t, double step, double until, long long maxSteps) {
    long long taken = 0;
    for (; taken < maxSteps && t <= until; ++taken) t += step;
    return taken;
}

struct StepRunCase {
    const char* name;
    double start;
    int opak;
    double until;
    long long maxSteps;
};

const StepRunCase kStepRunCases[] = {
    // From the first day count to now: across zero and every range of doubles of one spacing.
    {"HourlyFromTheYearOne", kFirstDayCount + 10.0 / 24, 1, kNoon, 1LL << 40},
    {"EveryFourHoursFrom1900", 2.3, 4, kNoon, 1LL << 40},
    {"HourlyTenYearsBack", kNoon - 3650, 1, kNoon, 1LL << 40},
    {"AcrossZero", -3.7, 1, 5.0, 1LL << 40},
    {"StoppedByTheStepCount", kFirstDayCount, 2, kNoon, 1'000'000},
    {"StartAfterUntil", kNoon + 1, 1, kNoon, 1LL << 40},
    {"NoStepAllowed", kNoon - 100, 1, kNoon, 0},
};

void PrintTo(const StepRunCase& c, std::ostream* os) { *os << c.name; }

class StepRunCases : public ::testing::TestWithParam<StepRunCase> {};

TEST_P(StepRunCases, LeapsEndWhereSingleAdditionsEnd) {
    const StepRunCase& c = GetParam();
    const double step = FaOpakKrok(c.opak);
    double plain = c.start;
    double fast = c.start;
    const long long plainSteps = addOneByOne(plain, step, c.until, c.maxSteps);
    const long long fastSteps = addStepsWhileNotAfter(fast, step, c.until, c.maxSteps);
    EXPECT_EQ(fastSteps, plainSteps);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain));
}

INSTANTIATE_TEST_SUITE_P(Konverze, StepRunCases, ::testing::ValuesIn(kStepRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every step code, starting just below and above the places where the spacing of doubles changes.
TEST(StepRuns, EveryStepAcrossEverySpacingEdge) {
    for (int opak = 1; opak < kOpakCodes; ++opak) {
        const double step = FaOpakKrok(opak);
        for (int e = 0; e <= 17; ++e) {
            const double edge = std::ldexp(1.0, e);
            for (const double start :
                 {edge - 3 * step - 1e-7, edge - 0.001, edge, -edge - 2 * step, -edge + 1e-9}) {
                SCOPED_TRACE(testing::Message() << "opak " << opak << " start " << start);
                double plain = start;
                double fast = start;
                const double until = start + 400 * step;
                EXPECT_EQ(addStepsWhileNotAfter(fast, step, until, 1LL << 40),
                          addOneByOne(plain, step, until, 1LL << 40));
                EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(plain));
            }
        }
    }
}

// An endless timing whose start lies centuries back (a damaged or foreign file can hold one) gives the
// runs that one addition at a time gives: seconds away from start + k × step by now.
TEST_F(ChainTest, TimingStartedInTheYearOneGivesTheRunsOfRepeatedAddition) {
    const KlientTiming ancient = timing(QStringLiteral("Ancient"), kFirstDayCount + 10.0 / 24, 1, 11);
    writeTable(merged(), {ancient});

    chain.Konverze();

    const double limit = kToday + 31;
    const long long m = static_cast<long long>(limit - std::trunc(ancient.POZDAT)) * 24;
    std::vector<double> expected;
    double t = ancient.POZDAT;
    for (long long k = 0; k <= m; ++k, t += kHourDays)
        if (kNoon < t && t < limit) expected.insert(expected.begin(), stored(t));
    ASSERT_GT(expected.size(), 700u);
    EXPECT_EQ(times(readTable(schedule())), expected);
    // The additions drifted: by the start's clock the first run would come seconds later.
    EXPECT_GT(std::fabs(expected.back() - stored(at(kToday, 13))), 1.0 / 86400);
}

}  // namespace
}  // namespace orvana::test
