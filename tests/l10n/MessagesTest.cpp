/*
 * Checks the message catalogue read through FATisk(number, language) and the weekday names from
 * Denvtydnu. Every number the windows use must have a non-blank text in every language. An unknown
 * number, or a language outside the valid range, gives the question-mark text. The language comes
 * from the settings file written through SettingsStore. Selected texts are compared exactly, down
 * to blank runs, letter forms and placeholders, because the windows use them as they are stored.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <array>

#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

// Every number the windows ask for.
constexpr std::array kMessageNumbers = {
    8,    16,   29,   30,   100,  117,  118,  119,  120,  123,  124,  150,  151,  152,  153,  154,
    155,  201,  202,  207,  400,  401,  405,  406,  418,  419,  430,  431,  432,  435,  436,  437,
    438,  439,  807,  808,  2001, 2002, 2003, 2004, 2005, 2006, 2007, 2021, 2022, 2023, 2024, 2025,
    2026, 2027, 2031, 2032, 2033, 2034, 2040, 2041, 2042, 2044, 2045, 2046, 2050, 2051, 2052, 2053,
    2054, 2055, 2056, 2057, 2058, 2059, 2060, 2061, 2062, 2069, 2070, 2071, 2072, 2073, 2074, 2075,
    2076, 2077, 2078, 2079, 2080, 2081, 2082, 2083, 2084, 2085, 2086, 2087, 2088, 2089, 2090, 2091,
};

// Each number is tried in each language from 0 to kLanguageCount - 1. The text must differ from
// kUnknownMessage, and it must not trim to empty, so a text made only of blanks fails too.
TEST(Messages, EveryNumberHasATextInEveryLanguage) {
    for (int number : kMessageNumbers) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = FATisk(number, language);
            EXPECT_NE(text, kUnknownMessage) << "message " << number << ", language " << language;
            EXPECT_FALSE(text.trimmed().isEmpty()) << "message " << number << ", language " << language;
        }
    }
}

// Both sides of the range are tried: negative indices and indices past the last language. Every
// catalogue number must then give the same question-mark text.
TEST(Messages, LanguageOutsideTheFiveGivesQuestionMarks) {
    for (int language : {-1, 5, 7, 100}) {
        for (int number : kMessageNumbers) {
            EXPECT_EQ(FATisk(number, language), u"?????????")
                << "message " << number << ", language " << language;
        }
    }
}

// The language as a window reads it when it is prepared: dLangv.dat, or Czech without it.
TEST(Messages, TheLanguageFileChoosesTheTexts) {
    // The scratch root and the private folder give SettingsStore::writeInt somewhere to write the
    // language file. The call before the loop runs with no file at all.
    test::TempDriveRoot root;
    createFolder(files::kPrivateFolder);
    // The lambda reads the file again on each call, so every value written in the loop is seen. If
    // the file cannot be read, it falls back to Czech, which is why the first check expects
    // "Konec".
    const auto language = [] { return SettingsStore::readIntOr(files::kLangv, kLanguageCzech); };

    EXPECT_EQ(FATisk(2002, language()), u"Konec");
    struct Case {
        std::int32_t stored;
        const char16_t *end;  // message 2002
    };
    // Values 0, 1, 3 and 4 pick Czech, English, Swedish and Russian. Values 7 and -1 reach FATisk
    // as they are, without clamping, and so give the question-mark text.
    const Case cases[] = {{0, u"Konec"}, {1, u"End"},       {3, u"Avsluta"},
                          {4, u"Выход"}, {7, u"?????????"}, {-1, u"?????????"}};
    for (const Case &c : cases) {
        SettingsStore::writeInt(files::kLangv, c.stored);
        EXPECT_EQ(FATisk(2002, language()), QString::fromUtf16(c.end)) << c.stored;
        // For an out-of-range stored language, every catalogue number is checked, not only message
        // 2002.
        if (c.stored == 7) {
            for (int number : kMessageNumbers) EXPECT_EQ(FATisk(number, language()), u"?????????") << number;
        }
    }
}

// The program's own messages about its folders and files: a text in every language, with every value
// the message names.
TEST(Messages, TheProgramsOwnFolderMessagesNameTheirValuesInEveryLanguage) {
    struct Own {
        int number;
        int values;
    };
    // Each entry pairs a message number with how many placeholders it must carry. A count of 0
    // only requires that the text is known.
    for (const Own own :
         {Own{9150, 3}, Own{9240, 3}, Own{9241, 0}, Own{9242, 0}, Own{9243, 0}, Own{9244, 0}, Own{9245, 0}}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            const QString text = FATisk(own.number, language);
            EXPECT_NE(text, kUnknownMessage) << own.number << ", language " << language;
            // QStringLiteral("%%1").arg(v) leaves the first % alone and replaces %1 with v. For v
            // = 2 this gives "%2". Each placeholder must appear exactly once, so one that is
            // missing or doubled fails.
            for (int v = 1; v <= own.values; ++v)
                EXPECT_EQ(text.count(QStringLiteral("%%1").arg(v)), 1)
                    << own.number << ", language " << language;
        }
    }
}

TEST(Messages, UnknownNumberGivesQuestionMarks) {
    // These numbers sit in the gaps around the catalogue's ranges. For example, 2020 itself is
    // unused because weekday names start at 2021, and 2028 is the first number past Saturday.
    for (int number : {-1, 0, 1, 7, 9, 2000, 2008, 2020, 2028, 2043, 2063, 2092, 99999}) {
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_EQ(FATisk(number, language), u"?????????")
                << "message " << number << ", language " << language;
        }
    }
}

// One expected text for one (number, language) pair, written as UTF-16 so non-Latin letters can be
// given directly.
struct ExactText {
    int number;
    int language;
    const char16_t *text;
};

class MessagesExactText : public ::testing::TestWithParam<ExactText> {};

// The whole string is compared, so any blank, typo or letter form that differs from the row fails.
TEST_P(MessagesExactText, IsStoredAsWritten) {
    const ExactText &row = GetParam();
    EXPECT_EQ(FATisk(row.number, row.language), QString::fromUtf16(row.text));
}

// Texts are compared character for character: blanks at the ends and in the
// middle, the Latin capitals at the start of some Russian texts, the typos.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, MessagesExactText,
    ::testing::Values(
        ExactText{8, 0, u"Datum narození: "}, ExactText{8, 1, u"Birthdate: "}, ExactText{16, 1, u" min."},
        ExactText{16, 0, u" min."}, ExactText{29, 0, u"Jméno:                 Příjmení:"},
        ExactText{29, 1, u"Name:                    Surname:"},
        ExactText{29, 2, u"Name:                    Nachname:"},
        ExactText{29, 3, u"Namn:                     Efternamn:"},
        ExactText{29, 4,
                  u"H"
                  u"азвание:           Фамилия:"},
        ExactText{150, 0, u"Narození:"}, ExactText{150, 1, u"Birth:"}, ExactText{150, 2, u"Geboren:"},
        ExactText{150, 3, u"Födelse:"},
        ExactText{150, 4,
                  u"P"
                  u"ождение:"},
        ExactText{201, 4,
                  u"H"
                  u"овый"},
        ExactText{2001, 4,
                  u"H"
                  u"овый"},
        ExactText{201, 2, u"Neu"}, ExactText{2001, 3, u"Ny"}, ExactText{2006, 0, u"Telefon:"},
        ExactText{2006, 1, u"Telefon:"}, ExactText{2006, 2, u"Telephone:"}, ExactText{2006, 3, u"Telefon:"},
        ExactText{2006, 4, u"Телефон:"}, ExactText{2034, 0, u"Smazat vše (PC)"},
        ExactText{2034, 1, u"Delete all (PC)"}, ExactText{2034, 2, u"Alles löschen (PC)"},
        ExactText{2034, 3, u"Ta bort alla (PC)"}, ExactText{2034, 4, u"Удалить все  (PC)"},
        ExactText{2044, 0, u"Nejprve je nutno otevřít klienta."},
        ExactText{2044, 1, u"It is not necessary to open the client first."},
        ExactText{2044, 2, u"Es ist nicht erforderlich, den Client zuerst zu öffnen."},
        ExactText{2044, 3, u"Först är det nödvändigt att öppna klienten."},
        ExactText{2044, 4, u"Сначала нужно открыть клиент."}, ExactText{2080, 0, u"stále"},
        ExactText{2080, 1, u"Ever"}, ExactText{2080, 2, u"Immer"}, ExactText{2080, 3, u"Fortfarande"},
        ExactText{2080, 4, u"Бесконечно"}, ExactText{2083, 0, u"Přepisovat"},
        ExactText{2083, 1, u"Overwritt"}, ExactText{2083, 2, u"Überschr"}, ExactText{2083, 3, u"skrivs över"},
        ExactText{2083, 4, u"Перезаписать"},
        ExactText{808, 0, u"Zadat nové číslo PC stanice? Program se restartuje."},
        ExactText{808, 1, u"Enter a new PC station number? The program restarts."},
        ExactText{808, 2, u"Neue PC-Stationsnummer eingeben? Das Programm wird neu gestartet."},
        ExactText{808, 3, u"Ange ett nytt PC-stationsnummer? Programmet startar om."},
        ExactText{808, 4, u"Введите новый номер ПК-станции? Программа перезапускается."},
        ExactText{120, 1, u"Atention: wrong year!"}, ExactText{2057, 1, u"2 day"},
        ExactText{2004, 0, u"Import"}, ExactText{2007, 0, u"E-mail:"},
        ExactText{117, 1, u"Therapy is over."}));

// The blank runs of 29 line the two labels up over their edit fields, so their
// lengths matter as much as the words.
TEST(Messages, NameLabelKeepsItsBlankRuns) {
    // These are the expected blank counts after the first colon, one per language in index order.
    // For example, Czech needs 17 blanks between "Jméno:" and "Příjmení:".
    const std::array<int, kLanguageCount> blanks = {17, 20, 20, 21, 11};
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString text = FATisk(29, language);
        // The count starts just past the first colon, and end walks forward while it finds blanks.
        const qsizetype start = text.indexOf(u':') + 1;
        qsizetype end = start;
        while (end < text.size() && text.at(end) == u' ') {
            ++end;
        }
        EXPECT_EQ(end - start, blanks[language]) << "language " << language;
        // The run must stop at a character that is not a blank, so the second label follows
        // directly after it.
        EXPECT_NE(text.at(end), u' ');
    }
}

TEST(Messages, RussianLabelsStartWithLatinCapitals) {
    // The code points are checked directly because the Latin and Cyrillic capitals look the same
    // on screen, while a text comparison would still tell them apart.
    EXPECT_EQ(FATisk(150, kLanguageRussian).at(0).unicode(), 0x0050);  // P, not Cyrillic Er
    EXPECT_EQ(FATisk(29, kLanguageRussian).at(0).unicode(), 0x0048);   // H, not Cyrillic En
    EXPECT_EQ(FATisk(201, kLanguageRussian).at(0).unicode(), 0x0048);
    EXPECT_EQ(FATisk(2001, kLanguageRussian).at(0).unicode(), 0x0048);
    // The rest of each word is Cyrillic.
    EXPECT_EQ(FATisk(150, kLanguageRussian).at(1).unicode(), 0x043E);
}

// Weekday numbers run from 1 for Sunday to 7 for Saturday. Each must equal catalogue message 2020
// + den, so Sunday is 2021 and Saturday is 2027.
TEST(Messages, WeekdayNamesRunFromSundayToSaturday) {
    const std::array<const char16_t *, 7> english = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                     u"Thursday", u"Friday", u"Saturday"};
    const std::array<const char16_t *, 7> czech = {u"Neděle",  u"Pondělí", u"Úterý", u"Středa",
                                                   u"Čtvrtek", u"Pátek",   u"Sobota"};
    for (int den = 1; den <= 7; ++den) {
        EXPECT_EQ(Denvtydnu(den, kLanguageEnglish), QString::fromUtf16(english[den - 1])) << den;
        EXPECT_EQ(Denvtydnu(den, kLanguageCzech), QString::fromUtf16(czech[den - 1])) << den;
        for (int language = 0; language < kLanguageCount; ++language) {
            EXPECT_EQ(Denvtydnu(den, language), FATisk(2020 + den, language));
        }
    }
    // These spot checks use raw language indices, which ties 1 to English and 0 to Czech
    // regardless of the named constants.
    EXPECT_EQ(Denvtydnu(1, 1), u"Sunday");
    EXPECT_EQ(Denvtydnu(7, 0), u"Sobota");
    // A weekday outside 1 to 7, or a language outside the range, gives the question-mark text,
    // just as FATisk does.
    for (int den : {0, 8, -1}) {
        EXPECT_EQ(Denvtydnu(den, kLanguageEnglish), u"?????????") << den;
    }
    EXPECT_EQ(Denvtydnu(1, 7), u"?????????");
}

// The notices of a run's side products that failed: the program's own messages, in every language and
// distinct from each other.
TEST(Messages, TheNoticesOfFailedSideProductsHaveTheirOwnTextInEveryLanguage) {
    // The list starts again for each language, so texts may repeat across languages. Within one
    // language, any two notices with the same text fail.
    for (int language = 0; language < kLanguageCount; ++language) {
        QStringList texts;
        for (int number : {9100, 9101, 9102, 9520, 9521, 9522, 9523}) {
            const QString text = FATisk(number, language);
            EXPECT_NE(text, kUnknownMessage) << "message " << number << ", language " << language;
            EXPECT_FALSE(texts.contains(text)) << "message " << number << ", language " << language;
            texts.append(text);
        }
    }
    // One notice is also compared in full, which fixes the English wording: the protocol failed,
    // and the therapy still goes ahead.
    EXPECT_EQ(FATisk(9100, kLanguageEnglish),
              u"The client's protocol summary could not be written. The therapy goes ahead.");
}

}  // namespace
}  // namespace orvana
