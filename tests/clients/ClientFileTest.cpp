// Client files, the names derived from a client's names and birth date, safe file names and the
// converter's hand-over file.

#include <gtest/gtest.h>

#include "clients/ClientFile.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "core/Windows1250.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace Qt::StringLiterals;

std::string show(const QString& text) { return text.toStdString(); }

// Builds only the six fields that name a client: the stem, the export name and the results name
// are derived from these. The letter goes to JmenoFix; every other field keeps its default.
ClientCardFields client(const QString& surname, const QString& firstName, const QString& letter,
                        const QString& day, const QString& month, const QString& year) {
    ClientCardFields f;
    f.Prijmeni = surname;
    f.Jmeno = firstName;
    f.JmenoFix = letter;
    f.Datum_naroz_den = day;
    f.Datum_naroz_mesic = month;
    f.Datum_naroz_rok = year;
    return f;
}

// The stem and lines 13, 14 and 15 of a new client, with and without datBezDiakrit.dat.
TEST(ClientFileNames, StemNameWithYearExportNameAndResultsName) {
    // One client, with or without the marker, and the four names expected from them.
    struct Case {
        ClientCardFields fields;
        bool marker;
        QString stem, nameWithYear, exportName, resultsName;
    };
    const ClientCardFields novakova = client(u"Nováková"_s, u"Radu"_s, {}, u"01"_s, u"02"_s, u"1970"_s);
    const ClientCardFields stastny = client(u"Šťastný"_s, u"Čeněk"_s, u"Ř"_s, u"24"_s, u"12"_s, u"2001"_s);
    const ClientCardFields scukin = client(u"Щукин"_s, u"Ёжик"_s, {}, u"09"_s, u"11"_s, u"1955"_s);
    const ClientCardFields muller = client(u"Müller"_s, u"Jürgen"_s, u"B"_s, u"31"_s, u"01"_s, u"1980"_s);
    // The same value birthDateLine gives for a missing date, as the short-file tests below show.
    const ClientCardFields undated = client(u"X"_s, u"X"_s, {}, u"88"_s, u"88"_s, u"8888"_s);
    // The stem is surname, blank, first name, blank, letter, blank, then DDMMYYYY. The name with
    // year swaps the date for the year. The results name is YYYYMMDD followed by
    // "ErrorSoubAdrdat", so 01.02.1970 gives 19700201. The export name is "F", then the first
    // three characters of the surname and the first of the first name, each as the folding spells
    // it: Щ gives "Šč" and so "Sc", and ü gives "ue" while the marker exists. The distinguishing
    // letter follows.
    const Case cases[] = {
        // Two blanks stand together where there is no distinguishing letter.
        {novakova, false, u"Nováková Radu  01021970"_s, u"Nováková Radu  1970"_s, u"FNovR"_s,
         u"19700201ErrorSoubAdrdat"_s},
        {novakova, true, u"Novakova Radu  01021970"_s, u"Novakova Radu  1970"_s, u"FNovR"_s,
         u"19700201ErrorSoubAdrdat"_s},
        // The letter as typed, or folded with the names.
        {stastny, false, u"Šťastný Čeněk Ř 24122001"_s, u"Šťastný Čeněk Ř 2001"_s, u"FStaCŘ"_s,
         u"20011224ErrorSoubAdrdat"_s},
        {stastny, true, u"Stastny Cenek R 24122001"_s, u"Stastny Cenek R 2001"_s, u"FStaCR"_s,
         u"20011224ErrorSoubAdrdat"_s},
        // Russian names are transliterated in the Czech way; the export name is always folded.
        {scukin, false, u"Ščukin Jožik  09111955"_s, u"Ščukin Jožik  1955"_s, u"FScukJo"_s,
         u"19551109ErrorSoubAdrdat"_s},
        {scukin, true, u"Scukin Jozik  09111955"_s, u"Scukin Jozik  1955"_s, u"FScukJo"_s,
         u"19551109ErrorSoubAdrdat"_s},
        // The umlauts are spelled out while the marker exists, in the export name too.
        {muller, false, u"Müller Jürgen B 31011980"_s, u"Müller Jürgen B 1980"_s, u"FMulJB"_s,
         u"19800131ErrorSoubAdrdat"_s},
        {muller, true, u"Mueller Juergen B 31011980"_s, u"Mueller Juergen B 1980"_s, u"FMuelJB"_s,
         u"19800131ErrorSoubAdrdat"_s},
        {undated, false, u"X X  88888888"_s, u"X X  8888"_s, u"FXX"_s, u"88888888ErrorSoubAdrdat"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.fields.Prijmeni) + (c.marker ? " with the marker" : " without the marker"));
        // The flag and the callable both carry the case's marker, so each case sees one consistent
        // answer.
        const ClientFileNames names = clientFileNames(c.fields, c.marker, [&c] { return c.marker; });
        EXPECT_EQ(names.AdresaAkt, c.stem);
        EXPECT_EQ(names.PodadrJm, c.nameWithYear);
        EXPECT_EQ(names.ExportFr, c.exportName);
        EXPECT_EQ(names.SoubAdrdat, c.resultsName);
    }
}

