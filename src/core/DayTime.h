#pragma once

#include <QDateTime>
#include <QString>

namespace orvana {

// Day-count date-time: days since 1899-12-30 00:00 local time; the fraction is the time of day.
double toDayCount(const QDateTime& local);
QDateTime fromDayCount(double dayCount);
double dayCount(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// The weekday of a day count as the desktop numbers it for `Denvtydnu`: 1 = Sunday … 7 = Saturday
// (QDate::dayOfWeek counts from Monday instead).
int weekdayNumber(double dayCount);

inline constexpr double kMinuteDays = 1.0 / 1440.0;
inline constexpr double kHourDays = 1.0 / 24.0;

// How the desktop writes dates and times: the user's short date format with a four-digit year, and
// the long time format as hours, minutes and seconds without a time-zone name.
class DateTimeFormat {
public:
    DateTimeFormat(QString dateFormat, QString timeFormat, QString decimalSeparator);
    static DateTimeFormat fromSystem();
    // d.M.yyyy, H:mm:ss and a decimal comma, as on the Czech workstations the system was made for.
    static DateTimeFormat czech();

    // Date, a blank and the time; the time part is left out at exactly midnight (0:00:00 to the second).
    // A value outside the years 1..9999, or not a number, is shown at the nearer end or as day 0.
    QString dateTimeText(double dayCount) const;
    QString dateText(double dayCount) const;
    QString timeText(double dayCount) const;
    const QString& decimalSeparator() const { return decimalSeparator_; }

private:
    QString dateFormat_;
    QString timeFormat_;
    QString decimalSeparator_;
};

}  // namespace orvana
