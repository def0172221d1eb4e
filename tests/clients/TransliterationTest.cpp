// The transliteration of names and texts and the folding to plain ASCII used for client file names.

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QStringList>

#include "clients/Transliteration.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace Qt::StringLiterals;

// Gives SCOPED_TRACE the text as UTF-8, so failing Cyrillic or accented cases stay readable in the
// output.
std::string show(const QString& text) { return text.toStdString(); }

// Hands bezdiakrPrepis a marker callback that always answers false; withMarker answers true. This
// lets a test pick the umlaut behaviour without a marker file on disk.
QString withoutMarker(const QString& text) {
    return bezdiakrPrepis(text, [] { return false; });
}
QString withMarker(const QString& text) {
    return bezdiakrPrepis(text, [] { return true; });
}

// Checks UTF-16 code units. A surrogate pair fails, since both of its units lie above 0x80.
bool isPlainAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Each Russian letter is checked on its own. Е gives "Je", Х gives "Ch" and Щ gives "Šč", while Ъ
// and Ь give an empty string. The Czech háčeks in Ž, Č and Š remain; only bezdiakr removes them.
TEST(TransliterationTest, TheRussianAlphabetIsSpelledTheCzechWay) {
    struct Case {
        QString capital, small, capitalGives, smallGives;
    };
    const Case cases[] = {
        {u"А"_s, u"а"_s, u"A"_s, u"a"_s},   {u"Б"_s, u"б"_s, u"B"_s, u"b"_s},
        {u"В"_s, u"в"_s, u"V"_s, u"v"_s},   {u"Г"_s, u"г"_s, u"G"_s, u"g"_s},
        {u"Д"_s, u"д"_s, u"D"_s, u"d"_s},   {u"Е"_s, u"е"_s, u"Je"_s, u"je"_s},
        {u"Ё"_s, u"ё"_s, u"Jo"_s, u"jo"_s}, {u"Ж"_s, u"ж"_s, u"Ž"_s, u"ž"_s},
        {u"З"_s, u"з"_s, u"Z"_s, u"z"_s},   {u"И"_s, u"и"_s, u"I"_s, u"i"_s},
        {u"Й"_s, u"й"_s, u"J"_s, u"j"_s},   {u"К"_s, u"к"_s, u"K"_s, u"k"_s},
        {u"Л"_s, u"л"_s, u"L"_s, u"l"_s},   {u"М"_s, u"м"_s, u"M"_s, u"m"_s},
        {u"Н"_s, u"н"_s, u"N"_s, u"n"_s},   {u"О"_s, u"о"_s, u"O"_s, u"o"_s},
        {u"П"_s, u"п"_s, u"P"_s, u"p"_s},   {u"Р"_s, u"р"_s, u"R"_s, u"r"_s},
        {u"С"_s, u"с"_s, u"S"_s, u"s"_s},   {u"Т"_s, u"т"_s, u"T"_s, u"t"_s},
        {u"У"_s, u"у"_s, u"U"_s, u"u"_s},   {u"Ф"_s, u"ф"_s, u"F"_s, u"f"_s},
        {u"Х"_s, u"х"_s, u"Ch"_s, u"ch"_s}, {u"Ц"_s, u"ц"_s, u"C"_s, u"c"_s},
        {u"Ч"_s, u"ч"_s, u"Č"_s, u"č"_s},   {u"Ш"_s, u"ш"_s, u"Š"_s, u"š"_s},
        {u"Щ"_s, u"щ"_s, u"Šč"_s, u"šč"_s}, {u"Ъ"_s, u"ъ"_s, QString(), QString()},
        {u"Ы"_s, u"ы"_s, u"Y"_s, u"y"_s},   {u"Ь"_s, u"ь"_s, QString(), QString()},
        {u"Э"_s, u"э"_s, u"E"_s, u"e"_s},   {u"Ю"_s, u"ю"_s, u"Ju"_s, u"ju"_s},
        {u"Я"_s, u"я"_s, u"Ja"_s, u"ja"_s},
    };
    // Each row makes four checks, capital and small with the marker off and on, and each pair must
    // agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.capital));
        // The marker only concerns the umlauts.
        EXPECT_EQ(withoutMarker(c.capital), c.capitalGives);
        EXPECT_EQ(withoutMarker(c.small), c.smallGives);
        EXPECT_EQ(withMarker(c.capital), c.capitalGives);
        EXPECT_EQ(withMarker(c.small), c.smallGives);
    }
}