// Folder separators, a drive colon, the reserved characters and control characters become "_". So
// do leading dots, a name of only dots and blanks, and an empty name. The device names CON, NUL,
// AUX and LPT1 to COM9 get a leading "_" in any case, even with an extension or a trailing blank.
// Longer names such as COM10, CONSOLE or "Con X" stay as typed.
TEST(ClientFileNames, AnythingTypedStaysOneFileName) {
    struct Case {
        QString typed, safe;
    };
    // "../../Windows/win" keeps its inner "..": only the leading dots and each separator change,
    // so no part of the result can climb out of the folder. A blank before the dot, as in "
    // .Evil", means the name no longer starts with a dot.
    const Case cases[] = {
        {u"Novák"_s, u"Novák"_s},
        {u"Ščukin 😀"_s, u"Ščukin 😀"_s},
        {u"../../Windows/win"_s, u"___.._Windows_win"_s},
        {u"..\\..\\ZivUrIzo9\\TTimingK0.dat"_s, u"___.._ZivUrIzo9_TTimingK0.dat"_s},
        {u".hidden"_s, u"_hidden"_s},
        {u"...Evil Jan  01011980"_s, u"___Evil Jan  01011980"_s},
        {u" .Evil"_s, u" .Evil"_s},
        {u"Evil..."_s, u"Evil..."_s},
        {u"C:\\Windows"_s, u"C__Windows"_s},
        {u"D:x"_s, u"D_x"_s},
        {u"\\\\server\\share"_s, u"__server_share"_s},
        {u"<>:\"/\\|?*"_s, u"_________"_s},
        {u"tab\there\nnew\rline"_s, u"tab_here_new_line"_s},
        {u"del\u007F c1\u0085"_s, u"del_ c1_"_s},
        {u"."_s, u"_"_s},
        {u".."_s, u"__"_s},
        {u"..."_s, u"___"_s},
        {u". ."_s, u"___"_s},
        {QString(), u"_"_s},
        {u"CON"_s, u"_CON"_s},
        {u"con.txt"_s, u"_con.txt"_s},
        {u"NUL "_s, u"_NUL "_s},
        {u"Aux"_s, u"_Aux"_s},
        {u"LPT1"_s, u"_LPT1"_s},
        {u"COM9.log"_s, u"_COM9.log"_s},
        {u"COM10"_s, u"COM10"_s},
        {u"CONSOLE"_s, u"CONSOLE"_s},
        {u"Con X  88888888"_s, u"Con X  88888888"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.typed));
        EXPECT_EQ(safeFileName(c.typed), c.safe);
    }
}

