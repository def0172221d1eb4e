// KontrolaNekovert: this station's entered timings pruned, sorted and written back.

#include "ChainTestSupport.h"

namespace orvana::test {
namespace {

KlientTiming blanked(const QString& surname) {
    KlientTiming t = timing(surname, kNoon + 5, 7, 3);
    t.clear();  // emptied in place by the editor; the count still includes it
    return t;
}

// The timings every case starts from, in the order the editor appended them.
std::vector<KlientTiming> enteredMix() {
    return {
        timing(QStringLiteral("SinglePast"), kNoon - 0.1),
        timing(QStringLiteral("SingleNow"), kNoon),
        blanked(QStringLiteral("Blanked")),
        timing(QStringLiteral("SingleFuture"), kToday + 2),
        timing(QStringLiteral("HourlyEnded"), kNoon - 6.0 / 24, 1, 0),  // ended an hour ago
        timing(QStringLiteral("DailyEndsNow"), kToday - 0.5, 7, 2),     // ends exactly now
        timing(QStringLiteral("DailyRunning"), kToday - 1, 7, 3),       // ends tomorrow
        timing(QStringLiteral("EndlessOld"), kToday - 100, 7, 11),      // never ends
    };
}

struct PruningCase {
    const char* name;
    std::vector<KlientTiming> entered;
    bool overflowFlag;
    QStringList kept;  // slots 1..count afterwards
};

const PruningCase kPruningCases[] = {
    {"FinishedAndBlankedTimingsGo", enteredMix(), false, {"SingleFuture", "DailyRunning", "EndlessOld"}},
    {"AfterOverflowNothingGoesButAllIsSorted",
     enteredMix(),
     true,
     {"SingleFuture", "SingleNow", "SinglePast", "HourlyEnded", "DailyEndsNow", "DailyRunning", "EndlessOld",
      ""}},
    {"EqualTimesKeepTheirOrder",
     {timing("A", kToday + 3), timing("B", kToday + 3, 7, 2), timing("Late", kToday + 4),
      timing("C", kToday + 3)},
     false,
     {"Late", "A", "B", "C"}},
    {"EmptyFileStaysEmpty", {}, false, {}},
    // An endless timing dated before 1900 (a negative day count) sorts after an emptied slot: it stays all
    // the same (found by fuzzing: it was dropped with the ended timing).
    {"EndlessTimingBefore1900Stays",
     {timing("Before1900", -600000.0, 1, 11), timing("Ended", kToday - 2), timing("Future", kToday + 1)},
     false,
     {"Future", "Before1900"}},
};

class PruningCases : public ChainTest, public ::testing::WithParamInterface<PruningCase> {};

TEST_P(PruningCases, EnteredTimingsAreRewrittenLatestFirst) {
    const PruningCase& c = GetParam();
    writeTable(entered("0"), c.entered);
    chain.PreplPamet = c.overflowFlag;

    chain.KontrolaNekovert();

    const ScheduleTable after = readTable(entered("0"));
    EXPECT_EQ(surnames(after), c.kept);
    for (int i = 1; i < after.count(); ++i) EXPECT_GE(after[i].POZDAT, after[i + 1].POZDAT);
    // The removed slots now follow the count, emptied.
    for (int i = after.count() + 1; i <= static_cast<int>(c.entered.size()); ++i) {
        EXPECT_EQ(after[i].POZDAT, 0.0);
        EXPECT_TRUE(after[i].pp.empty());
        EXPECT_EQ(after[i].opak, 0);
    }
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_EQ(host.pauses, 0);
    EXPECT_FALSE(fileExists(workingCopy()));
    EXPECT_EQ(chain.PreplPamet, c.overflowFlag);  // only the expansion changes it
}

INSTANTIATE_TEST_SUITE_P(KontrolaNekovert, PruningCases, ::testing::ValuesIn(kPruningCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, MissingEnteredTimingsAreCreatedEmpty) {
    chain.settings.station = QStringLiteral("4");
    chain.settings.timingFolder = QStringLiteral("C:\\Shared\\");
    chain.KontrolaNekovert();
    const ScheduleTable after = readTable(entered("4", QStringLiteral("C:\\Shared\\")));
    EXPECT_EQ(after.count(), 0);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(ChainTest, OverflowFlagOfOneChainProtectsTheNext) {
    // 42 endless hourly timings overflow the schedule; the finished single timing beside them must
    // survive the next chain's pruning, and goes once the schedule fits again.
    std::vector<KlientTiming> timings(42, timing(QStringLiteral("Endless"), kNoon + 0.01, 1, 11));
    timings.push_back(timing(QStringLiteral("Soon"), kNoon + 0.001));
    writeTable(entered("0"), timings);
    chain.run();
    ASSERT_TRUE(chain.PreplPamet);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Out of memory, first free space.")});

    clock.advanceMs(3'600'000);  // "Soon" has passed
    chain.run();
    EXPECT_EQ(readTable(entered("0")).count(), 43);

    writeTable(entered("0"), {timing(QStringLiteral("Soon"), kNoon + 0.001)});
    chain.run();  // the flag still stands from the last expansion: kept once more
    EXPECT_EQ(readTable(entered("0")).count(), 1);
    EXPECT_FALSE(chain.PreplPamet);
    chain.run();
    EXPECT_EQ(readTable(entered("0")).count(), 0);
}

}  // namespace
}  // namespace orvana::test
