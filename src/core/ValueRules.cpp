/*
 * Shared checks for a secondary station's number line and for an address handed to the mailer, so
 * each caller judges them alike.
 */
#include "core/ValueRules.h"

namespace orvana {

QString stationNumberFromLine(const QString& line) {
    const QString number = line.trimmed();
    if (number.size() == 1 && number[0] >= QLatin1Char('1') && number[0] <= QLatin1Char('9')) return number;
    return QString();
}

bool mailAddressQualifies(const QString& address) {
    return !address.isEmpty() && address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
}

}  // namespace orvana