// These letters are replaced whether the marker is on or off. Å gives "AA", Ø gives "OE", and Ï
// gives "Ie" and "ie".
TEST(TransliterationTest, WesternEuropeanLettersOfTheMainTable) {
    struct Case {
        QString letter, gives;
    };
    // The capitals and small letters need not agree: Þ gives a small "b", Ï a capital and a small letter.
    const Case cases[] = {
        {u"À"_s, u"A"_s},  {u"à"_s, u"a"_s}, {u"Å"_s, u"AA"_s}, {u"å"_s, u"aa"_s}, {u"Æ"_s, u"AE"_s},
        {u"æ"_s, u"ae"_s}, {u"È"_s, u"E"_s}, {u"è"_s, u"e"_s},  {u"Ï"_s, u"Ie"_s}, {u"ï"_s, u"ie"_s},
        {u"Ð"_s, u"D"_s},  {u"ð"_s, u"d"_s}, {u"Ø"_s, u"OE"_s}, {u"ø"_s, u"oe"_s}, {u"Þ"_s, u"b"_s},
        {u"þ"_s, u"b"_s},  {u"Ĺ"_s, u"L"_s}, {u"ĺ"_s, u"l"_s},  {u"Ľ"_s, u"L"_s},  {u"ľ"_s, u"l"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.letter));
        EXPECT_EQ(withoutMarker(c.letter), c.gives);
        EXPECT_EQ(withMarker(c.letter), c.gives);
    }
}

