#include "clients/ClientFile.h"

#include <QStringDecoder>
#include <QStringView>
#include <algorithm>

#include "clients/Transliteration.h"
#include "core/Files.h"
#include "core/Reading.h"
#include "core/Windows1250.h"

namespace orvana {

namespace {

using namespace Qt::StringLiterals;

// Line numbers of a client file, counted from 1.
enum ClientLine {
    kSurnameLine = 1,
    kFirstNameLine = 2,
    kBirthDateLine = 3,
    kAddress1Line = 4,
    kAddress2Line = 5,
    kNote1Line = 6,
    kNote2Line = 7,
    kAnimalLine = 8,
    kSavedOnLine = 9,
    kLetterLine = 10,
    kStemLine = 11,
    kNameYearLine = 13,
    kExportLine = 14,
    kResultsLine = 15,
    kTelephoneLine = 16,
    kEmailLine = 17,
};

// Numbers start at 1, so number must be at least 1; a line past the end of the list reads as an
// empty string, which is how a short file yields empty fields.
QString lineAt(const QStringList& lines, int number) {
    return number <= lines.size() ? lines[number - 1] : QString();
}

// The first `count` characters of the text as the user sees them: a letter with its combining mark, or a
// character outside the basic plane, is one character.
QString firstCharacters(const QString& text, int count) {
    // Composing first joins a base letter and its combining mark where NFC has a precomposed form:
    // with count 1, "S" followed by a combining caron gives "Š", and a surrogate pair is taken
    // whole, never split.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    qsizetype end = 0;
    for (int taken = 0; taken < count && end < composed.size(); ++taken) {
        const bool pair = composed[end].isHighSurrogate() && end + 1 < composed.size() &&
                          composed[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return composed.left(end);
}

bool isForbiddenInName(char32_t c) {
    // C0 controls below 0x20, DEL and the C1 controls 0x80 to 0x9F are forbidden along with the
    // listed punctuation.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    switch (c) {
        case u'/':
        case u'\\':
        case u':':
        case u'<':
        case u'>':
        case u'"':
        case u'|':
        case u'?':
        case u'*':
            return true;
        default:
            return false;
    }
}

bool isReservedDeviceName(const QString& name) {
    // Only the part before the first dot counts, with trailing blanks dropped, so "com3.txt" and
    // "CON .log" both match; "COM0" does not, as the digit must be 1 to 9.
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' '))) base.chop(1);
    base = base.toUpper();
    if (base == "CON"_L1 || base == "PRN"_L1 || base == "AUX"_L1 || base == "NUL"_L1) return true;
    return base.size() == 4 && (base.startsWith("COM"_L1) || base.startsWith("LPT"_L1)) &&
           base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

bool inCodePage(QStringView character) {
    const QString text = character.toString();
    // A character belongs to the code page when encoding and then decoding it gives it back
    // unchanged.
    return Windows1250::decode(Windows1250::encode(text)) == text;
}

// Calls f(code point, its code units) for every character; a lone surrogate is a character of its own.
template <typename F>
void forEachCharacter(QStringView text, F f) {
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        f(c, text.mid(i, length));
        i += length;
    }
}

constexpr char16_t kSafeCharacter = u'_';

QString decodeConverterText(const QByteArray& bytes) {
    static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(kUtf8Mark)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes.mid(kUtf8Mark.size()));
        if (!utf8.hasError()) return text;
    }
    return Windows1250::decode(bytes);
}

}  // namespace

QString& fieldText(ClientCardFields& f, CardField field) {
    switch (field) {
        case CardField::Jmeno:
            return f.Jmeno;
        case CardField::Prijmeni:
            return f.Prijmeni;
        case CardField::JmenoFix:
            return f.JmenoFix;
        case CardField::Datum_naroz_den:
            return f.Datum_naroz_den;
        case CardField::Datum_naroz_mesic:
            return f.Datum_naroz_mesic;
        case CardField::Datum_naroz_rok:
            return f.Datum_naroz_rok;
        case CardField::Bydliste1:
            return f.Bydliste1;
        case CardField::Bydliste2:
            return f.Bydliste2;
        case CardField::Poznamka1:
            return f.Poznamka1;
        case CardField::Poznamka2:
            return f.Poznamka2;
        case CardField::Telefon:
            return f.Telefon;
        case CardField::Email:
            return f.Email;
    }
    // Reached only for a value outside the enumerators, which then gets the e-mail member.
    return f.Email;
}

const QString& fieldText(const ClientCardFields& f, CardField field) {
    return fieldText(const_cast<ClientCardFields&>(f), field);
}

