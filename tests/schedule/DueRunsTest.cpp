// Runs of the station schedule that fell due without being performed: which ones a refresh keeps, which
// it hands back as lost, and that none of them goes without a trace.

#include "ChainTestSupport.h"
#include "core/Codes.h"
#include "schedule/Timings.h"

namespace orvana::test {
namespace {

enum class Outcome { Kept, Lost, Gone };

struct DueCase {
    const char* name;
    double overdueMinutes;
    bool performsRuns = true;      // the primary station
    bool loopPerforming = false;   // the Play loop performs the schedule
    bool loggedAtStartUp = false;  // start-up's pass has logged it
    Outcome outcome = Outcome::Kept;
};

const DueCase kDueCases[] = {
    {"FiveMinutesOverdueStays", 5},
    {"NineteenMinutesOverdueStays", 19},
    {"TwentyOneMinutesOverdueIsLost", 21, true, false, false, Outcome::Lost},
    {"ThreeHoursOverdueIsLost", 180, true, false, false, Outcome::Lost},
    {"TwentyOneMinutesOverdueStaysWhileTheLoopPerforms", 21, true, true},
    {"ThreeHoursOverdueStaysWhileTheLoopPerforms", 180, true, true},
    {"LoggedByStartUpGoesWithoutASecondEntry", 5, true, false, true, Outcome::Gone},
    {"LoggedByStartUpGoesAlsoWhileTheLoopPerforms", 30, true, true, true, Outcome::Gone},
    // A secondary station performs nothing: its schedule only shows what the primary station will do.
    {"ASecondaryStationDropsItAsBefore", 5, false, false, false, Outcome::Gone},
};

class DueRuns : public ChainTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(DueRuns, ARunThatFellDueIsKeptOrHandedBackAsLost) {
    const DueCase& c = GetParam();
    const KlientTiming anchor = timing(QStringLiteral("Anchor"), kNoon + 1);
    const KlientTiming due = timing(QStringLiteral("Due"), kNoon - c.overdueMinutes * kMinuteDays);
    // The single timing is still entered; the pruning takes it out now that its time has passed.
    writeTable(entered(QStringLiteral("0")), {anchor, due});
    writeTable(schedule(), {anchor, due});
    chain.settings.performsRuns = c.performsRuns;
    chain.settings.keepEveryDueRun = c.loopPerforming;
    if (c.loggedAtStartUp) chain.settings.lostRunsLoggedUntil = kNoon - c.overdueMinutes * kMinuteDays;
    host.play = c.loopPerforming;