TEST(ClientFileNames, AStemHoldsOnlyWhatTheCodePageCanWrite) {
    // Line 11, the schedule entries and the hand-over to the editor are written in the code page: a
    // stem with a character it lacks would name a file nobody finds again.
    EXPECT_EQ(safeClientFileStem(u"Ščukin Jožik Ř 09111955"_s), u"Ščukin Jožik Ř 09111955"_s);
    // Each of the four Greek letters is missing from the code page and becomes its own "_".
    EXPECT_EQ(safeClientFileStem(u"Παπα Ana  01021970"_s), u"____ Ana  01021970"_s);
    // The emoji is one character made of two UTF-16 units, yet it gives a single "_"; the "/"
    // gives the second.
    EXPECT_EQ(safeClientFileStem(u"Ana 😀/x"_s), u"Ana __x"_s);
    // The stem also goes through the file-name rules, so "?" becomes "_" here as in safeFileName.
    EXPECT_EQ(safeClientFileStem(u"a?b"_s), u"a_b"_s);
    // What the folding leaves for a character without an ASCII look-alike is no file name character.
    const ClientFileNames names = clientFileNames(client(u"李"_s, u"Ana"_s, {}, u"01"_s, u"02"_s, u"1970"_s),
                                                  true, [] { return true; });
    // The marker is on, so 李 is folded first; what is left is no file name character and becomes
    // "_".
    EXPECT_EQ(names.AdresaAkt, u"_ Ana  01021970"_s);
}

// Each date field holds separators and dots. Only the absence of separators is checked, so any
// replacement spelling passes.
TEST(ClientFileNames, HostileDateFieldsDoNotReachTheResultsFileName) {
    const ClientFileNames names = clientFileNames(client(u"A"_s, u"B"_s, {}, u"\\."_s, u"./"_s, u"..\\."_s),
                                                  false, [] { return false; });
    EXPECT_FALSE(names.AdresaAkt.contains(u'\\') || names.AdresaAkt.contains(u'/'));
    EXPECT_FALSE(names.SoubAdrdat.contains(u'\\') || names.SoubAdrdat.contains(u'/'));
}

// Line 15 names the client's results file as line 11 names the client file: written in the code page, so
// a date field with a character it lacks gives "_" there too (found by fuzzing the import: the name read
// back from a client file was not the one derived).
TEST(ClientFileNames, TheResultsFileNameHoldsOnlyWhatTheCodePageCanWrite) {
    // The results name is year, month, day: "19😀0" becomes "19_0", "02" stays, and "Ж1" becomes
    // "_1". Joined, these give 19_002_1.
    const ClientFileNames names =
        clientFileNames(client(u"A"_s, u"B"_s, {}, u"Ж1"_s, u"02"_s, u"19😀0"_s), false, [] { return false; });
    EXPECT_EQ(names.SoubAdrdat, u"19_002_1ErrorSoubAdrdat"_s);
    EXPECT_EQ(Windows1250::decode(Windows1250::encode(names.SoubAdrdat)), names.SoubAdrdat);
}

