#include "core/DayTime.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orvana {

namespace {

// A function, not a global: day counts are also computed while other files' globals are made.
QDate epoch() { return QDate(1899, 12, 30); }
constexpr qint64 kMsPerDay = 86400000;

// The years 1 to 9999, from the first millisecond to the last one of 31 December 9999, whose time of
// day counts like any other's; a damaged entry's value outside them is shown at the nearer end.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958466.0 - 1.0 / static_cast<double>(kMsPerDay);

// Splits a day count into whole days and milliseconds of the day, rounded to the millisecond.
void split(double dayCount, qint64& days, qint64& ms) {
    if (!std::isfinite(dayCount)) dayCount = 0;
    dayCount = std::clamp(dayCount, kFirstDay, kLastDay);
    days = static_cast<qint64>(std::floor(dayCount));
    ms = std::llround((dayCount - static_cast<double>(days)) * kMsPerDay);
    if (ms >= kMsPerDay) {
        ++days;
        ms -= kMsPerDay;
    }
}

}  // namespace

double toDayCount(const QDateTime& local) {
    const QDateTime l = local.toLocalTime();
    return static_cast<double>(epoch().daysTo(l.date())) +
           static_cast<double>(l.time().msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
}

QDateTime fromDayCount(double dayCount) {
    qint64 days, ms;
    split(dayCount, days, ms);
    const QDate date = epoch().addDays(days);
    const QDateTime local(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
    // A time the clock skips when it is put forward is no local time: it is taken as the time that has
    // passed since the day began, which lies after the change (found by fuzzing: it gave no date-time).
    if (!local.isValid()) return date.startOfDay().addMSecs(ms);
    return local;
}

double dayCount(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(epoch().daysTo(QDate(year, month, day))) +
           (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

int weekdayNumber(double dayCount) {
    qint64 days, ms;
    split(dayCount, days, ms);
    // Day 0, 30 December 1899, was a Saturday.
    const qint64 sinceSunday = ((days + 6) % 7 + 7) % 7;
    return static_cast<int>(sinceSunday) + 1;
}

DateTimeFormat::DateTimeFormat(QString dateFormat, QString timeFormat, QString decimalSeparator)
    : dateFormat_(std::move(dateFormat)),
      timeFormat_(std::move(timeFormat)),
      decimalSeparator_(std::move(decimalSeparator)) {}

DateTimeFormat DateTimeFormat::fromSystem() {
    const QLocale locale = QLocale::system();
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year becomes four digits; a four-digit year stays.
    if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    if (!time.contains(QLatin1Char('s'))) time = QStringLiteral("H:mm:ss");
    return DateTimeFormat(date, time.trimmed(), locale.decimalPoint());
}

DateTimeFormat DateTimeFormat::czech() {
    return DateTimeFormat(QStringLiteral("d.M.yyyy"), QStringLiteral("H:mm:ss"), QStringLiteral(","));
}

QString DateTimeFormat::dateText(double dayCount) const {
    qint64 days, ms;
    split(dayCount, days, ms);
    return epoch().addDays(days).toString(dateFormat_);
}

QString DateTimeFormat::timeText(double dayCount) const {
    qint64 days, ms;
    split(dayCount, days, ms);
    // Seconds are shown cut, never rounded up into the next minute.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms - ms % 1000)).toString(timeFormat_);
}

QString DateTimeFormat::dateTimeText(double dayCount) const {
    qint64 days, ms;
    split(dayCount, days, ms);
    // Midnight as the desktop sees it: hours, minutes and seconds all zero (milliseconds are not shown).
    if (ms < 1000) return dateText(dayCount);
    return dateText(dayCount) + QLatin1Char(' ') + timeText(dayCount);
}

}  // namespace orvana
