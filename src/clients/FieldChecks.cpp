/*
 * Checks the client card's date, telephone and e-mail fields as the focus leaves them. checkField
 * pads a one-character day or month, hands the text to the matching predicate, and judged turns
 * the verdict into the text the field shows and the message number.
 */
#include "clients/FieldChecks.h"

#include <algorithm>

#include "clients/ClientFile.h"

namespace orvana {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool inRange(QChar c, char from, char to) { return c >= QLatin1Char(from) && c <= QLatin1Char(to); }

// "7" becomes "07"; an empty text or one of two or more characters stays as it is, so "" fails the
// day and month checks.
QString paddedToTwo(const QString& text) { return text.size() == 1 ? QLatin1Char('0') + text : text; }

bool validDay(const QString& day) {
    // The day is checked on its own, without the month: "31" passes for any month, "00" and "32"
    // fail.
    if (day.size() != 2 || !inRange(day[0], '0', '3') || !isDigit(day[1])) return false;
    if (day == QLatin1String("00")) return false;
    return day[0] != QLatin1Char('3') || inRange(day[1], '0', '1');
}

bool validMonth(const QString& month) {
    if (month.size() != 2) return false;
    // "01" to "09" and "10" to "12" pass; "00" and "13" fail.
    if (month[0] == QLatin1Char('0')) return inRange(month[1], '1', '9');
    return month[0] == QLatin1Char('1') && inRange(month[1], '0', '2');
}

bool validYear(const QString& year) {
    return year.size() == 4 && std::all_of(year.begin(), year.end(), isDigit) &&
           (year.startsWith(QLatin1String("19")) || year.startsWith(QLatin1String("20")));
}

bool validTelephone(const QString& number) {
    if (number.isEmpty()) return true;
    if (number.size() < 9) return false;
    if (number[0] != QLatin1Char('+') && !isDigit(number[0])) return false;
    // After a leading "+" or digit only digits count: "+420123456" passes, a number with blanks
    // fails.
    return std::all_of(number.begin() + 1, number.end(), isDigit);
}

bool validEmail(const QString& address) {
    if (address.isEmpty()) return true;
    return address.size() >= 5 && address.contains(QLatin1Char('.')) && address.contains(QLatin1Char('@'));
}

FieldCheck judged(bool valid, const QString& shown, const QString& onFailure, int message) {
    if (valid) return {true, shown, 0};
    return {false, onFailure, message};
}

}  // namespace

FieldCheck checkField(CheckedField field, const QString& text) {
    switch (field) {
        case CheckedField::Day: {
            const QString day = paddedToTwo(text);
            return judged(validDay(day), day, kNoDay, kWrongDayMessage);
        }
        case CheckedField::Month: {
            const QString month = paddedToTwo(text);
            return judged(validMonth(month), month, kNoMonth, kWrongMonthMessage);
        }
        case CheckedField::Year:
            return judged(validYear(text), text, kNoYear, kWrongYearMessage);
        case CheckedField::Telephone:
            return judged(validTelephone(text), text, QString(), kWrongTelephoneMessage);
        case CheckedField::Email:
            return judged(validEmail(text), text, QString(), kWrongEmailMessage);
    }
    return {true, text, 0};
}

}  // namespace orvana
