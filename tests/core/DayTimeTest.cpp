// The day-count date-time and how the desktop writes it.

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "core/Codes.h"
#include "core/DayTime.h"

namespace orvana {
namespace {

TEST(DayTime, DaysCountFromTheLastDayOf1899) {
    struct Case {
        QDateTime local;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
        {QDateTime(QDate(2023, 5, 12), QTime(14, 30)), 45058.0 + 14.5 / 24},
        {QDateTime(QDate(2023, 5, 12), QTime(0, 10)), 45058.0 + 1.0 / 144},  // one ten-minute slot
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), 45351.0 + 86399.0 / 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(toDayCount(c.local), c.days);
        const QDate d = c.local.date();
        const QTime t = c.local.time();
        EXPECT_DOUBLE_EQ(dayCount(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()), c.days);
        EXPECT_EQ(fromDayCount(c.days), c.local);
    }
    EXPECT_NEAR(dayCount(2023, 5, 12, 14, 30), 45058.6041666, 1e-7);
}

// A day count in the hour the clock skips in spring is still a date-time: the time since the day began.
TEST(DayTime, ATimeTheClockSkipsIsStillADateTime) {
    const QByteArray previous = qgetenv("TZ");
    qputenv("TZ", "Europe/Prague");
    tzset();
    // 31 March 2024: the clock went from 2:00 to 3:00 (found by fuzzing in the year 4224).
    for (const double days :
         {dayCount(2024, 3, 31) + 2.5 / 24, 848912.0 + (2 * 3600 + 26 * 60 + 15) / 86400.0}) {
        const QDateTime local = fromDayCount(days);
        EXPECT_TRUE(local.isValid()) << days;
        EXPECT_EQ(local.time().hour(), 3) << days;
    }
    EXPECT_EQ(fromDayCount(dayCount(2024, 3, 31) + 3.5 / 24).time(), QTime(3, 30));
    if (previous.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previous);
    tzset();
}

TEST(DayTime, EveryTenMinuteSlotOfADayComesBackExactly) {
    for (int slot = 0; slot < 144; ++slot) {
        const QDateTime local(QDate(2023, 11, 3), QTime(slot / 6, slot % 6 * 10));
        ASSERT_EQ(fromDayCount(toDayCount(local)), local) << slot;
        ASSERT_EQ(fromDayCount(45233.0 + slot / 144.0), local) << slot;
    }
}

TEST(DayTime, CzechTextsAreDateBlankTime) {
    const DateTimeFormat czech = DateTimeFormat::czech();
    struct Case {
        double days;
        QString text;
    };
    const Case cases[] = {
        {dayCount(2023, 5, 12, 14, 30, 11), QStringLiteral("12.5.2023 14:30:11")},
        {dayCount(2023, 5, 12), QStringLiteral("12.5.2023")},  // exactly midnight: no time part
        {dayCount(2023, 1, 5, 9, 5, 0), QStringLiteral("5.1.2023 9:05:00")},
        {dayCount(2023, 12, 31, 23, 59, 59) + 0.9 / 86400,
         QStringLiteral("31.12.2023 23:59:59")},                             // never rounded up
        {dayCount(2023, 5, 12) + 0.4 / 86400, QStringLiteral("12.5.2023")},  // below a second past midnight
        {dayCount(2023, 5, 12, 0, 0, 1), QStringLiteral("12.5.2023 0:00:01")},
        // The last day of the year 9999 keeps its time of day (found by fuzzing: it read as midnight), and
        // a value past it is shown at its last second, never as a year 10000.
        {2958465.5, QStringLiteral("31.12.9999 12:00:00")},
        {2958466.0 - 0.5 / 86400, QStringLiteral("31.12.9999 23:59:59")},
        {2958467.25, QStringLiteral("31.12.9999 23:59:59")},
    };
    for (const Case& c : cases) EXPECT_EQ(czech.dateTimeText(c.days), c.text) << c.text.toStdString();
    EXPECT_EQ(czech.dateText(dayCount(2023, 5, 12, 14, 30)), QStringLiteral("12.5.2023"));
    EXPECT_EQ(czech.timeText(dayCount(2023, 5, 12, 14, 30)), QStringLiteral("14:30:00"));
    EXPECT_EQ(czech.decimalSeparator(), QStringLiteral(","));
}

TEST(DayTime, CzechTextsWithoutSecondsAsTheListShowsThem) {
    const DateTimeFormat czech = DateTimeFormat::czech();
    EXPECT_EQ(BezSec(czech.dateTimeText(dayCount(2023, 5, 12, 14, 30, 11))),
              QStringLiteral("12.5.2023 14:30"));
    EXPECT_EQ(BezSec(czech.dateTimeText(dayCount(2023, 5, 12))), QStringLiteral("12.5.2023 0:00"));
}

TEST(DayTime, AnotherFormatIsFollowedAsGiven) {
    const DateTimeFormat us(QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm:ss AP"), QStringLiteral("."));
    EXPECT_EQ(us.dateTimeText(dayCount(2023, 5, 12, 14, 30, 11)), QStringLiteral("5/12/2023 2:30:11 PM"));
    EXPECT_EQ(us.dateTimeText(dayCount(2023, 5, 12)), QStringLiteral("5/12/2023"));
}

TEST(DayTime, WeekdaysAreNumberedFromSunday) {
    struct Case {
        double days;
        int weekday;
    };
    const Case cases[] = {
        {0.0, 7},                                // 30 December 1899, a Saturday
        {1.0, 1},                                // Sunday
        {dayCount(2023, 5, 12, 14, 30), 6},      // a Friday afternoon
        {dayCount(2023, 5, 14), 1},              // Sunday at midnight
        {dayCount(2023, 5, 14, 23, 59, 59), 1},  // and its last second
        {dayCount(2023, 5, 15), 2},              // Monday
        {dayCount(2024, 2, 29), 5},              // Thursday
        {-1.0, 6},                               // before day 0: Friday
        {-7.0, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(weekdayNumber(c.days), c.weekday) << c.days;
    // Across whole weeks, the numbering agrees with the calendar's (which counts Monday as 1).
    for (int d = 0; d < 14; ++d) {
        const QDate date = QDate(2023, 11, 1).addDays(d);
        EXPECT_EQ(weekdayNumber(dayCount(date.year(), date.month(), date.day(), 12)),
                  date.dayOfWeek() % 7 + 1)
            << date.toString(Qt::ISODate).toStdString();
    }
}

TEST(DayTime, ADamagedValueIsShownWithoutHarm) {
    const DateTimeFormat czech = DateTimeFormat::czech();
    EXPECT_EQ(czech.dateTimeText(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("30.12.1899"));
    EXPECT_EQ(czech.dateText(1e300), QStringLiteral("31.12.9999"));
    EXPECT_EQ(czech.dateText(-std::numeric_limits<double>::infinity()), QStringLiteral("30.12.1899"));
    EXPECT_EQ(czech.dateText(-1e300), QStringLiteral("1.1.0001"));
    EXPECT_TRUE(fromDayCount(std::numeric_limits<double>::quiet_NaN()).isValid());
}

}  // namespace
}  // namespace orvana