// Writes each line with CR LF in the code page, the form clientFileLines and the client files use.
QByteArray ansi(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + u"\r\n"_s;
    return Windows1250::encode(text);
}
// Writes the same lines as UTF-8 behind the three-byte byte order mark.
QByteArray utf8WithMark(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + u"\r\n"_s;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

const QStringList kConverted = {u"Nováková"_s,     u"Radu"_s,    u"01.02.1970"_s, u"Dlouhá 5"_s,
                                u"110 00 Praha"_s, u"alergie"_s, u"na pyl"_s,     u"P"_s,
                                u"whatever"_s,     u")K"_s,      u"777123456"_s};

TEST(DatQData, AClientWithAByteOrderMarkAndADistinguishingLetter) {
    const ImportedClient c = parseDatQData(utf8WithMark(kConverted));
    EXPECT_EQ(c.fields.Prijmeni, u"Nováková");
    EXPECT_EQ(c.fields.Jmeno, u"Radu");
    EXPECT_EQ(c.fields.Datum_naroz_den, u"01");
    EXPECT_EQ(c.fields.Datum_naroz_mesic, u"02");
    EXPECT_EQ(c.fields.Datum_naroz_rok, u"1970");
    EXPECT_EQ(c.fields.Bydliste1, u"Dlouhá 5");
    EXPECT_EQ(c.fields.Bydliste2, u"110 00 Praha");
    EXPECT_EQ(c.fields.Poznamka1, u"alergie");
    EXPECT_EQ(c.fields.Poznamka2, u"na pyl");
    EXPECT_EQ(c.fields.JmenoFix, u"K");
    EXPECT_FALSE(c.animal);
    // Telephone and e-mail are not part of the hand-over.
    EXPECT_TRUE(c.fields.Telefon.isEmpty());
    EXPECT_TRUE(c.fields.Email.isEmpty());
}

TEST(DatQData, TheByteOrderMarkNeverReachesTheSurname) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString surname;
    };
    const QByteArray mark("\xEF\xBB\xBF");
    // The mark may stand anywhere, even inside a name, and is removed wherever it is.
    const Case cases[] = {
        {"UTF-8 after the mark", utf8WithMark({u"Nováková"_s, u"Radu"_s}), u"Nováková"_s},
        // A mark before text in the code page: the text is read in the code page, the mark removed.
        {"code page after the mark", mark + ansi({u"Nováková"_s, u"Radu"_s}), u"Nováková"_s},
        {"no mark", ansi({u"Nováková"_s, u"Radu"_s}), u"Nováková"_s},
        {"a mark inside the surname", "Nov" + mark + "ak\r\nRadu\r\n", u"Novak"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedClient client = parseDatQData(c.bytes);
        EXPECT_EQ(client.fields.Prijmeni, c.surname);
        EXPECT_EQ(client.fields.Jmeno, u"Radu");
    }
}

TEST(DatQData, AnimalAndDistinguishingLetterLines) {
    struct Case {
        QString line8, line10;
        bool animal;
        QString letter;
    };
    const Case cases[] = {
        {u"A"_s, u")K"_s, true, u"K"_s},    {u"Animal"_s, u")"_s, true, QString()},
        {u"a"_s, u"K"_s, false, QString()}, {u" A"_s, u")KL"_s, false, u"K"_s},
        {QString(), QString(), false, {}},  {u"P"_s, u"x)"_s, false, QString()},
        {u"P"_s, u")Ž"_s, false, u"Ž"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.line8) + " / " + show(c.line10));
        QStringList lines = kConverted;
        lines[7] = c.line8;
        lines[9] = c.line10;
        const ImportedClient client = parseDatQData(ansi(lines));
        EXPECT_EQ(client.animal, c.animal);
        EXPECT_EQ(client.fields.JmenoFix, c.letter);
    }
}

TEST(DatQData, AShortOrEmptyFileGivesEmptyFieldsAndNoDate) {
    // No bytes, one line without a line end, and only the mark. The unended line still gives the
    // surname.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Novak"), QByteArray("\xEF\xBB\xBF")}) {
        const ImportedClient client = parseDatQData(bytes);
        EXPECT_EQ(client.fields.Prijmeni, bytes == "Novak" ? u"Novak"_s : QString());
        EXPECT_TRUE(client.fields.Jmeno.isEmpty());
        // A missing date reads back as 88.88.8888, not as empty fields.
        EXPECT_EQ(birthDateLine(client.fields), u"88.88.8888");
        EXPECT_FALSE(client.animal);
    }
}

