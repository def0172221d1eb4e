/*
 * Table-driven checks of two input rules: which station lines name a station, and which mail
 * addresses qualify.
 */
#include <gtest/gtest.h>

#include "core/ValueRules.h"

namespace orvana {
namespace {

TEST(StationNumber, OnlyOneToNineNamesAStation) {
    const struct {
        const char* line;
        const char* number;
    } cases[] = {{"3", "3"},  {" 7 ", "7"}, {"9", "9"}, {"0", ""},     {"10", ""},
                 {"100", ""}, {"", ""},     {"03", ""}, {"..\\x", ""}, {"3a", ""}};
    // After blanks are trimmed, only a single digit from 1 to 9 passes; "0", "10", "03" and "3a"
    // each give an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(stationNumberFromLine(QString::fromLatin1(c.line)), QString::fromLatin1(c.number))
            << c.line;
}

TEST(MailAddress, AnAddressQualifiesWithAnAtSignAndAFullStopAnywhere) {
    const struct {
        const char* address;
        bool qualifies;
    } cases[] = {
        {"jan.novak@example.cz", true},
        {"jan@example.cz", true},
        {"a.b@c", true},
        {".@", true},
        {"", false},
        {"jan@examplecz", false},
        {"jan.novak", false},
        {"@", false},
        {"   ", false},
    };
    // Order and position are not checked, so ".@" qualifies, while "jan@examplecz" and "@" fail
    // because they have no full stop.
    for (const auto& c : cases)
        EXPECT_EQ(mailAddressQualifies(QString::fromUtf8(c.address)), c.qualifies) << c.address;
}

}  // namespace
}  // namespace orvana
