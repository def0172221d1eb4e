#pragma once

#include <QString>
#include <functional>

namespace orvana {

// The two text functions the client card passes names and texts through before they reach a client file
// or a file name. A "character" is a Unicode code point of the text composed to NFC, so a letter typed
// or pasted as base letter plus combining mark is treated as the one letter it shows.

// Transliteration: the Russian alphabet and a set of Western European letters become Latin letters, in
// the Czech way (Ж -> Ž, Щ -> Šč, Е -> Je, Х -> Ch; the hard and soft signs are dropped). While the marker
// datBezDiakrit.dat exists the umlauts are spelled out too (ü -> ue). Every other character passes
// unchanged, the Czech and Slovak letters with diacritics included: the ASCII folding handles those.
QString bezdiakrPrepis(const QString& text);
// The same with the marker test given by the caller. It is asked once for every character, so a setting
// switched on or off meanwhile takes effect from the next character on.
QString bezdiakrPrepis(const QString& text, const std::function<bool()>& umlautsSpelledOut);

// ASCII folding, as Windows writes text in US-ASCII (code page 20127) with best fit: ASCII stays, a Latin
// letter with a diacritic becomes its base letter, some symbols become their look-alikes (– -> -,
// “ -> ", © -> C) and every other character becomes one question mark. Every character of the result is
// in 0..127, one for each character of the composed text.
QString bezdiakr(const QString& text);

}  // namespace orvana