TEST(ClientFileLayout, ANewClientFileHasTwentyFiveLinesInTheirPlaces) {
    ClientFile file;
    ClientCardFields& f = file.fields;
    f = client(u"Nováková"_s, u"Radu"_s, u"K"_s, u"01"_s, u"02"_s, u"1970"_s);
    f.Bydliste1 = u"a1"_s;
    f.Bydliste2 = u"a2"_s;
    f.Poznamka1 = u"n1"_s;
    f.Poznamka2 = u"n2"_s;
    f.Telefon = u"777123456"_s;
    f.Email = u"r@n.cz"_s;
    file.animal = true;
    file.savedOn = u"15.3.2024"_s;
    file.AdresaAkt = u"stem"_s;
    file.PodadrJm = u"name year"_s;
    file.ExportFr = u"FNovRK"_s;
    file.SoubAdrdat = u"19700201ErrorSoubAdrdat"_s;
    const QStringList expected = {u"Nováková"_s,
                                  u"Radu"_s,
                                  u"01.02.1970"_s,
                                  u"a1"_s,
                                  u"a2"_s,
                                  u"n1"_s,
                                  u"n2"_s,
                                  u"A"_s,
                                  u"15.3.2024"_s,
                                  u"K"_s,
                                  u"stem"_s,
                                  QString(),
                                  u"name year"_s,
                                  u"FNovRK"_s,
                                  u"19700201ErrorSoubAdrdat"_s,
                                  u"777123456"_s,
                                  u"r@n.cz"_s,
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {}};
    EXPECT_EQ(clientFileLines(file), expected);
    file.animal = false;
    EXPECT_EQ(clientFileLines(file)[7], QString());
}

// The file has 30 lines, more than the 25 written for a new client, to show that extra lines
// survive.
TEST(ClientFileLayout, ReadingKeepsWhatTheCardDoesNotShowForWritingBack) {
    test::TempDriveRoot root;
    const QString path = u"C:\\Clients\\Old.txt"_s;
    createFolder(u"C:\\Clients"_s);
    QStringList lines = {u"Novák"_s, u"Jan"_s, u"05.06.1961"_s};
    // Index i−1 holds "line i", so every value shows which line it came from.
    for (int i = 4; i <= 30; ++i) lines.append(u"line %1"_s.arg(i));
    writeWholeFile(path, ansi(lines));

    ClientFile file = readClientFile(path);
    EXPECT_EQ(file.fields.Datum_naroz_den, u"05");
    EXPECT_EQ(file.fields.Datum_naroz_mesic, u"06");
    EXPECT_EQ(file.fields.Datum_naroz_rok, u"1961");
    EXPECT_TRUE(file.animal);  // line 8 holds text
    EXPECT_EQ(file.fields.JmenoFix, u"line 10");
    EXPECT_EQ(file.AdresaAkt, u"line 11");
    EXPECT_EQ(file.PodadrJm, u"line 13");
    EXPECT_EQ(file.ExportFr, u"line 14");
    EXPECT_EQ(file.SoubAdrdat, u"line 15");
    EXPECT_EQ(file.fields.Telefon, u"line 16");
    EXPECT_EQ(file.fields.Email, u"line 17");

    file.fields.Telefon = u"777123456"_s;
    writeClientFile(path, file);
    QStringList written = lines;
    written[7] = u"A"_s;
    written[15] = u"777123456"_s;
    // The raw bytes are compared, so the code page and the CR LF line ends are checked too.
    EXPECT_EQ(readWholeFile(path), ansi(written));
}

TEST(ClientFileLayout, AShortFileReadsItsMissingLinesAsEmpty) {
    test::TempDriveRoot root;
    const QString path = u"C:\\Short.txt"_s;
    writeWholeFile(path, ansi({u"Novák"_s, u"Jan"_s}));
    const ClientFile file = readClientFile(path);
    EXPECT_EQ(file.fields.Prijmeni, u"Novák");
    EXPECT_EQ(birthDateLine(file.fields), u"88.88.8888");
    EXPECT_FALSE(file.animal);
    EXPECT_TRUE(file.AdresaAkt.isEmpty());
    EXPECT_TRUE(file.fields.Email.isEmpty());
    // Writing pads a short file back out to the full layout.
    EXPECT_EQ(clientFileLines(file).size(), kClientFileLines);
}

}  // namespace
}  // namespace orvana
