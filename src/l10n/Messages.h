#pragma once

// Numbered messages in the five user-interface languages.
//
// Every caption or message that changes with the user's language is looked up
// here by its number. The language index is the one stored in dLangv.dat and
// follows the order of the language window's items.

#include <QString>
#include <QStringView>

namespace orvana {

// Language indices, in the order of the language window's items.
inline constexpr int kLanguageCzech = 0;
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageGerman = 2;
inline constexpr int kLanguageSwedish = 3;
inline constexpr int kLanguageRussian = 4;
inline constexpr int kLanguageCount = 5;

// What a window shows for a number or language the catalogue has no text for.
inline constexpr QStringView kUnknownMessage = u"?????????";

// Text of message `number` in language `language` (0..4); kUnknownMessage when
// the catalogue has no such number or the language is out of range.
QString FATisk(int number, int language);

// Weekday name for `den`, 1 = Sunday … 7 = Saturday (messages 2021..2027);
// kUnknownMessage outside 1..7.
QString Denvtydnu(int den, int language);

}  // namespace orvana