    chain.run();

    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readTable(entered(QStringLiteral("0"))).count(), 1);
    const ScheduleTable after = readTable(schedule());
    const std::vector<KlientTiming> lost = chain.takeLostRuns();
    switch (c.outcome) {
        case Outcome::Kept:
            ASSERT_EQ(surnames(after), (QStringList{"Anchor", "Due"}));
            EXPECT_EQ(std::memcmp(&after[2], &due, sizeof(KlientTiming)), 0);
            EXPECT_TRUE(lost.empty());
            break;
        case Outcome::Lost:
            EXPECT_EQ(surnames(after), QStringList{"Anchor"});
            ASSERT_EQ(lost.size(), 1u);
            EXPECT_EQ(std::memcmp(&lost[0], &due, sizeof(KlientTiming)), 0);
            break;
        case Outcome::Gone:
            EXPECT_EQ(surnames(after), QStringList{"Anchor"});
            EXPECT_TRUE(lost.empty());
            break;
    }
    // Taken once: the next look finds nothing.
    EXPECT_TRUE(chain.takeLostRuns().empty());
}

INSTANTIATE_TEST_SUITE_P(Chain, DueRuns, ::testing::ValuesIn(kDueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, AKeptRunIsHandedBackOnceWhenItPassesTheReserve) {
    chain.settings.performsRuns = true;
    const KlientTiming due = timing(QStringLiteral("Due"), kNoon - 0.5 * kMinuteDays);
    writeTable(entered(QStringLiteral("0")), {due});
    writeTable(schedule(), {due});
    int lost = 0;
    // Refreshes over half an hour: kept for 20 minutes after its time, then lost once, then gone.
    for (const int minute : {0, 10, 19, 20, 21, 29}) {
        clock.setElapsedMs(minute * 60'000LL);
        chain.run();
        const std::vector<KlientTiming> now = chain.takeLostRuns();
        lost += static_cast<int>(now.size());
        EXPECT_EQ(readTable(schedule()).count(), minute < 20 ? 1 : 0) << minute;
        if (!now.empty()) {
            EXPECT_EQ(minute, 20);
        }
    }
    EXPECT_EQ(lost, 1);
}

TEST_F(ChainTest, SeveralDueRunsStayAsManyAsThereAreAndLostOnesComeEarliestFirst) {
    chain.settings.performsRuns = true;
    const KlientTiming a = timing(QStringLiteral("Twin"), kNoon - 2 * kMinuteDays);
    const KlientTiming late1 = timing(QStringLiteral("Late1"), kNoon - 40 * kMinuteDays);
    const KlientTiming late2 = timing(QStringLiteral("Late2"), kNoon - 90 * kMinuteDays);
    const KlientTiming future = timing(QStringLiteral("Future"), kNoon + 0.5);
    writeTable(entered(QStringLiteral("0")), {future});
    // The same client twice at the same time (entered twice, the overwrite box not ticked).
    writeTable(schedule(), {future, a, a, late1, late2});

    chain.run();

    EXPECT_EQ(surnames(readTable(schedule())), (QStringList{"Future", "Twin", "Twin"}));
    const std::vector<KlientTiming> lost = chain.takeLostRuns();
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].pp.text(), QStringLiteral("Late2"));
    EXPECT_EQ(lost[1].pp.text(), QStringLiteral("Late1"));
}

// A repeated timing's run is stored 0.0001 day (8.64 s) after its step, and the expansion makes runs only
// for steps still ahead: a refresh in those seconds would drop the run before it ever fell due.
TEST_F(ChainTest, TheRunOfAStepJustPassedStaysUntilItsStoredTime) {
    chain.settings.performsRuns = true;
    const double start = kNoon + 3.0 / 86400;  // hourly for 5 hours from 3 s after noon: six runs
    writeTable(entered(QStringLiteral("0")), {timing(QStringLiteral("Hourly"), start, 1, 0)});
    chain.run();
    const ScheduleTable before = readTable(schedule());
    ASSERT_EQ(before.count(), 6);

    clock.advanceMs(5'000);  // the first step has passed; its run is stored 3.64 s ahead
    chain.run();

    const ScheduleTable after = readTable(schedule());
    ASSERT_EQ(after.count(), 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(std::memcmp(&after[i], &before[i], sizeof(KlientTiming)), 0) << i;
    EXPECT_TRUE(chain.takeLostRuns().empty());

    // Once due, it is a due run like any other; the next steps are made by the expansion, once each.
    clock.advanceMs(10'000);
    chain.run();
    EXPECT_EQ(readTable(schedule()).count(), 6);
}

TEST_F(ChainTest, OverwritingSameTimesAppliesToKeptRunsAsToNewOnes) {
    chain.settings.performsRuns = true;
    chain.settings.prepisShodne = true;
    const KlientTiming due = timing(QStringLiteral("Due"), kNoon - 1 * kMinuteDays);
    const KlientTiming close = timing(QStringLiteral("Close"), kNoon - 0.5 * kMinuteDays);
    writeTable(entered(QStringLiteral("0")), {});
    writeTable(schedule(), {close, due});
    chain.run();
    // Less than 0.001 day apart: the earlier one remains, as it would have before they fell due.
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Due"});
}

TEST_F(ChainTest, ADamagedOldScheduleKeepsNothingAndStopsNothing) {
    chain.settings.performsRuns = true;
    writeTable(entered(QStringLiteral("0")), {timing(QStringLiteral("Future"), kNoon + 1)});
    writeWholeFile(schedule(), QByteArray(1000, 'x'));
    chain.run();
    EXPECT_EQ(surnames(readTable(schedule())), QStringList{"Future"});
    EXPECT_TRUE(chain.takeLostRuns().empty());
}

}  // namespace
}  // namespace orvana::test
