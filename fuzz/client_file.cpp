// Client files and the converter's DatQData.txt over any bytes, and the names the card derives from
// what they hold.
//
// Input: a form (u8: bit 0 a DatQData.txt instead of a client file; bit 1 the names folded to ASCII;
// bit 2 the umlauts spelled out), then the file's bytes.
//
// Promises: reading never fails on what a file holds, but refuses a file that holds no text (a NUL
// character) or more than a client file can; a client file written back unchanged reads the
// same (names, address, notes, telephone, e-mail, the lines the card does not use) and has at least 25
// lines; an import gives fields without line ends and at most one distinguishing letter; the file-name
// stem derived from any names is one safe file name in the workstation's code page, never a hidden one.

#include "FuzzSupport.h"
#include "clients/ClientFile.h"
#include "core/Files.h"
#include "core/Reading.h"
#include "core/Windows1250.h"

using namespace orvana;

namespace {

const QString kClient = QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Client.txt");
const QString kWritten = QStringLiteral("C:\\OrvanaTherapy\\ODBZ5\\Written.txt");
const QString kDatQData = QStringLiteral("C:\\ZivUrIzo9\\DatQData.txt");

bool oneLine(const QString& text) {
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

void checkSafeStem(const QString& stem) {
    fuzz::promise(!stem.isEmpty(), "a file-name stem is never empty");
    for (const QChar c : stem) {
        const char16_t u = c.unicode();
        fuzz::promise(u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && !QStringLiteral("/\\:<>\"|?*").contains(c),
                      "a file-name stem holds no character a name forbids", stem);
    }
    fuzz::promise(Windows1250::decode(Windows1250::encode(stem)) == stem,
                  "a file-name stem is written in the code page as it is", stem);
    fuzz::promise(stem != QStringLiteral(".") && stem != QStringLiteral(".."), "a stem is no folder", stem);
    fuzz::promise(!stem.startsWith(QLatin1Char('.')), "a stem names no hidden file", stem);
}

void checkNames(const ClientCardFields& fields, std::uint8_t form) {
    bool marker = form & 4;
    const ClientFileNames names = clientFileNames(fields, form & 2, [&marker] { return marker = !marker; });
    checkSafeStem(names.AdresaAkt);
    checkSafeStem(safeFileName(names.SoubAdrdat));
    fuzz::promise(safeFileName(names.SoubAdrdat) == names.SoubAdrdat, "the results name is safe already");
    if (form & 2) {
        for (const QChar c : names.ExportFr)
            fuzz::promise(c.unicode() < 128, "a folded export name is ASCII", names.ExportFr);
    }
}

// A refused file held more than a client file can, or a NUL character (in UTF-16 only one that is a
// whole character).
void checkRefused(const ReadRefused& refused, const QByteArray& bytes, const QString& path) {
    fuzz::promise(refused.path() == path, "a refusal names its file", refused.path());
    if (refused.why() == ReadRefusal::TooLarge) {
        fuzz::promise(bytes.size() > readLimits::kClientFile, "only a larger file is too large");
        return;
    }
    fuzz::promise(refused.why() == ReadRefusal::NotText && bytes.contains('\0'),
                  "only a file holding a NUL is no text", refused.reason());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    fuzz::emptyFolder(QStringLiteral("C:\\OrvanaTherapy\\ODBZ5"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const std::uint8_t form = in.byte();
    const QByteArray bytes = in.rest();

    if (form & 1) {
        writeWholeFile(kDatQData, bytes);
        ImportedClient client;
        try {
            client = readDatQData(kDatQData);
        } catch (const ReadRefused& refused) {
            checkRefused(refused, bytes, kDatQData);
            return 0;
        }
        for (const CardField field : kAllCardFields)
            fuzz::promise(oneLine(fieldText(client.fields, field)), "an imported field is one line");
        fuzz::promise(client.fields.JmenoFix.toUcs4().size() <= 1, "at most one distinguishing letter",
                      client.fields.JmenoFix);
        checkNames(client.fields, form);
        return 0;
    }

    writeWholeFile(kClient, bytes);
    ClientFile read;
    try {
        read = readClientFile(kClient);
    } catch (const ReadRefused& refused) {
        checkRefused(refused, bytes, kClient);
        return 0;
    }
    writeClientFile(kWritten, read);
    const ClientFile again = readClientFile(kWritten);
    fuzz::promise(again.keptLines.size() >= kClientFileLines, "a client file has at least 25 lines");
    for (const CardField field : {CardField::Jmeno, CardField::Prijmeni, CardField::JmenoFix,
                                  CardField::Bydliste1, CardField::Bydliste2, CardField::Poznamka1,
                                  CardField::Poznamka2, CardField::Telefon, CardField::Email})
        fuzz::promise(fieldText(again.fields, field) == fieldText(read.fields, field),
                      "a field written back reads the same", fieldText(read.fields, field));
    fuzz::promise(again.animal == read.animal && again.savedOn == read.savedOn &&
                      again.AdresaAkt == read.AdresaAkt && again.PodadrJm == read.PodadrJm &&
                      again.ExportFr == read.ExportFr && again.SoubAdrdat == read.SoubAdrdat &&
                      again.encoding == read.encoding,
                  "the card's other lines written back read the same");
    // Lines 12 and 18 on are the card's to keep, not to change.
    for (int line : {12, 18, 19, 20, 21, 22, 23, 24, 25})
        fuzz::promise(again.keptLines.value(line - 1) == read.keptLines.value(line - 1),
                      "a line the card does not use is written back as it was", QString::number(line));
    for (qsizetype i = kClientFileLines; i < read.keptLines.size(); ++i)
        fuzz::promise(again.keptLines.value(i) == read.keptLines[i], "lines past 25 are written back");
    checkNames(read.fields, form);
    return 0;
}
