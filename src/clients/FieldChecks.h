#pragma once

#include <QString>

namespace orvana {

// The client card's fields that are checked when the focus leaves them.
enum class CheckedField { Day, Month, Year, Telephone, Email };

// The outcome of a check: whether the text is valid, the text the field shows afterwards (a one-character
// day or month padded with "0"; the placeholder, or nothing, after a failure), and the number of the
// message to show on failure (0 when valid).
struct FieldCheck {
    bool valid = true;
    QString text;
    int message = 0;

    bool operator==(const FieldCheck&) const = default;
};

// Day: two characters "01".."31" (a single character is padded first). Month: "01".."12" (padded too).
// Year: four digits beginning with "19" or "20". Telephone: empty, or at least 9 characters, the first
// "+" or a digit, all others digits. E-mail: empty, or at least 5 characters holding "." and "@".
// The placeholders "88" and "8888" are no valid date: a date field still holding one fails when it is
// left. A failed date field gets its placeholder back; a failed telephone or e-mail is emptied.
FieldCheck checkField(CheckedField field, const QString& text);

// Message numbers of the failed checks.
inline constexpr int kWrongDayMessage = 118;
inline constexpr int kWrongMonthMessage = 119;
inline constexpr int kWrongYearMessage = 120;
inline constexpr int kWrongTelephoneMessage = 123;
inline constexpr int kWrongEmailMessage = 124;

}  // namespace orvana
