#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/Memo.h"

namespace orvana {

// A client file: 25 lines of text in the client database folder, named after the client's names and
// birth date. Lines 1-7 names, birth date, address and note; 8 "A" for an animal; 9 the day it was saved;
// 10 the distinguishing letter; 11 the file-name stem (AdresaAkt); 12 empty; 13 the name with the birth
// year (PodadrJm); 14 the export name (ExportFr); 15 the results file name (SoubAdrdat); 16 telephone;
// 17 e-mail; 18-25 empty.
inline constexpr int kClientFileLines = 25;

// The date fields of a client without a birth date.
inline const QString kNoDay = QStringLiteral("88");
inline const QString kNoMonth = QStringLiteral("88");
inline const QString kNoYear = QStringLiteral("8888");

// The edit fields of the client card, one member per control and named as the control.
struct ClientCardFields {
    QString Jmeno;     // first name (an animal's name)
    QString Prijmeni;  // surname
    QString JmenoFix;  // distinguishing letter
    QString Datum_naroz_den = kNoDay;
    QString Datum_naroz_mesic = kNoMonth;
    QString Datum_naroz_rok = kNoYear;
    QString Bydliste1;
    QString Bydliste2;
    QString Poznamka1;
    QString Poznamka2;
    QString Telefon;
    QString Email;

    bool operator==(const ClientCardFields&) const = default;
};

// The card's edit fields by name, in tab order.
enum class CardField {
    Jmeno,
    Prijmeni,
    JmenoFix,
    Datum_naroz_den,
    Datum_naroz_mesic,
    Datum_naroz_rok,
    Bydliste1,
    Bydliste2,
    Poznamka1,
    Poznamka2,
    Telefon,
    Email,
};
inline constexpr CardField kAllCardFields[] = {
    CardField::Jmeno,           CardField::Prijmeni,          CardField::JmenoFix,
    CardField::Datum_naroz_den, CardField::Datum_naroz_mesic, CardField::Datum_naroz_rok,
    CardField::Bydliste1,       CardField::Bydliste2,         CardField::Poznamka1,
    CardField::Poznamka2,       CardField::Telefon,           CardField::Email,
};

QString& fieldText(ClientCardFields& fields, CardField field);
const QString& fieldText(const ClientCardFields& fields, CardField field);

// The birth date "dd.mm.yyyy" split as the card's date fields hold it: day = characters 1-2, month =
// characters 4-5, year = characters 7-10. A part the text does not reach keeps its placeholder, so a
// client without a date keeps "88", "88", "8888" and is saved with '88.88.8888' again.
void setBirthDate(ClientCardFields& fields, const QString& date);
// Line 3 of a client file: day, month and year as the fields hold them, joined by dots.
QString birthDateLine(const ClientCardFields& fields);

// A client file as read or as about to be written.
struct ClientFile {
    ClientCardFields fields;  // lines 1-7, 10, 16, 17
    bool animal = false;      // line 8: any text means an animal; written as "A"
    QString savedOn;          // line 9
    QString AdresaAkt;        // line 11
    QString PodadrJm;         // line 13
    QString ExportFr;         // line 14
    QString SoubAdrdat;       // line 15
    // Line 3 as the file holds it, for the readers that show the date as it stands; a write takes the
    // date from the fields.
    QString birthDate;
    // The lines the file held when it was read, so that lines the card does not use (12, and 18 on) are
    // written back as they were; empty for a new client.
    QStringList keptLines;
    // The encoding the file was read in; a new client file is written in the workstation's code page.
    Memo::Encoding encoding = Memo::Encoding::Ansi;
};

// Reads a client file; lines past the end of a short file read as empty. Throws FileError; a file larger
// than readLimits::kClientFile, no plain file or no text is refused (ReadRefused).
ClientFile readClientFile(const QString& path);
// The lines of the file: at least 25.
QStringList clientFileLines(const ClientFile& file);
// Replaces the file as a whole: it is written beside and renamed over the old one, so the file is never
// seen half written and a failed write leaves the old one as it was. Throws FileError.
void writeClientFile(const QString& path, const ClientFile& file);

// The client the sibling program's converter hands over in DatQData.txt.
struct ImportedClient {
    ClientCardFields fields;  // lines 1-7 and 10; telephone and e-mail are not handed over
    bool animal = false;
};
// DatQData.txt is 8-bit text in the workstation's code page. A file that begins with the UTF-8
// byte-order mark and is UTF-8 throughout is read as UTF-8, so the letters of a name come across as they
// were written. Line 1 loses the first byte-order mark it holds (read in the code page it shows as
// "ď»ż"); line 8 means an animal when its first character is "A"; line 10 gives the distinguishing letter
// when it begins with ")" and has a second character.
ImportedClient parseDatQData(const QByteArray& bytes);
// Refuses (ReadRefused) a hand-over larger than readLimits::kClientFile, no plain file or no text.
ImportedClient readDatQData(const QString& path);

// The derived values of a new client's file: its file-name stem (line 11) and lines 13, 14 and 15.
struct ClientFileNames {
    QString AdresaAkt;
    QString PodadrJm;
    QString ExportFr;
    QString SoubAdrdat;
};
// The names from the card's fields as Save leaves them (names never empty, at most one distinguishing
// letter). `folded`: datBezDiakrit.dat exists, so the names in the stem and in line 13 are folded to
// plain ASCII; `umlautsSpelledOut` is the transliteration's marker test, asked for every character.
// The stem is already safe as a file name (see safeClientFileStem).
ClientFileNames clientFileNames(const ClientCardFields& fields, bool folded,
                                const std::function<bool()>& umlautsSpelledOut);

// A name the user typed, made safe to use as one file name inside a folder: the path separators / and \,
// the drive colon, the other characters Windows forbids in names (< > " | ? *) and control characters
// become "_"; a name of nothing but dots and blanks ("." and ".." among them), or none at all, becomes
// underscores; the dots a name starts with become underscores too (a leading dot hides a file, and no open
// dialog would list it); a name that Windows reserves for
// a device (CON, PRN, AUX, NUL, COM1-9, LPT1-9, also with an extension) gets a leading "_". Whatever the
// user typed, the file stays inside the folder it is written to.
QString safeFileName(const QString& name);
// A client file's stem: safe as a file name, and every character the workstation's code page lacks
// becomes "_" as well, so line 11, the schedule entries and the editor's hand-over, which are all written
// in that code page, name the file exactly.
QString safeClientFileStem(const QString& stem);

}  // namespace orvana
