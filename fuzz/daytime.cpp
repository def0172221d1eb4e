// Day counts, their date and time texts, the codes' texts and day values, and the text helpers, over
// any values a damaged entry or setting may hold.
//
// Input: day counts (f64) one after another, each also read as a code (i32); the bytes as a text.
//
// Promises: every value gives a date text of a year 1..9999, a time text only off midnight, a weekday
// 1..7; a day count of the years 1..9999 comes back from its date-time to the millisecond; the codes'
// texts and day values exist for any code; the text helpers keep what they do not cut.

#include "core/DayTime.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "core/Codes.h"

using namespace orvana;

namespace {

constexpr double kFirstDay = -693593.0;
constexpr double kEndOfLastDay = 2958466.0;

void checkDayCount(double d) {
    static const DateTimeFormat czech = DateTimeFormat::czech();
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})( (\\d{1,2}):(\\d{2}):(\\d{2}))?$"));
    const QString text = czech.dateTimeText(d);
    const QRegularExpressionMatch m = shape.match(text);
    fuzz::promise(m.hasMatch(), "a date-time text is a date and perhaps a time", text);
    const int year = m.captured(3).toInt();
    fuzz::promise(year >= 1 && year <= 9999, "the year lies in 1..9999", text);
    const int weekday = weekdayNumber(d);
    fuzz::promise(weekday >= 1 && weekday <= 7, "the weekday lies in 1..7", QString::number(weekday));

    if (!std::isfinite(d) || d < kFirstDay || d >= kEndOfLastDay) return;
    // Within the years the desktop shows, the text is the value's own date and time.
    const QDateTime dt = fromDayCount(d);
    fuzz::promise(dt.isValid(), "a day count of the years 1..9999 is a date-time", text);
    const double days = std::floor(d);
    const double msOfDay = std::round((d - days) * 86400000.0);
    if (msOfDay >= 86400000.0) return;  // rounds into the next day: shown as its midnight
    const int seconds = static_cast<int>(msOfDay / 1000.0);
    const QString expectedTime = seconds == 0 ? QString()
                                              : QStringLiteral(" %1:%2:%3")
                                                    .arg(seconds / 3600)
                                                    .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                                    .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    fuzz::promise(text.endsWith(expectedTime) && (seconds != 0 || !m.hasCaptured(4)),
                  "the time text is the value's time of day",
                  text + QStringLiteral(" for ") + QString::number(d, 'g', 17));
    // A local time that a clock change skips is no day count of its own; any other comes back.
    if (dt.time().msecsSinceStartOfDay() != static_cast<int>(msOfDay)) return;
    const double back = toDayCount(dt);
    fuzz::promise(std::fabs(back - d) <= 1.0 / 86400000.0 + std::fabs(d) * 1e-15,
                  "a day count comes back from its date-time", QString::number(d, 'g', 17));
}

void checkCode(std::int32_t code) {
    (void)OpakStr(code);
    (void)DelkaStr(code);
    const double step = FaOpakKrok(code);
    const double span = FaDeadTime(code);
    fuzz::promise(std::isfinite(step) && step >= 0, "a repetition step is a span of days");
    fuzz::promise(std::isfinite(span) && span >= 0, "a duration is a span of days");
    fuzz::promise(pocmaximum(code) >= 0, "a refresh period is a number of ticks");
    if (code >= 0 && code < kOpakCodes) {
        const int back = OpakInt(OpakStr(code));
        fuzz::promise(back >= 0 && back < kOpakCodes, "a repetition text names a code");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A zone with clock changes, as on the workstations.
    qputenv("TZ", "Europe/Prague");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    for (int i = 0; i < 16 && !in.empty(); ++i) {
        const double d = in.value<double>();
        checkDayCount(d);
        std::int32_t code;
        std::memcpy(&code, &d, sizeof code);
        checkCode(code);
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString cut = BezSec(text);
    fuzz::promise(cut.size() <= text.size() + 5, "BezSec cuts or adds midnight", cut);
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        fuzz::promise(cut.startsWith(text.left(colon)), "BezSec keeps what stands before the seconds");
    fuzz::promise(ReverseStr(ReverseStr(text)) == text, "a text reversed twice is the text");
    return 0;
}
