#include "clients/Transliteration.h"

#include <QStringView>
#include <algorithm>
#include <iterator>

#include "BestFit20127Table.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"

namespace orvana {

namespace {

struct Replacement {
    char16_t from;
    const char16_t* to;
};

// Western European letters; the capitals and small letters are separate rows and need not agree (the
// capital thorn gives a small "b", Ï gives "Ie").
constexpr Replacement kLatin[] = {
    {u'À', u"A"}, {u'à', u"a"},  {u'Å', u"AA"}, {u'å', u"aa"}, {u'Æ', u"AE"}, {u'æ', u"ae"}, {u'È', u"E"},
    {u'è', u"e"}, {u'Ï', u"Ie"}, {u'ï', u"ie"}, {u'Ð', u"D"},  {u'ð', u"d"},  {u'Ø', u"OE"}, {u'ø', u"oe"},
    {u'Þ', u"b"}, {u'þ', u"b"},  {u'Ĺ', u"L"},  {u'ĺ', u"l"},  {u'Ľ', u"L"},  {u'ľ', u"l"},
};

// The Russian alphabet without Ё, in code point order from А (U+0410); each small letter lies 0x20 above
// its capital. An empty replacement drops the letter (the hard and soft signs).
struct CyrillicLetter {
    char16_t capital;
    const char16_t* capitalGives;
    const char16_t* smallGives;
};
constexpr CyrillicLetter kCyrillic[] = {
    {u'А', u"A", u"a"},   {u'Б', u"B", u"b"},   {u'В', u"V", u"v"}, {u'Г', u"G", u"g"}, {u'Д', u"D", u"d"},
    {u'Е', u"Je", u"je"}, {u'Ж', u"Ž", u"ž"},   {u'З', u"Z", u"z"}, {u'И', u"I", u"i"}, {u'Й', u"J", u"j"},
    {u'К', u"K", u"k"},   {u'Л', u"L", u"l"},   {u'М', u"M", u"m"}, {u'Н', u"N", u"n"}, {u'О', u"O", u"o"},
    {u'П', u"P", u"p"},   {u'Р', u"R", u"r"},   {u'С', u"S", u"s"}, {u'Т', u"T", u"t"}, {u'У', u"U", u"u"},
    {u'Ф', u"F", u"f"},   {u'Х', u"Ch", u"ch"}, {u'Ц', u"C", u"c"}, {u'Ч', u"Č", u"č"}, {u'Ш', u"Š", u"š"},
    {u'Щ', u"Šč", u"šč"}, {u'Ъ', u"", u""},     {u'Ы', u"Y", u"y"}, {u'Ь', u"", u""},   {u'Э', u"E", u"e"},
    {u'Ю', u"Ju", u"ju"}, {u'Я', u"Ja", u"ja"},
};
constexpr char32_t kCyrillicCapitalA = 0x0410;
constexpr char32_t kCyrillicSmallA = 0x0430;
constexpr char32_t kCyrillicLetters = 32;
static_assert(std::size(kCyrillic) == kCyrillicLetters);
static_assert(std::ranges::all_of(kCyrillic, [](const CyrillicLetter& letter) {
    return letter.capital == kCyrillicCapitalA + (&letter - kCyrillic);
}));
constexpr char32_t kCyrillicCapitalIo = 0x0401;  // Ё
constexpr char32_t kCyrillicSmallIo = 0x0451;    // ё

// Spelled out only while datBezDiakrit.dat exists.
constexpr Replacement kUmlauts[] = {
    {u'Ä', u"Ae"}, {u'ä', u"ae"}, {u'Ë', u"Ee"}, {u'ë', u"ee"},
    {u'Ö', u"Oe"}, {u'ö', u"oe"}, {u'Ü', u"Ue"}, {u'ü', u"ue"},
};

template <std::size_t N>
const char16_t* lookUp(const Replacement (&table)[N], char32_t c) {
    const auto* found =
        std::find_if(std::begin(table), std::end(table), [c](const Replacement& r) { return r.from == c; });
    return found == std::end(table) ? nullptr : found->to;
}

// The main table's replacement, or nullptr when the character passes unchanged.
const char16_t* mainReplacement(char32_t c) {
    if (c == kCyrillicCapitalIo) return u"Jo";
    if (c == kCyrillicSmallIo) return u"jo";
    if (c >= kCyrillicCapitalA && c < kCyrillicCapitalA + kCyrillicLetters)
        return kCyrillic[c - kCyrillicCapitalA].capitalGives;
    if (c >= kCyrillicSmallA && c < kCyrillicSmallA + kCyrillicLetters)
        return kCyrillic[c - kCyrillicSmallA].smallGives;
    return lookUp(kLatin, c);
}

static_assert(std::is_sorted(bestfit::kTable.begin(), bestfit::kTable.end(),
                             [](const bestfit::Entry& a, const bestfit::Entry& b) {
                                 return a.codePoint < b.codePoint;
                             }));

char16_t bestFitAscii(char32_t c) {
    if (c < 0x80) return static_cast<char16_t>(c);
    const auto* found =
        std::lower_bound(bestfit::kTable.begin(), bestfit::kTable.end(), c,
                         [](const bestfit::Entry& e, char32_t value) { return e.codePoint < value; });
    if (found != bestfit::kTable.end() && found->codePoint == c) return found->ascii;
    return u'?';
}

// Calls f(code point, its code units) for every character of the text; a surrogate pair is one
// character, a lone surrogate is one too.
template <typename F>
void forEachCharacter(QStringView text, F f) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text[i];
        qsizetype length = 1;
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text[i + 1]);
            length = 2;
        }
        f(c, text.mid(i, length));
        i += length;
    }
}

}  // namespace

QString bezdiakrPrepis(const QString& text) {
    return bezdiakrPrepis(text, [] { return Settings::on(Settings::kBezDiakrit); });
}

QString bezdiakrPrepis(const QString& text, const std::function<bool()>& umlautsSpelledOut) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size() * 2);
    forEachCharacter(composed, [&](char32_t c, QStringView units) {
        const char16_t* replacement = mainReplacement(c);
        // The marker is looked up for every character, whichever table the character is in.
        if (umlautsSpelledOut()) {
            if (const char16_t* spelled = lookUp(kUmlauts, c)) replacement = spelled;
        }
        if (replacement)
            result.append(QStringView(replacement));
        else
            result.append(units);
    });
    return result;
}

QString bezdiakr(const QString& text) {
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    forEachCharacter(composed, [&](char32_t c, QStringView) { result.append(QChar(bestFitAscii(c))); });
    return result;
}

}  // namespace orvana
