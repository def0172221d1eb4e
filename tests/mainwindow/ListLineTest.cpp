/*
 * Checks how a client entry becomes one line of the client list and how its run time becomes text.
 * Fields are joined by five blanks, and empty fields keep their separators. A damaged time gives
 * empty text. A 12-hour format keeps its AM/PM marker but drops the seconds its pattern names.
 * Times are rounded to a ten-thousandth of a day, so small floating-point losses disappear. The
 * same time text follows the prefix of a lost-run log line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DayTime.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/Protocols.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using test::clientEntry;

TEST(ListLine, DailyWeekTimingReadsAsTheDesktopWritesIt) {
    const KlientTiming e =
        clientEntry(QString::fromUtf8("Novák"), QStringLiteral("Jan"), QStringLiteral("1.2.1960"), {}, {}, {},
                    dayCount(2023, 5, 12, 14, 30), 7, 5);
    EXPECT_EQ(listLine(e, DateTimeFormat::czech()),
              QString::fromUtf8("12.5.2023 14:30     Novák     Jan     1.2.1960     1     7"));
}

TEST(ListLine, EmptyFieldsKeepTheirSeparators) {
    const KlientTiming e =
        clientEntry(QStringLiteral("A"), {}, {}, {}, {}, {}, dayCount(2023, 5, 12, 9, 0), 0, 0);
    // Empty fields still get their separators, so the empty first name and birth date show as runs
    // of blanks between "A" and the counts.
    EXPECT_EQ(listLine(e, DateTimeFormat::czech()),
              QStringLiteral("12.5.2023 9:00     A          ") + QStringLiteral("     0     0/5"));
}

TEST(ListLine, ADamagedTimeGivesAnEmptyTimeText) {
    // NaN, infinity, a negative count and a huge one all yield an empty string rather than a
    // made-up date.
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1.0, 1e300})
        EXPECT_TRUE(listTimeText(bad, DateTimeFormat::czech()).isEmpty()) << bad;
}

// In a 12-hour locale the list and both logs keep the AM/PM marker: a run at 21:05 is not one at 9:05.
TEST(ListLine, ATwelveHourClockKeepsItsMarker) {
    // The pattern names seconds, yet the expected texts have none. Noon shows as 12:00 PM and
    // midnight as 12:00 AM.
    const DateTimeFormat us(QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm:ss AP"), QStringLiteral("."));
    struct Case {
        double pozdat;
        const char* text;
    };
    const Case cases[] = {
        {dayCount(2024, 3, 14, 9, 30), "3/14/2024 9:30 AM"},
        {dayCount(2024, 3, 14, 21, 30), "3/14/2024 9:30 PM"},
        {dayCount(2024, 3, 14, 12, 0), "3/14/2024 12:00 PM"},
        {dayCount(2024, 3, 14, 0, 10), "3/14/2024 12:10 AM"},
        {dayCount(2024, 3, 14), "3/14/2024 12:00 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listTimeText(c.pozdat, us), QString::fromLatin1(c.text));
        const KlientTiming e =
            clientEntry(QStringLiteral("Novak"), QStringLiteral("Jan"), {}, {}, {}, {}, c.pozdat);
        // The list line must begin with exactly the time text plus the separator, so list and log
        // show the same marker.
        EXPECT_TRUE(listLine(e, us).startsWith(QString::fromLatin1(c.text) + kListSeparator.toString()));
        EXPECT_EQ(protocols::lostLine(c.pozdat, us), protocols::kLostPrefix + QString::fromLatin1(c.text));
    }
}

struct TimeCase {
    double pozdat;
    const char* text;
};

class ListTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ListTime, RoundsToTheTenThousandthOfADayAfterAddingOne) {
    // Worked case: 14:29:59 is 52199/86400 ≈ 0.604155 of a day. Rounded to 0.6042 it is about
    // 14:30:03, so it shows 14:30. By the same rounding, 23:59:55 reaches the next day and shows
    // 1.1.2024 0:00, while 23:59:40 stays 23:59.
    EXPECT_EQ(listTimeText(GetParam().pozdat, DateTimeFormat::czech()), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListTime,
    ::testing::Values(TimeCase{dayCount(2023, 5, 12, 14, 30), "12.5.2023 14:30"},
                      // A stored 14:30 that lost a hair to floating point still shows 14:30.
                      TimeCase{dayCount(2023, 5, 12, 14, 30) - 1e-9, "12.5.2023 14:30"},
                      TimeCase{dayCount(2023, 5, 12, 14, 29, 59), "12.5.2023 14:30"},
                      TimeCase{dayCount(2023, 5, 12), "12.5.2023 0:00"},
                      TimeCase{dayCount(2023, 5, 12, 23, 59, 40), "12.5.2023 23:59"},
                      TimeCase{dayCount(2023, 12, 31, 23, 59, 55), "1.1.2024 0:00"}));

}  // namespace
}  // namespace orvana
