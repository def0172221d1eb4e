// What the workstation's code page cannot hold is named before anything is stored.

#include <gtest/gtest.h>

#include "core/Windows1250.h"

namespace orvana {
namespace {

TEST(Windows1250Missing, NamesEachCharacterTheCodePageLacksOnce) {
    struct Case {
        QString text;
        QString missing;
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Dobrý den, Řezníček Žďárský – 5 €"), QString()},
        {QStringLiteral("Grüße, Åsa"), QStringLiteral("Å")},
        {QStringLiteral("Здравствуйте"), QStringLiteral("З д р а в с т у й е")},
        {QStringLiteral("Ahoj 😀 a 😀 a 李"), QStringLiteral("😀 李")},
        {QStringLiteral("D:\\Клиенты\\"), QStringLiteral("К л и е н т ы")},
        // A lone half of a pair is no character any file can hold.
        {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), QString(QChar(0xD800))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Windows1250::missingCharacters(c.text), c.missing);
        // Nothing named is stored as it was typed; a text with nothing named is.
        EXPECT_EQ(Windows1250::decode(Windows1250::encode(c.text)) == c.text, c.missing.isEmpty());
    }
}

}  // namespace
}  // namespace orvana