void setBirthDate(ClientCardFields& fields, const QString& date) {
    // Each part is cut at a fixed position, not at the dots: "07.03.1985" gives "07", "03" and
    // "1985", "07.03" gives "07", "03" and the year placeholder, and an empty date gives all three
    // placeholders.
    const auto part = [&date](qsizetype from, qsizetype length, const QString& placeholder) {
        const QString text = date.mid(from, length);
        return text.isEmpty() ? placeholder : text;
    };
    fields.Datum_naroz_den = part(0, 2, kNoDay);
    fields.Datum_naroz_mesic = part(3, 2, kNoMonth);
    fields.Datum_naroz_rok = part(6, 4, kNoYear);
}

QString birthDateLine(const ClientCardFields& f) {
    return f.Datum_naroz_den + QLatin1Char('.') + f.Datum_naroz_mesic + QLatin1Char('.') + f.Datum_naroz_rok;
}

namespace {

// Lines 2 to 7, the same in a client file and in the converter's file: first name, date of birth, the
// two address lines and the two note lines.
void readPersonLines(const QStringList& lines, ClientCardFields& f) {
    f.Jmeno = lineAt(lines, kFirstNameLine);
    setBirthDate(f, lineAt(lines, kBirthDateLine));
    f.Bydliste1 = lineAt(lines, kAddress1Line);
    f.Bydliste2 = lineAt(lines, kAddress2Line);
    f.Poznamka1 = lineAt(lines, kNote1Line);
    f.Poznamka2 = lineAt(lines, kNote2Line);
}

}  // namespace

ClientFile readClientFile(const QString& path) {
    Memo memo;
    memo.load(path, readLimits::kClientFile);
    const QStringList& lines = memo.lines();
    ClientFile file;
    file.keptLines = lines;
    file.encoding = memo.encoding();
    ClientCardFields& f = file.fields;
    f.Prijmeni = lineAt(lines, kSurnameLine);
    readPersonLines(lines, f);
    file.animal = !lineAt(lines, kAnimalLine).isEmpty();
    file.savedOn = lineAt(lines, kSavedOnLine);
    f.JmenoFix = lineAt(lines, kLetterLine);
    file.AdresaAkt = lineAt(lines, kStemLine);
    file.PodadrJm = lineAt(lines, kNameYearLine);
    file.ExportFr = lineAt(lines, kExportLine);
    file.SoubAdrdat = lineAt(lines, kResultsLine);
    file.birthDate = lineAt(lines, kBirthDateLine);
    f.Telefon = lineAt(lines, kTelephoneLine);
    f.Email = lineAt(lines, kEmailLine);
    return file;
}

QStringList clientFileLines(const ClientFile& file) {
    QStringList lines = file.keptLines;
    while (lines.size() < kClientFileLines) lines.append(QString());
    const auto set = [&lines](int number, const QString& text) { lines[number - 1] = text; };
    const ClientCardFields& f = file.fields;
    set(kSurnameLine, f.Prijmeni);
    set(kFirstNameLine, f.Jmeno);
    set(kBirthDateLine, birthDateLine(f));
    set(kAddress1Line, f.Bydliste1);
    set(kAddress2Line, f.Bydliste2);
    set(kNote1Line, f.Poznamka1);
    set(kNote2Line, f.Poznamka2);
    set(kAnimalLine, file.animal ? u"A"_s : QString());
    set(kSavedOnLine, file.savedOn);
    set(kLetterLine, f.JmenoFix);
    set(kStemLine, file.AdresaAkt);
    set(kNameYearLine, file.PodadrJm);
    set(kExportLine, file.ExportFr);
    set(kResultsLine, file.SoubAdrdat);
    set(kTelephoneLine, f.Telefon);
    set(kEmailLine, f.Email);
    return lines;
}

void writeClientFile(const QString& path, const ClientFile& file) {
    Memo memo;
    memo.lines() = clientFileLines(file);
    memo.setEncoding(file.encoding);
    memo.save(path);
}

ImportedClient parseDatQData(const QByteArray& bytes) {
    const QStringList lines = Memo::splitLines(decodeConverterText(bytes));
    ImportedClient client;
    ClientCardFields& f = client.fields;
    QString surname = lineAt(lines, kSurnameLine);
    // A mark the decoding left in the text: in the code page it reads as three letters.
    for (const QString& mark : {u"\u010F\u00BB\u017C"_s, u"\uFEFF"_s}) {
        // The loop stops after one removal, so only the first mark found is removed and a second
        // one later in the line stays.
        const qsizetype at = surname.indexOf(mark);
        if (at >= 0) {
            surname.remove(at, mark.size());
            break;
        }
    }
    f.Prijmeni = surname;
    readPersonLines(lines, f);
    client.animal = lineAt(lines, kAnimalLine).startsWith(QLatin1Char('A'));
    const QString letter = lineAt(lines, kLetterLine);
    // A letter line such as ")Š" gives "Š"; a lone ")" or a line without the leading ")" leaves
    // JmenoFix empty.
    if (letter.size() > 1 && letter.startsWith(QLatin1Char(')')))
        f.JmenoFix = firstCharacters(letter.mid(1), 1);
    return client;
}

