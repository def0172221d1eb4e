// Repetition and duration codes, refresh periods and the small text helpers.

#include <gtest/gtest.h>

#include "core/Codes.h"

namespace orvana {
namespace {

// One repetition code as the tests expect it: the text it shows and the time between repetitions
// in days, so "0/3" steps 3 hours, 3/24 = 0.125 day.
struct OpakCase {
    int code;
    const char* text;
    double stepDays;
};

// Codes 0 to 13 in order; a text "0/n" means n hours and a plain number means days, so code 5 is
// "0/6" (0.25 day) and there is no 5-hour code.
const OpakCase kOpak[] = {
    {0, "0", 0.0},    {1, "0/1", 1.0 / 24}, {2, "0/2", 2.0 / 24}, {3, "0/3", 0.125}, {4, "0/4", 4.0 / 24},
    {5, "0/6", 0.25}, {6, "0/12", 0.5},     {7, "1", 1.0},        {8, "2", 2.0},     {9, "3", 3.0},
    {10, "7", 7.0},   {11, "14", 14.0},     {12, "21", 21.0},     {13, "28", 28.0},
};

struct DelkaCase {
    int code;
    const char* text;
    double spanDays;
};

// Duration codes 0 to 11 use the same text scheme, so "0/5" spans 5 hours, 5/24 of a day.
const DelkaCase kDelka[] = {
    {0, "0/5", 5.0 / 24}, {1, "0/12", 0.5}, {2, "1", 1.0},   {3, "2", 2.0},   {4, "3", 3.0},
    {5, "7", 7.0},        {6, "14", 14.0},  {7, "21", 21.0}, {8, "28", 28.0}, {9, "42", 42.0},
    {10, "56", 56.0},     {11, "88", 31.0},  // "without end" shows as 88 but spans 31 days
};

// Each row is checked three ways: code to text, code to step and text back to code; the read-back
// holds only because no two repetition codes share a text.
TEST(Codes, RepetitionCodesHaveTheirTextsAndSteps) {
    for (const OpakCase& c : kOpak) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OpakStr(c.code), QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(FaOpakKrok(c.code), c.stepDays);
        EXPECT_EQ(OpakInt(QLatin1String(c.text)), c.code);  // the text reads back as its code
    }
}

TEST(Codes, DurationCodesHaveTheirTextsAndSpans) {
    for (const DelkaCase& c : kDelka) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DelkaStr(c.code), QLatin1String(c.text));
        EXPECT_DOUBLE_EQ(FaDeadTime(c.code), c.spanDays);
    }
}

// 14 and 12 are the first codes past each table's end; like negative codes they show "0", the same
// text as repetition code 0.
TEST(Codes, UnknownCodesShowAsZero) {
    for (const int code : {-1, 14, 100, -1000}) EXPECT_EQ(OpakStr(code), QStringLiteral("0")) << code;
    for (const int code : {-1, 12, 100}) EXPECT_EQ(DelkaStr(code), QStringLiteral("0")) << code;
}

// OpakInt matches whole texts only: blanks around a text, an empty text and texts found only among
// durations ("0/5", "88") all give 0, which cannot be told apart from the real code 0 for "0".
TEST(Codes, OnlyAnExactRepetitionTextReadsBack) {
    struct Case {
        QString text;
        int code;
    };
    const Case cases[] = {
        {QStringLiteral("0/12"), 6},
        {QStringLiteral("28"), 13},
        {QStringLiteral(" 28"), 0},
        {QStringLiteral("28 "), 0},
        {QString(), 0},
        {QStringLiteral("0/5"), 0},  // a duration text
        {QStringLiteral("88"), 0},
        {QStringLiteral("0/6"), 5},
        {QStringLiteral("14"), 11},
    };
    for (const Case& c : cases) EXPECT_EQ(OpakInt(c.text), c.code) << '"' << c.text.toStdString() << '"';
}

TEST(Codes, RefreshCodesGiveTheirTickCounts) {
    // The expected counts fall as the code rises, so code 0 is the longest period and code 5 the
    // shortest.
    const int ticks[] = {86400, 43200, 24600, 3600, 600, 60};  // code 2 is 6 h 50 min, not 6 h
    for (int code = 0; code < 6; ++code) EXPECT_EQ(pocmaximum(code), ticks[code]) << code;
}

// The colon-free rows show the length window: only texts of 6 to 12 characters gain " 0:00", which
// covers a date such as "12.5.2023" at 9 characters.
TEST(Codes, BezSecDropsTheSecondsAndRestoresMidnight) {
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QStringLiteral("12.5.2023 14:30:11"), QStringLiteral("12.5.2023 14:30")},
        {QStringLiteral("12.5.2023"), QStringLiteral("12.5.2023 0:00")},  // midnight, no time part
        {QStringLiteral("14:30:25"), QStringLiteral("14:30")},
        {QStringLiteral("9:05:00"), QStringLiteral("9:05")},
        {QStringLiteral("10:15:30"), QStringLiteral("10:15")},  // the first colon stays
        {QString(), QString()},
        {QStringLiteral("12345"), QStringLiteral("12345")},                     // 5 characters: too short
        {QStringLiteral("123456"), QStringLiteral("123456 0:00")},              // 6 characters
        {QStringLiteral("123456789012"), QStringLiteral("123456789012 0:00")},  // 12 characters
        {QStringLiteral("1234567890123"), QStringLiteral("1234567890123")},     // 13 characters: unchanged
        // A 12-hour clock keeps its marker: only the seconds go.
        {QStringLiteral("05/12/2023 2:30:11 PM"), QStringLiteral("05/12/2023 2:30 PM")},
        {QStringLiteral("5/12/2023 9:30:00 AM"), QStringLiteral("5/12/2023 9:30 AM")},
        {QStringLiteral("9:05:00 PM"), QStringLiteral("9:05 PM")},
        {QString::fromUtf8("9:05:00\u202FPM"), QString::fromUtf8("9:05\u202FPM")},
        {QStringLiteral("2:30:11PM"), QStringLiteral("2:30PM")},
        {QString::fromUtf8("오후 9:05:00"), QString::fromUtf8("오후 9:05")},  // the marker before the time
        {QStringLiteral("1.1.2024 0:00:00"), QStringLiteral("1.1.2024 0:00")},
        {QStringLiteral("a:b"), QStringLiteral("a")},
    };
    // The input is quoted in the failure message so that leading or trailing blanks can be seen.
    for (const Case& c : cases) EXPECT_EQ(BezSec(c.in), c.out) << '"' << c.in.toStdString() << '"';
}

TEST(Codes, ReverseStrReversesTheCharacters) {
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("abc"), QStringLiteral("cba")},
        {QStringLiteral("12.5.2023 14:30:11"), QStringLiteral("11:03:41 3202.5.21")},
        {QString::fromUtf8("Žluťoučký kůň"), QString::fromUtf8("ňůk ýkčuoťulŽ")},
    };
    // Reversing twice must give the input back, the empty string included; the accented Czech
    // letters are single characters, so each one moves as a whole.
    for (const Case& c : cases) {
        EXPECT_EQ(ReverseStr(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(ReverseStr(ReverseStr(c.in)), c.in);
    }
}

}  // namespace
}  // namespace orvana
