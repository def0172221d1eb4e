// The repetition and duration choices: the durations offered for each repetition, DelkaDokudPlus and
// timedelka, TimXXL.dat, and both choices set from a stored timing.

#include "EditorTestSupport.h"
#include "editor/Choices.h"

namespace orvana::test {
namespace {

using editor::offeredDurations;

TEST(OfferedDurations, EveryRepetitionOffersARunOfLongerDurations) {
    struct Row {
        int opak;
        int first;  // DelkaDokudPlus
        int last;   // -1: none offered
    };
    const Row rows[] = {{0, 0, -1},  {1, 0, 2},   {2, 0, 2},   {3, 0, 2},  {4, 0, 2},
                        {5, 1, 4},   {6, 2, 4},   {7, 3, 11},  {8, 4, 11}, {9, 5, 11},
                        {10, 6, 11}, {11, 7, 11}, {12, 8, 11}, {13, 9, 11}};
    for (const Row& row : rows) {
        const editor::OfferedDurations offered = offeredDurations(row.opak, false);
        EXPECT_EQ(offered.DelkaDokudPlus, row.first) << row.opak;
        EXPECT_EQ(offered.count, row.last - row.first + 1) << row.opak;
        // With TimXXL.dat every duration is offered for every repetition.
        const editor::OfferedDurations all = offeredDurations(row.opak, true);
        EXPECT_EQ(all.DelkaDokudPlus, 0) << row.opak;
        EXPECT_EQ(all.count, 12) << row.opak;
    }
}

QStringList englishDurations(int first, int last) {
    QStringList items;
    for (int code = first; code <= last; ++code) items.append(english(2069 + code));
    return items;
}

class ChoicesTest : public EditorTest {
protected:
    void SetUp() override { editor.Nastav(); }
    const EditorState& s() const { return editor.state(); }
};

TEST_F(ChoicesTest, OneDayOffersTwoDaysToEver) {
    editor.TKazdydenClick(7);
    EXPECT_EQ(s().DelkaDokud.items, englishDurations(3, 11));
    EXPECT_EQ(s().DelkaDokudPlus, 3);
    EXPECT_EQ(s().DelkaDokud.itemIndex, 0);
    EXPECT_EQ(s().timedelka, 3);
    editor.DelkaDokudClick(2);  // "1 Week"
    EXPECT_EQ(s().timedelka, 5);
}

TEST_F(ChoicesTest, SixHoursOffersTwelveHoursToThreeDays) {
    editor.TKazdydenClick(5);
    EXPECT_EQ(s().DelkaDokud.items, englishDurations(1, 4));
    EXPECT_EQ(s().DelkaDokudPlus, 1);
    EXPECT_EQ(s().timedelka, 1);
}

TEST_F(ChoicesTest, NoRepetitionOffersNothingAndStoresDurationZero) {
    editor.TKazdydenClick(10);
    editor.DelkaDokudClick(3);
    EXPECT_EQ(s().timedelka, 9);
    editor.TKazdydenClick(0);
    EXPECT_TRUE(s().DelkaDokud.items.isEmpty());
    EXPECT_EQ(s().DelkaDokud.itemIndex, -1);
    EXPECT_EQ(s().DelkaDokudPlus, 0);
    EXPECT_EQ(s().timedelka, 0);
}

TEST_F(ChoicesTest, WithTimXXLEveryDurationForEveryRepetition) {
    marker(files::kTimXXL);
    editor.TKazdydenClick(1);
    EXPECT_EQ(s().DelkaDokud.items, englishDurations(0, 11));
    editor.DelkaDokudClick(10);  // "8 Weeks"
    EXPECT_EQ(s().timedelka, 10);
    // "---" offers them too, and still stores duration 0.
    editor.TKazdydenClick(0);
    EXPECT_EQ(s().DelkaDokud.items.size(), 12);
    EXPECT_EQ(s().timedelka, 0);
}

// Choosing what is chosen already, or what is not there, runs nothing.
TEST_F(ChoicesTest, OnlyAChangeToAnItemRunsTheReaction) {
    editor.TKazdydenClick(7);
    editor.DelkaDokudClick(4);
    editor.TKazdydenClick(7);
    EXPECT_EQ(s().DelkaDokud.itemIndex, 4);
    EXPECT_EQ(s().timedelka, 7);
    editor.DelkaDokudClick(40);
    EXPECT_EQ(s().DelkaDokud.itemIndex, 4);
    editor.TKazdydenClick(14);
    EXPECT_EQ(s().TKazdyden.itemIndex, 7);
}

// Both choices from a stored timing (a click on the timing list): the repetition, then the duration among
// those offered; an index past the last item takes the last, one below the first leaves none chosen.
TEST_F(ChoicesTest, BothChoicesFollowAStoredTiming) {
    struct Case {
        int opak, delka;
        int repetition, duration;
    };
    const Case cases[] = {
        {7, 5, 7, 2},     // 1 day for 1 week
        {5, 1, 5, 0},     // 6 hours for 12 hours
        {1, 10, 1, 2},    // stored with TimXXL.dat: past the last offered item
        {13, 2, 13, -1},  // below the first offered item
        {0, 0, 0, -1},    // no repetition: no duration
    };
    std::vector<KlientTiming> timings;
    for (const Case& c : cases)
        timings.push_back(timingOf(QStringLiteral("K%1").arg(c.opak + 10 * c.delka), "Jan", "1980",
                                   kToday + 2, c.opak, c.delka));
    station.runChain = false;
    writeTable(merged(), timings);
    editor.NastiData();
    for (const Case& c : cases) {
        editor.ClearKlient();
        editor.SeznamprehlKrClick(lineOf(QStringLiteral("K%1").arg(c.opak + 10 * c.delka)));
        EXPECT_EQ(s().TKazdyden.itemIndex, c.repetition) << c.opak << "/" << c.delka;
        EXPECT_EQ(s().DelkaDokud.itemIndex, c.duration) << c.opak << "/" << c.delka;
    }
}

}  // namespace
}  // namespace orvana::test
