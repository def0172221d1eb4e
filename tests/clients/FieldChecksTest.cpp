// The checks of the client card's date, telephone and e-mail fields when the focus leaves them.

#include <gtest/gtest.h>

#include "clients/FieldChecks.h"
#include "l10n/Messages.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace Qt::StringLiterals;

// One row of the table: the field checked, the text left in it when the focus moves on, whether
// checkField accepts it, and the text the field holds afterwards. A rejected day or month shows
// "88" and a rejected year "8888". A rejected telephone or e-mail is emptied.
struct Case {
    CheckedField field;
    QString typed;
    bool valid;
    QString shown;  // what the field holds afterwards
};

// Names the field for SCOPED_TRACE, so that a failing row reads, for example, "day '32'". The last
// return is reached only by a value outside the five enumerators.
const char* name(CheckedField field) {
    switch (field) {
        case CheckedField::Day:
            return "day";
        case CheckedField::Month:
            return "month";
        case CheckedField::Year:
            return "year";
        case CheckedField::Telephone:
            return "telephone";
        case CheckedField::Email:
            return "e-mail";
    }
    return "?";
}

// Gives the message number a rejected row must carry for its field. A valid row expects 0 instead,
// so the table needs no message column. The fallback 0 is reached only by a value outside the
// enumerators.
int messageOf(CheckedField field) {
    switch (field) {
        case CheckedField::Day:
            return 118;
        case CheckedField::Month:
            return 119;
        case CheckedField::Year:
            return 120;
        case CheckedField::Telephone:
            return 123;
        case CheckedField::Email:
            return 124;
    }
    return 0;
}

TEST(FieldChecks, DateTelephoneAndEmailFields) {
    using F = CheckedField;
    const Case cases[] = {
        // A single digit is padded and shown so.
        {F::Day, u"7"_s, true, u"07"_s},
        {F::Day, u"01"_s, true, u"01"_s},
        {F::Day, u"29"_s, true, u"29"_s},
        {F::Day, u"30"_s, true, u"30"_s},
        {F::Day, u"31"_s, true, u"31"_s},
        {F::Day, u"32"_s, false, u"88"_s},
        {F::Day, u"00"_s, false, u"88"_s},
        {F::Day, u"0"_s, false, u"88"_s},  // padded to "00"
        {F::Day, u"40"_s, false, u"88"_s},
        {F::Day, u"88"_s, false, u"88"_s},  // the placeholder is no day
        {F::Day, QString(), false, u"88"_s},
        {F::Day, u"1a"_s, false, u"88"_s},
        {F::Day, u"a"_s, false, u"88"_s},
        {F::Day, u"012"_s, false, u"88"_s},
        {F::Day, u"١٢"_s, false, u"88"_s},  // digits of another script
        {F::Month, u"2"_s, true, u"02"_s},
        {F::Month, u"09"_s, true, u"09"_s},
        {F::Month, u"10"_s, true, u"10"_s},
        {F::Month, u"12"_s, true, u"12"_s},
        {F::Month, u"13"_s, false, u"88"_s},
        {F::Month, u"00"_s, false, u"88"_s},
        {F::Month, u"0"_s, false, u"88"_s},
        {F::Month, u"20"_s, false, u"88"_s},
        {F::Month, u"88"_s, false, u"88"_s},
        {F::Month, QString(), false, u"88"_s},
        {F::Year, u"1970"_s, true, u"1970"_s},
        {F::Year, u"1900"_s, true, u"1900"_s},
        {F::Year, u"2099"_s, true, u"2099"_s},
        {F::Year, u"2100"_s, false, u"8888"_s},
        {F::Year, u"1899"_s, false, u"8888"_s},
        {F::Year, u"8888"_s, false, u"8888"_s},
        {F::Year, u"197"_s, false, u"8888"_s},
        {F::Year, u"19700"_s, false, u"8888"_s},
        {F::Year, u"19a0"_s, false, u"8888"_s},
        {F::Year, u"70"_s, false, u"8888"_s},
        {F::Telephone, QString(), true, QString()},
        {F::Telephone, u"+420123456789"_s, true, u"+420123456789"_s},
        {F::Telephone, u"+123456789"_s, true, u"+123456789"_s},  // a plus and nine digits
        {F::Telephone, u"123456789"_s, true, u"123456789"_s},
        {F::Telephone, u"12345678"_s, false, QString()},  // eight digits
        {F::Telephone, u"+1234567"_s, false, QString()},
        {F::Telephone, u"123 456 789"_s, false, QString()},
        {F::Telephone, u" 123456789"_s, false, QString()},
        {F::Telephone, u"123456789 "_s, false, QString()},
        {F::Telephone, u"12345+6789"_s, false, QString()},
        {F::Telephone, u"(420)123456"_s, false, QString()},
        {F::Email, QString(), true, QString()},
        {F::Email, u"a@b.c"_s, true, u"a@b.c"_s},
        {F::Email, u"jana.novakova@example.cz"_s, true, u"jana.novakova@example.cz"_s},
        {F::Email, u"a@b."_s, false, QString()},   // four characters
        {F::Email, u"ab@cd"_s, false, QString()},  // no dot
        {F::Email, u"ab.cd"_s, false, QString()},  // no at sign
    };
    // Each row runs all three expectations, so a wrong placeholder or message is caught even when
    // the valid flag is right.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(name(c.field)) + " '" + c.typed.toStdString() + "'");
        const FieldCheck check = checkField(c.field, c.typed);
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_EQ(check.text, c.shown);
        // For the first row, {Day, "7"}, this expects 0. For {Day, "32"} it expects
        // messageOf(Day), because that row is invalid.
        EXPECT_EQ(check.message, c.valid ? 0 : messageOf(c.field));
    }
}

// Each language index from 0 up to, but not including, kLanguageCount is paired with each of the
// five failure numbers. FATisk must not return kUnknownMessage for any pair. The streamed number
// and index name a failing pair.
TEST(FieldChecks, EveryFailureHasItsMessageInEveryLanguage) {
    for (int number : {kWrongDayMessage, kWrongMonthMessage, kWrongYearMessage, kWrongTelephoneMessage,
                       kWrongEmailMessage})
        for (int language = 0; language < kLanguageCount; ++language)
            EXPECT_NE(FATisk(number, language), kUnknownMessage) << number << " " << language;
}

}  // namespace
}  // namespace orvana