ImportedClient readDatQData(const QString& path) {
    const QByteArray bytes = readPlainFile(path, readLimits::kClientFile);
    // In the code page and in UTF-8 alike a NUL byte is a NUL character: no text holds one.
    if (bytes.contains('\0')) throw ReadRefused(path, ReadRefusal::NotText);
    return parseDatQData(bytes);
}

ClientFileNames clientFileNames(const ClientCardFields& f, bool folded,
                                const std::function<bool()>& umlautsSpelledOut) {
    const auto X = [&umlautsSpelledOut](const QString& text) {
        return bezdiakrPrepis(text, umlautsSpelledOut);
    };
    const auto A = [](const QString& text) { return bezdiakr(text); };
    // Transliteration comes before folding, so a Cyrillic letter is first turned into Latin
    // letters instead of being folded straight to a question mark.
    QString surname = X(f.Prijmeni);
    QString firstName = X(f.Jmeno);
    QString letter = firstCharacters(f.JmenoFix, 1);
    if (folded) {
        surname = A(surname);
        firstName = A(firstName);
        letter = A(letter);
    }
    const QString& day = f.Datum_naroz_den;
    const QString& month = f.Datum_naroz_mesic;
    const QString& year = f.Datum_naroz_rok;
    const QString names =
        surname + QLatin1Char(' ') + firstName + QLatin1Char(' ') + letter + QLatin1Char(' ');

    ClientFileNames result;
    result.AdresaAkt = safeClientFileStem(names + day + month + year);
    result.PodadrJm = names + year;
    // The names here are cut before transliteration and always folded, while the letter follows
    // folded; the example gives "F" + "Nov" + "J" + "B" = "FNovJB", but a Cyrillic letter can turn
    // into two.
    result.ExportFr =
        u"F"_s + A(X(firstCharacters(f.Prijmeni, 3))) + A(X(firstCharacters(f.Jmeno, 1))) + letter;
    // It names the client's results file, which the editor looks for: like the stem, in the code page.
    result.SoubAdrdat = safeClientFileStem(year + month + day + u"ErrorSoubAdrdat"_s);
    return result;
}

QString safeFileName(const QString& name) {
    QString safe;
    safe.reserve(name.size());
    // Whole characters are tested, so a supplementary-plane character keeps its surrogate pair and
    // only forbidden code points become "_": "a/b:c" gives "a_b_c".
    forEachCharacter(name, [&safe](char32_t c, QStringView units) {
        if (isForbiddenInName(c))
            safe.append(QChar(kSafeCharacter));
        else
            safe.append(units);
    });
    // Windows drops dots and blanks at the end of a name: one made of nothing else would name the folder
    // itself or the one above.
    const bool onlyDotsAndBlanks = std::all_of(
        safe.begin(), safe.end(), [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(' '); });
    // The test runs after replacement and an empty name counts too: "" gives "_", ".." gives "__".
    if (onlyDotsAndBlanks) return QString(std::max<qsizetype>(1, safe.size()), QChar(kSafeCharacter));
    // A name that starts with a dot is hidden: no open dialog would list the file again.
    for (QChar& c : safe) {
        // Only the leading run of dots is replaced: ".a.b" gives "_a.b".
        if (c != QLatin1Char('.')) break;
        c = QChar(kSafeCharacter);
    }
    // The device test comes last so it sees the final name: "nul.txt" gives "_nul.txt".
    if (isReservedDeviceName(safe)) safe.prepend(QChar(kSafeCharacter));
    return safe;
}

QString safeClientFileStem(const QString& stem) {
    QString kept;
    kept.reserve(stem.size());
    // A surrogate pair is tested as one character, so a character outside the code page becomes a
    // single "_", not two.
    forEachCharacter(stem, [&kept](char32_t, QStringView units) {
        if (inCodePage(units))
            kept.append(units);
        else
            kept.append(QChar(kSafeCharacter));
    });
    // Filtering comes first, so the name safeFileName returns is already in the code page; its own
    // substitutes are "_" as well.
    return safeFileName(kept);
}

}  // namespace orvana