// Transliteration runs first and bezdiakr second, as in this test's chain. Ь vanishes, so "Ольга"
// becomes "Olga". Е becomes "je", so "Ленина" becomes "Ljenina". In "Ðorđe", Ð is in the table and
// gives "D", while đ is not and survives until folding turns it into "d".
TEST(TransliterationTest, NamesAndTextsTransliteratedAndThenFolded) {
    struct Case {
        QString text, transliterated, folded;
    };
    const Case cases[] = {
        {u"Щукин"_s, u"Ščukin"_s, u"Scukin"_s},
        {u"Ёжик"_s, u"Jožik"_s, u"Jozik"_s},
        {u"Объект"_s, u"Objekt"_s, u"Objekt"_s},
        {u"Þór"_s, u"bór"_s, u"bor"_s},
        {u"Nováková"_s, u"Nováková"_s, u"Novakova"_s},
        {QString(), QString(), QString()},
        // Each capital gives its capitalised form, also inside a word in capitals.
        {u"ЩУКИН"_s, u"ŠčUKIN"_s, u"ScUKIN"_s},
        {u"Хрущёв"_s, u"Chruščjov"_s, u"Chruscjov"_s},
        {u"Ольга Подъячева"_s, u"Olga Podjačjeva"_s, u"Olga Podjacjeva"_s},
        {u"ул. Ленина 5/12, кв. 3"_s, u"ul. Ljenina 5/12, kv. 3"_s, u"ul. Ljenina 5/12, kv. 3"_s},
        {u"ЪЬъь"_s, QString(), QString()},
        {u"Ærøskøbing"_s, u"AEroeskoebing"_s, u"AEroeskoebing"_s},
        {u"Ðorđe Ålund"_s, u"Dorđe AAlund"_s, u"Dorde AAlund"_s},
        {u"Ľubomír Ĺašský"_s, u"Lubomír Lašský"_s, u"Lubomir Lassky"_s},
        {u"Dvořák-Šťastná"_s, u"Dvořák-Šťastná"_s, u"Dvorak-Stastna"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        const QString transliterated = withoutMarker(c.text);
        EXPECT_EQ(transliterated, c.transliterated);
        // Folding drops what diacritics the transliteration left: "Ščukin" gives "Scukin" and
        // "Dvořák-Šťastná" gives "Dvorak-Stastna".
        EXPECT_EQ(bezdiakr(transliterated), c.folded);
    }
}

// Letters in neither table come back exactly as given. These include Czech and Slovak letters, ß,
// the Ukrainian and Belarusian Cyrillic letters, Greek, Chinese, an emoji, tabs and CR LF.
TEST(TransliterationTest, CzechSlovakAndOtherLettersOutsideTheTablesPassUnchanged) {
    const QString texts[] = {
        u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s,
        u"PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"_s,
        u"Ôô Ŕŕ Ýý"_s,  // Slovak
        u"Straße"_s,
        u"ЇїІіЄєҐґ Ўў"_s,  // Cyrillic letters outside the Russian alphabet
        u"Ελλάδα 中文 😀"_s,
        u"tab\tand\r\nline ends"_s,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(show(text));
        EXPECT_EQ(withoutMarker(text), text);
        EXPECT_EQ(withMarker(text), text);
    }
}

// Ä, Ë, Ö and Ü, capital and small, become the base letter plus "e" only while the callback
// answers true. Otherwise they pass unchanged.
TEST(TransliterationTest, UmlautsAreSpelledOutOnlyWhileTheMarkerIsOn) {
    struct Case {
        QString text, withoutMarker, withMarker;
    };
    const Case cases[] = {
        {u"Ä"_s, u"Ä"_s, u"Ae"_s},
        {u"ä"_s, u"ä"_s, u"ae"_s},
        {u"Ë"_s, u"Ë"_s, u"Ee"_s},
        {u"ë"_s, u"ë"_s, u"ee"_s},
        {u"Ö"_s, u"Ö"_s, u"Oe"_s},
        {u"ö"_s, u"ö"_s, u"oe"_s},
        {u"Ü"_s, u"Ü"_s, u"Ue"_s},
        {u"ü"_s, u"ü"_s, u"ue"_s},
        {u"Müller"_s, u"Müller"_s, u"Mueller"_s},
        {u"Jörg Übel-Bär"_s, u"Jörg Übel-Bär"_s, u"Joerg Uebel-Baer"_s},
        // Other letters of the main table are replaced either way; ß has no spelling of its own.
        {u"Ærø Müßig"_s, u"AEroe Müßig"_s, u"AEroe Mueßig"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(withoutMarker(c.text), c.withoutMarker);
        EXPECT_EQ(withMarker(c.text), c.withMarker);
    }
    // The folding alone drops the umlaut.
    EXPECT_EQ(bezdiakr(u"Müller"_s), u"Muller"_s);
    // With the marker on, "Müller" is already "Mueller" before folding, so folding changes
    // nothing. Folded alone, the word gives "Muller".
    EXPECT_EQ(bezdiakr(withMarker(u"Müller"_s)), u"Mueller"_s);
}

// TempDriveRoot gives the test its own drive root, and the private folder must exist before the
// marker can be created there. The one-argument bezdiakrPrepis spells umlauts only while
// files::kBezDiakrit exists. The Cyrillic part gives "Ščukin" either way.
TEST(TransliterationTest, TheMarkerFileSwitchesTheUmlautTable) {
    test::TempDriveRoot root;
    createFolder(files::kPrivateFolder);
    EXPECT_EQ(bezdiakrPrepis(u"Müller Щукин"_s), u"Müller Ščukin"_s);
    SettingsStore::createMarker(files::kBezDiakrit);
    EXPECT_EQ(bezdiakrPrepis(u"Müller Щукин"_s), u"Mueller Ščukin"_s);
    SettingsStore::remove(files::kBezDiakrit);
    EXPECT_EQ(bezdiakrPrepis(u"Müller"_s), u"Müller"_s);
}

// Counts calls of the marker callback. Dropped letters and spaces count too, so "Щукин Объект"
// makes 12 calls. "a😀b" is four UTF-16 units but makes three calls.
TEST(TransliterationTest, TheMarkerIsAskedOnceForEveryCharacter) {
    struct Case {
        QString text;
        int characters;
    };
    const Case cases[] = {
        {QString(), 0},
        {u"Müller"_s, 6},
        {u"Щукин Объект"_s, 12},  // a dropped letter is still asked about
        {u"a😀b"_s, 3},            // a character beyond the 16-bit range is one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        int asked = 0;
        bezdiakrPrepis(c.text, [&asked] {
            ++asked;
            return false;
        });
        EXPECT_EQ(asked, c.characters);
    }

    // A marker switched on in the middle of the text counts from the next character on.
    int asked = 0;
    // "++asked > 2" answers false, false, true, true. So the first two Ü stay, and the last two
    // become "Ue".
    EXPECT_EQ(bezdiakrPrepis(u"ÜÜÜÜ"_s, [&asked] { return ++asked > 2; }), u"ÜÜUeUe"_s);
    asked = 0;
    // Only the first call answers true: the first ü becomes "ue" and the other three stay.
    EXPECT_EQ(bezdiakrPrepis(u"üüüü"_s, [&asked] { return ++asked <= 1; }), u"ueüüü"_s);
}

// bezdiakr folds Czech, Slovak and German letters to their base letters. The case is kept: "Ž"
// gives "Z" and "ž" gives "z".
TEST(TransliterationTest, CzechSlovakAndGermanLettersFoldToTheirBaseLetters) {
    struct Case {
        QString text, folded;
    };
    const Case cases[] = {
        {u"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"_s, u"ACDEEINORSTUUYZ"_s},
        {u"áčďéěíňóřšťúůýž"_s, u"acdeeinorstuuyz"_s},
        {u"Příliš žluťoučký kůň úpěl ďábelské ódy"_s, u"Prilis zlutoucky kun upel dabelske ody"_s},
        {u"ÄäĹĺĽľÔôŔŕ"_s, u"AaLlLlOoRr"_s},  // Slovak
        {u"ÄÖÜäöü"_s, u"AOUaou"_s},          // German
        // The sharp s has no best-fit entry in US-ASCII.
        {u"ß Straße"_s, u"? Stra?e"_s},
        {u"Nováková Radu"_s, u"Novakova Radu"_s},
        {u"Ščukin Jožik"_s, u"Scukin Jozik"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(bezdiakr(c.text), c.folded);
    }
}

// Dashes become '-' and curly quotes become straight ones. "…" becomes a single '.' rather than
// three. ©, ® and ™ become C, R and T. The no-break and em spaces become spaces and the soft
// hyphen '-'. Superscripts become digits and full-width forms their ASCII letters. €, £, ×, ÷, ½,
// ° and § become '?'.
TEST(TransliterationTest, SymbolsFoldToLookAlikesOrAQuestionMark) {
    struct Case {
        QString text, folded;
    };
    const Case cases[] = {
        {u"a–b—c‐d"_s, u"a-b-c-d"_s},
        {u"„Ahoj“ ‚x‘ “y” ’"_s, u"\"Ahoj\" ,x' \"y\" '"_s},
        {u"wait…"_s, u"wait."_s},
        {u"©®™"_s, u"CRT"_s},
        {u"«»‹›"_s, u"<><>"_s},
        {u"a\u00A0b\u2003c\u00ADd"_s, u"a b c-d"_s},  // no-break space, em space, soft hyphen
        {u"¹²³ ¡ ¦ · ¸"_s, u"123 ! | . ,"_s},
        {u"ＡＢＣ１２３！"_s, u"ABC123!"_s},  // full-width forms
        {u"5 € 7 £ ¥"_s, u"5 ? 7 ? Y"_s},
        {u"×÷½°§"_s, u"?????"_s},
        {u"\u0001\t~\u007F"_s, u"\u0001\t~\u007F"_s},  // ASCII, control characters included, stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(bezdiakr(c.text), c.folded);
    }
}

// Each character without a replacement gives exactly one '?'. That holds for the emoji stored as a
// surrogate pair and for a lone high or low surrogate alike.
TEST(TransliterationTest, CharactersWithoutABestFitBecomeOneQuestionMarkEach) {
    struct Case {
        QString text, folded;
    };
    const Case cases[] = {
        {u"Ж"_s, u"?"_s},
        {u"Щукин"_s, u"?????"_s},  // folding alone, without the transliteration
        {u"Þór"_s, u"?or"_s},
        {u"中文"_s, u"??"_s},
        {u"x😀y"_s, u"x?y"_s},
        {QString(u'a') + QChar(0xD800) + QChar(u'b'), u"a?b"_s},  // a lone surrogate
        {QString(QChar(0xDC00)), u"?"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.text));
        EXPECT_EQ(bezdiakr(c.text), c.folded);
    }
}

// A base letter followed by a combining mark is handled as the composed letter. "a" plus U+0301
// folds to "a", and transliteration returns the composed "á" rather than the two units. "q" plus
// U+030C has no composed form, so the mark stays and folds to "?".
TEST(TransliterationTest, ALetterTypedWithACombiningMarkCountsAsOneLetter) {
    const QString decomposedNovakova = u"Nova\u0301kova\u0301"_s;
    const QString decomposedMuller = u"Mu\u0308ller"_s;
    EXPECT_EQ(bezdiakr(decomposedNovakova), u"Novakova"_s);
    EXPECT_EQ(withoutMarker(decomposedNovakova), u"Nováková"_s);
    EXPECT_EQ(withoutMarker(decomposedMuller), u"Müller"_s);
    EXPECT_EQ(withMarker(decomposedMuller), u"Mueller"_s);
    EXPECT_EQ(withoutMarker(u"Е\u0308жик"_s), u"Jožik"_s);  // Е with a combining diaeresis is Ё
    // A mark that composes with nothing stays a character of its own.
    EXPECT_EQ(bezdiakr(u"q\u030C"_s), u"q?"_s);
}

// Chaining both steps, with the marker off or on, turns the full Russian and Czech alphabets into
// ASCII letters and spaces only. Ъ and Ь vanish instead of leaving '?'.
TEST(TransliterationTest, RussianAndCzechTextFoldsWithoutQuestionMarks) {
    const QString russian = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_s;
    const QString czech =
        u"AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"_s;
    for (const QString& text : {russian, czech}) {
        for (const QString& transliterated : {withoutMarker(text), withMarker(text)}) {
            const QString folded = bezdiakr(transliterated);
            SCOPED_TRACE(show(folded));
            EXPECT_FALSE(folded.contains(u'?'));
            EXPECT_TRUE(std::all_of(folded.begin(), folded.end(), [](QChar c) {
                return c == u' ' || (c.isLetter() && c.unicode() < 0x80);
            }));
        }
    }
}

// The folding against the published data it is generated from, row by row, and against every other
// character of the 16-bit range.
class BestFitSourceTest : public ::testing::Test {
protected:
    // Opens the file named by ORVANA_BESTFIT_SOURCE and keeps each non-empty line that does not
    // start with '#'. A failed open stops the test through ASSERT_TRUE, with the path streamed
    // into the message.
    void SetUp() override {
        QFile file(QStringLiteral(ORVANA_BESTFIT_SOURCE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ORVANA_BESTFIT_SOURCE;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            rows.append(line);
        }
    }
    // Each kept row should hold four tab-separated columns: "U+" and the hex code point, the hex
    // ASCII byte, the character itself, and its replacement.
    QStringList rows;
};

TEST_F(BestFitSourceTest, EveryListedCharacterFoldsToItsListedReplacement) {
    // Requiring more than 300 rows keeps a truncated or wrong file from passing with nothing to
    // check.
    ASSERT_GT(rows.size(), 300);
    for (const QString& row : rows) {
        SCOPED_TRACE(show(row));
        const QStringList columns = row.split(u'\t');
        ASSERT_EQ(columns.size(), 4);
        bool ok = false;
        const uint codePoint = columns[0].mid(2).toUInt(&ok, 16);
        ASSERT_TRUE(ok && columns[0].startsWith(u"U+"_s));
        const uint byte = columns[1].toUInt(&ok, 16);
        ASSERT_TRUE(ok && byte < 0x80);
        // Both literal columns must match their hex columns. A miscoded row then fails here, not
        // in the folding check below.
        EXPECT_EQ(columns[2], QString(QChar(codePoint)));
        EXPECT_EQ(columns[3], QString(QChar(byte)));
        EXPECT_EQ(bezdiakr(columns[2]), columns[3]);
    }
}

TEST_F(BestFitSourceTest, EveryOtherCharacterIsAsciiOrAQuestionMark) {
    // Maps each listed code point to its replacement character, so the sweep below can look up any
    // code point in constant time.
    QHash<uint, QChar> listed;
    for (const QString& row : rows) {
        const QStringList columns = row.split(u'\t');
        listed.insert(columns[0].mid(2).toUInt(nullptr, 16), QChar(columns[1].toUInt(nullptr, 16)));
    }
    // Sweeps every 16-bit code point except the surrogates, which have no meaning on their own.
    for (uint c = 0; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c)) continue;
        const QString character(QChar(static_cast<char16_t>(c)));
        const QString folded = bezdiakr(character);
        ASSERT_TRUE(isPlainAscii(folded)) << std::hex << c;
        // NFC rewrites some characters, for example the ångström sign, or U+0344, which becomes
        // two marks. Such a character must fold exactly as its normalised form does. Its length is
        // not asserted here, since that form may be longer than one character.
        if (character.normalized(QString::NormalizationForm_C) != character) {
            // A character with a canonical equivalent (the ångström sign, U+0344 that is two marks) folds
            // as its equivalent does.
            EXPECT_EQ(folded, bezdiakr(character.normalized(QString::NormalizationForm_C))) << std::hex << c;
            continue;
        }
        // Every other character folds to one ASCII character. Below 0x80 that is the character
        // itself, for a listed one its listed byte, and otherwise '?'.
        ASSERT_EQ(folded.size(), 1) << std::hex << c;
        if (c < 0x80) {
            EXPECT_EQ(folded, character) << std::hex << c;
        } else if (listed.contains(c)) {
            EXPECT_EQ(folded[0], listed.value(c)) << std::hex << c;
        } else {
            EXPECT_EQ(folded, u"?"_s) << std::hex << c;
        }
    }
    // Checks the first code point above the 16-bit range, an emoji and the highest code point.
    // Each must fold to a single '?'.
    for (uint c : {0x10000u, 0x1F600u, 0x10FFFFu}) {
        EXPECT_EQ(bezdiakr(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1)), u"?"_s);
    }
}

}  // namespace
}  // namespace orvana
