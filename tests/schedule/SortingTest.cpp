// Seradit and SeraditKonvert: what stays in the merged file and the station schedule, in which order,
// and the fast sort and duplicate test against their plain forms.

#include <random>

#include "ChainTestSupport.h"
#include "schedule/NaiveForms.h"
#include "schedule/ScheduleOrder.h"

namespace orvana::test {
namespace {

// --- Seradit ---

struct MergedCase {
    const char* name;
    KlientTiming timing;
    bool play;
    bool kept;
};

const MergedCase kMergedCases[] = {
    {"FinishedRepeatedTimingGoes", timing("Hourly", kNoon - 0.5, 1, 0), false, false},
    {"RepeatedTimingStillRunningStays", timing("Weekly", kToday - 3, 7, 5), false, true},
    {"EndlessTimingNeverGoes", timing("Endless", kToday - 400, 7, 11), false, true},
    {"SingleTenMinutesAgoStaysWhilePlayRuns", timing("Single", kNoon - 10.0 / 1440), true, true},
    {"SingleTenMinutesAgoGoesWhilePlayIdle", timing("Single", kNoon - 10.0 / 1440), false, false},
    {"SingleTwentyFiveMinutesAgoGoesEvenWhilePlayRuns", timing("Single", kNoon - 25.0 / 1440), true, false},
    {"SingleFutureStays", timing("Single", kNoon + 0.2), false, true},
    {"ZeroTimeAlwaysGoes", timing("Zero", 0.0, 7, 11), true, false},
};

class MergedCases : public ChainTest, public ::testing::WithParamInterface<MergedCase> {};

TEST_P(MergedCases, FinishedTimingsLeaveTheMergedFile) {
    const MergedCase& c = GetParam();
    // Anchor lies a day after noon, so it never finishes and sorts first: slot 1 is always Anchor,
    // and the case's timing can only end up in slot 2.
    writeTable(merged(), {timing("Anchor", kNoon + 1), c.timing});
    host.play = c.play;

    chain.Seradit();

    const ScheduleTable after = readTable(merged());
    EXPECT_EQ(after.count(), c.kept ? 2 : 1);
    EXPECT_EQ(after[1].pp.text(), QStringLiteral("Anchor"));
    if (c.kept) {
        // memcmp compares the whole record byte for byte, so a kept timing must come back exactly
        // as written, not merely under the same name.
        EXPECT_EQ(std::memcmp(&after[2], &c.timing, sizeof(KlientTiming)), 0);
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seradit, MergedCases, ::testing::ValuesIn(kMergedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainTest, MergedFileIsSortedLatestFirst) {
    // Gone lies a day before noon and drops out; Mid and Mid2 share a time and must keep their
    // entered order behind Late.
    writeTable(merged(), {timing("Mid", kNoon + 2), timing("Early", kNoon + 1), timing("Gone", kNoon - 1),
                          timing("Late", kNoon + 3), timing("Mid2", kNoon + 2)});
    chain.Seradit();
    EXPECT_EQ(surnames(readTable(merged())), (QStringList{"Late", "Mid", "Mid2", "Early"}));
}

// Only the station schedule exists here: Seradit must report "Error SUM 1", create no merged file
// and leave the schedule's bytes untouched.
TEST_F(ChainTest, MissingMergedFileAtSortStopsTheChain) {
    writeTable(schedule(), {timing("Kept", kNoon + 1)});
    const QByteArray before = bytesOf(schedule());
    chain.Seradit();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Error SUM 1")});
    EXPECT_FALSE(fileExists(merged()));
    EXPECT_EQ(bytesOf(schedule()), before);
}

// --- SeraditKonvert ---

TEST_F(ChainTest, RunExactlyNowStaysAndOneMillisecondEarlierGoes) {
    // Advancing 1234 ms puts now off a whole-second boundary, so the one-millisecond difference
    // below cannot be lost to rounding.
    clock.advanceMs(1234);
    const double now = clock.now();
    writeTable(schedule(),
               {timing("Now", now), timing("Earlier", now - 1.0 / 86400000.0), timing("Later", now + 0.1)});
    chain.SeraditKonvert();
    EXPECT_EQ(surnames(readTable(schedule())), (QStringList{"Later", "Now"}));
}

struct CollapseCase {
    const char* name;
    // Copied into settings.prepisShodne before the run; the cases show runs collapse only when it
    // is true.
    bool prepisShodne;
    std::vector<std::pair<const char*, double>> runs;  // name and time, as the expansion wrote them
    QStringList remaining;                             // latest first
};

double tomorrowAt(int hour, int minute, int second) { return at(kToday + 1, hour, minute, second); }

// Worked gaps: A, B and C sit 50 s apart in a chain and collapse to the earliest, C; 90 s apart
// both stay; in the last case A and B (40 s) collapse to A, and C and D (60 s) collapse to C.
const CollapseCase kCollapseCases[] = {
    {"ChainOfCloseRunsKeepsTheEarliest",
     true,
     {{"A", tomorrowAt(10, 0, 50)}, {"B", tomorrowAt(10, 0, 0)}, {"C", tomorrowAt(9, 59, 10)}},
     {"C"}},
    {"NinetySecondsApartBothStay",
     true,
     {{"A", tomorrowAt(10, 0, 0)}, {"B", tomorrowAt(10, 1, 30)}},
     {"B", "A"}},
    {"EqualTimesKeepTheHigherSlot",
     true,
     {{"First", tomorrowAt(10, 0, 0)}, {"Second", tomorrowAt(10, 0, 0)}},
     {"Second"}},
    {"WithoutOverwriteEqualTimesAllStay",
     false,
     {{"A", tomorrowAt(10, 0, 0)}, {"B", tomorrowAt(10, 0, 0)}, {"C", tomorrowAt(10, 0, 0)}},
     {"A", "B", "C"}},
    {"SeparateGroupsCollapseApart",
     true,
     {{"A", tomorrowAt(8, 0, 0)},
      {"B", tomorrowAt(8, 0, 40)},
      {"C", tomorrowAt(12, 0, 0)},
      {"D", tomorrowAt(12, 1, 0)}},
     {"C", "A"}},
};

class CollapseCases : public ChainTest, public ::testing::WithParamInterface<CollapseCase> {};

TEST_P(CollapseCases, RunsAtTheSameTimeCollapseOnlyWhenOverwriting) {
    const CollapseCase& c = GetParam();
    std::vector<KlientTiming> runs;
    for (const auto& [name, time] : c.runs) runs.push_back(timing(name, time));
    writeTable(schedule(), runs);
    chain.settings.prepisShodne = c.prepisShodne;

    chain.SeraditKonvert();

    const ScheduleTable after = readTable(schedule());
    EXPECT_EQ(surnames(after), c.remaining);
    // Slots freed by collapsing follow the count with a zero time.
    for (int i = after.count() + 1; i <= static_cast<int>(runs.size()); ++i) EXPECT_EQ(after[i].POZDAT, 0.0);
}

INSTANTIATE_TEST_SUITE_P(SeraditKonvert, CollapseCases, ::testing::ValuesIn(kCollapseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The fast forms give what the plain forms give ---

struct SortData {
    const char* name;
    int size;
    int distinctTimes;  // few distinct times: many equal keys whose order must hold
    double cleared;     // share of cleared slots
};

// AlreadySorted has zero distinct times, which takes the other branch below: slot i gets kToday +
// (size - i) * 0.01, so slot 1 is the latest and the input is already in order.
const SortData kSortData[] = {
    {"Small", 7, 3, 0.2},           {"ManyEqualTimes", 2000, 10, 0.1}, {"MostlyDistinct", 3000, 100000, 0.0},
    {"HalfCleared", 1500, 50, 0.5}, {"AlreadySorted", 1000, 0, 0.0},
};

class SortAgreement : public ::testing::TestWithParam<SortData> {};

TEST_P(SortAgreement, StableSortEqualsExchangeSortByteForByte) {
    const SortData& d = GetParam();
    // Seeding from the size makes each case draw the same table on every run.
    std::mt19937 random(static_cast<unsigned>(d.size));
    ScheduleTable table;
    for (int i = 1; i <= d.size; ++i) {
        const double time = d.distinctTimes > 0 ? kToday + static_cast<int>(random() % d.distinctTimes) * 0.01
                                                : kToday + (d.size - i) * 0.01;
        table[i] = timing(QStringLiteral("C%1").arg(i), time, static_cast<int>(random() % 14), 11);
        // Each slot is emptied with probability `cleared`, so equal keys and cleared slots are
        // mixed through the table.
        if (std::uniform_real_distribution<double>(0, 1)(random) < d.cleared) table[i].clear();
    }
    table.setCount(d.size);
    // The copy is taken before either sort, so both forms start from identical bytes.
    ScheduleTable plain = table;

    sortLatestFirst(table, d.size);
    exchangeSortLatestFirst(plain, d.size);

    // The whole file image is compared, so cleared slots and the untouched tail beyond the count
    // must match too, not only the sorted entries.
    EXPECT_EQ(std::memcmp(table.data(), plain.data(), static_cast<std::size_t>(ScheduleTable::kFileSize)), 0);
}

INSTANTIATE_TEST_SUITE_P(Sort, SortAgreement, ::testing::ValuesIn(kSortData),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DuplicateAgreement, HashedTestEqualsPairByPairTest) {
    std::mt19937 random(7);
    // Names that differ only by accent, case or a trailing space make near-duplicates that both
    // tests must judge alike.
    const QStringList names{"Novák", "Novak", "novák", "Novák ", "Svoboda", "Dvořák"};
    const auto randomTiming = [&] {
        KlientTiming t =
            clientEntry(names[static_cast<int>(random() % names.size())], QStringLiteral("Jan"),
                        random() % 2 ? QStringLiteral("1.2.1960") : QStringLiteral("1.2.1961"), QString(),
                        QString(), QString(), kToday + static_cast<int>(random() % 3) * 0.5,
                        static_cast<int>(random() % 2), 11 - static_cast<int>(random() % 2));
        t.phone.setText(QString::number(random() % 3));
        return t;
    };
    ScheduleTable table;
    const int base = 200;
    // The 200 base entries are drawn from the same small pool, so many incoming timings match one
    // of them.
    for (int i = 1; i <= base; ++i) table[i] = randomTiming();
    table.setCount(base);
    TimingIndex index(table);
    for (int i = 1; i <= base; ++i) index.add(i);

    int duplicates = 0;
    for (int n = 0; n < 2000; ++n) {
        const KlientTiming incoming = randomTiming();
        // duplicateAmongFirst scans the first `base` slots pair by pair and is the reference the
        // hashed index must agree with.
        const bool plain = duplicateAmongFirst(table, base, incoming);
        EXPECT_EQ(index.contains(incoming), plain);
        duplicates += plain ? 1 : 0;
    }
    // Requiring at least one duplicate and at least one miss makes sure both outcomes were
    // actually compared.
    EXPECT_GT(duplicates, 0);
    EXPECT_LT(duplicates, 2000);
}

TEST(DuplicateAgreement, MinusZeroTimeEqualsZeroTime) {
    KlientTiming a = timing("Zero", 0.0);
    // -0.0 equals 0.0 as a double but has a different bit pattern, so an index hashing raw bytes
    // could miss it; both sameTiming and the index must count it as the same.
    KlientTiming b = timing("Zero", -0.0);
    ScheduleTable table;
    table[1] = a;
    table.setCount(1);
    TimingIndex index(table);
    index.add(1);
    EXPECT_TRUE(sameTiming(a, b));
    EXPECT_TRUE(index.contains(b));
}

}  // namespace
}  // namespace orvana::test
