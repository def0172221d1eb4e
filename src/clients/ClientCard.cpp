/*
 * Holds the client card's logic apart from its window: each public operation changes the
 * ClientCardState, calls the host to show it, and reports failures through Dialogs. Opening reads
 * a client file into the card and keeps the whole file in opened_, so that a later save in the
 * editing mode writes back what the card does not show. Import clears the card, starts the
 * converter and polls for its hand-over file, then restores the buttons whatever the outcome. Save
 * tidies the names, builds the client file, writes it and only then the editor's hand-over, and
 * waits after each write before the card closes.
 */
#include "clients/ClientCard.h"

#include "clients/FieldChecks.h"
#include "clients/Transliteration.h"
#include "core/FileError.h"
#include "core/FileWait.h"
#include "core/Files.h"
#include "core/HandOvers.h"
#include "core/Settings.h"
#include "l10n/FileErrorText.h"
#include "l10n/Messages.h"

namespace orvana {

namespace {

using namespace Qt::StringLiterals;

// The fields whose change enables Save: the names and the birth date.
bool enablesSave(CardField field) {
    switch (field) {
        case CardField::Jmeno:
        case CardField::Prijmeni:
        case CardField::JmenoFix:
        case CardField::Datum_naroz_den:
        case CardField::Datum_naroz_mesic:
        case CardField::Datum_naroz_rok:
            return true;
        default:
            return false;
    }
}

// Sets checked only when it returns true. The telephone and e-mail fields are checked here, but
// they do not enable Save.
bool checkedField(CardField field, CheckedField& checked) {
    switch (field) {
        case CardField::Datum_naroz_den:
            checked = CheckedField::Day;
            return true;
        case CardField::Datum_naroz_mesic:
            checked = CheckedField::Month;
            return true;
        case CardField::Datum_naroz_rok:
            checked = CheckedField::Year;
            return true;
        case CardField::Telefon:
            checked = CheckedField::Telephone;
            return true;
        case CardField::Email:
            checked = CheckedField::Email;
            return true;
        default:
            return false;
    }
}

// A name is never saved empty or with trailing blanks: "X" stands for no name.
QString tidiedName(QString name) {
    // Trailing blanks are chopped down to one character, so "Ann  " becomes "Ann", while "   "
    // stops at " " and the final test turns it into "X".
    if (name.isEmpty()) return u"X"_s;
    while (name.size() > 1 && name.endsWith(QLatin1Char(' '))) name.chop(1);
    return name == " "_L1 ? u"X"_s : name;
}

// The distinguishing letter is one character, as the user sees it; a blank is none.
QString tidiedLetter(const QString& letter) {
    const QString composed = letter.normalized(QString::NormalizationForm_C);
    // Composing first turns a letter followed by a combining mark into one character. A high
    // surrogate keeps its pair, so a character outside the basic plane is never cut in half.
    const QString first = composed.left(composed.size() > 1 && composed[0].isHighSurrogate() ? 2 : 1);
    return first == " "_L1 ? QString() : first;
}

// Treats the clock's values as days, so a difference of 0.001 gives 86,400 ms.
double elapsedMs(double from, double to) { return (to - from) * 86400000.0; }

}  // namespace

ClientCard::ClientCard(const Clock& clock, Dialogs& dialogs, Launcher& launcher, ClientCardHost& host,
                       const Station& station, DateTimeFormat format)
    : clock_(clock),
      dialogs_(dialogs),
      launcher_(launcher),
      host_(host),
      station_(station),
      format_(std::move(format)) {}

QString ClientCard::message(int number) const { return FATisk(number, settings.language); }

QString ClientCard::clientDatabase() const { return normaliseFolder(station_.PRSAdresaDBZ()); }

void ClientCard::setField(CardField field, const QString& text) {
    // Setting identical text returns early, so refilling a field with what it already holds never
    // enables Save. Save is only ever switched on here, never off.
    QString& current = fieldText(state_.fields, field);
    if (current == text) return;
    current = text;
    if (enablesSave(field)) state_.saveEnabled = true;
}

void ClientCard::fillFrom(const ClientCardFields& fields) {
    // Goes through setField and so can enable Save. asNewClient therefore resets saveEnabled after
    // clearing.
    for (CardField field : kAllCardFields) setField(field, fieldText(fields, field));
}

// Every text field empty, the date fields with their placeholders.
void ClientCard::clearCard() { fillFrom(ClientCardFields()); }

void ClientCard::showPerson() {
    // The caption follows the animal marker file, not a field of the card.
    state_.personLabel = Settings::on(Settings::kAnimal) ? kAnimalMessage : kPersonMessage;
}

void ClientCard::setAnimal(bool animal) {
    if (animal)
        Settings::set(Settings::kAnimal, true);
    else
        Settings::set(Settings::kAnimal, false);
}

// Steps shared by Prepare and New.
void ClientCard::asNewClient() {
    state_.namesEnabled = true;
    state_.Editedit = false;
    opened_ = ClientFile();
    clearCard();
    // Throws FileError when the marker cannot be deleted, and Language and Novy let that error
    // escape.
    Settings::remove(Settings::kAnimal);
    showPerson();
    // Reset last, because clearCard above may have switched it on.
    state_.saveEnabled = false;
}

void ClientCard::Language() {
    asNewClient();
    state_.AdrSmer = clientDatabase();
    state_.importVisible = !Settings::on(Settings::kTTimingSec);
    host_.showState();
}

void ClientCard::Novy() {
    asNewClient();
    host_.showState();
}

void ClientCard::Zvire() {
    setAnimal(!Settings::on(Settings::kAnimal));
    showPerson();
    host_.showState();
}

void ClientCard::fieldEdited(CardField field, const QString& text) { setField(field, text); }

bool ClientCard::leaveField(CardField field) {
    CheckedField checked;
    // A field that is not checked always lets the focus go.
    if (!checkedField(field, checked)) return true;
    const FieldCheck check = checkField(checked, fieldText(state_.fields, field));
    // The corrected text is stored even when the check fails. For a date field this can enable
    // Save.
    setField(field, check.text);
    host_.showState();
    if (!check.valid) dialogs_.message(message(check.message));
    return check.valid;
}

void ClientCard::Edit() {
    state_.editVisible = false;
    host_.showState();
    const QString chosen = dialogs_.openFile(clientDatabase(), u"*.txt"_s);
    if (!chosen.isEmpty()) {
        try {
            host_.timerSouborAll();
            // Read before anything changes: a file that cannot be read leaves the card as it was.
            ClientFile file = readClientFile(chosen);
            state_.AdrSmer = chosen;
            showOpened(std::move(file));
        } catch (const FileError& e) {
            dialogs_.error(fileErrorText(e, settings.language));
        }
    }
    state_.editVisible = true;
    host_.showState();
}

// Unlike Edit, this lets a FileError from the read reach the caller.
void ClientCard::nacti() { showOpened(readClientFile(state_.AdrSmer)); }

void ClientCard::showOpened(ClientFile file) {
    state_.namesEnabled = false;
    state_.Editedit = true;
    clearCard();
    fillFrom(file.fields);
    state_.AdresaAkt = file.AdresaAkt;
    state_.PodadrJm = file.PodadrJm;
    state_.ExportFr = file.ExportFr;
    state_.SoubAdrdat = file.SoubAdrdat;
    const bool animal = file.animal;
    opened_ = std::move(file);
    // The short waits around setAnimal keep the window's messages flowing while the marker file is
    // created or deleted.
    host_.timerSouborAll();
    setAnimal(animal);
    host_.timerSouborAll();
    showPerson();
    host_.showState();
}

ClientCard::ImportResult ClientCard::Import() {
    if (!folderExists(files::kSiblingDatabase)) return ImportResult::NoDatabase;
    ClientCardState& s = state_;
    // A copy of the state, used to restore the five buttons' visibility once the import ends.
    const ClientCardState shown = s;
    s.importVisible = s.saveVisible = s.editVisible = s.novyVisible = s.konecVisible = false;
    clearCard();
    host_.showState();

    ImportResult result = ImportResult::Failed;
    try {
        const QString handOver = files::privatePath(files::kDatQData);
        // An old DatQData.txt is removed first, since awaitConverter takes the file's mere
        // existence as the converter's answer. If it cannot be deleted, the import ends as Failed
        // before the converter starts.
        if (QString reason; !deleteFile(handOver, &reason))
            throw FileError(handOver, u"the file cannot be deleted: "_s + reason);
        launcher_.startProgram(files::kConverter);
        result = awaitConverter(handOver);
        if (result == ImportResult::Imported) {
            host_.timerSouborAll();
            const ImportedClient client = readDatQData(handOver);
            fillFrom(client.fields);
            setAnimal(client.animal);
            host_.timerSouborAll();
            showPerson();
            state_.Editedit = false;
            // An imported client is new, so the editing mode is left and a save creates a new file
            // instead of overwriting one.
            opened_ = ClientFile();
        }
    } catch (const FileError& e) {
        dialogs_.error(fileErrorText(e, settings.language));
        result = ImportResult::Failed;
    }
    s.importWaiting = false;
    s.importVisible = shown.importVisible;
    s.saveVisible = shown.saveVisible;
    s.editVisible = shown.editVisible;
    s.novyVisible = shown.novyVisible;
    s.konecVisible = shown.konecVisible;
    if (result == ImportResult::TimedOut)
        dialogs_.message(message(kImportTimedOutMessage).arg(kImportWaitMs / 60000));
    // A cleared card must not stay in the editing mode: a save would overwrite the opened client's file
    // with nothing.
    if (result != ImportResult::Imported) {
        try {
            asNewClient();
        } catch (const FileError& e) {
            dialogs_.error(fileErrorText(e, settings.language));
        }
    }
    host_.showState();
    return result;
}

ClientCard::ImportResult ClientCard::awaitConverter(const QString& handOver) {
    state_.importWaiting = true;
    host_.showState();
    const double started = clock_.now();
    // The time limit is checked before each pause, so a converter that never answers ends the wait
    // after kImportWaitMs even without a cancel. On an early return importWaiting stays true until
    // Import clears it.
    while (!fileExists(handOver)) {
        if (elapsedMs(started, clock_.now()) >= kImportWaitMs) return ImportResult::TimedOut;
        if (!host_.importPause()) return ImportResult::Cancelled;
    }
    state_.importWaiting = false;
    host_.showState();
    return ImportResult::Imported;
}

void ClientCard::tidyNamesForSave() {
    setField(CardField::JmenoFix, tidiedLetter(state_.fields.JmenoFix));
    setField(CardField::Prijmeni, tidiedName(state_.fields.Prijmeni));
    setField(CardField::Jmeno, tidiedName(state_.fields.Jmeno));
}

void ClientCard::waitUntilWritten(const QString& path) {
    // Each of the kFileWaitPauses pauses is one short wait of the host. If the file is still
    // absent after the last one, the save is abandoned.
    if (!waitUntilExists(path, kFileWaitPauses, [this] { host_.timerSouborAll(); }))
        throw FileError(path, message(kHandOverMissingMessage));
}

bool ClientCard::Save() {
    state_.saveVisible = false;
    host_.showState();
    QString target;
    try {
        tidyNamesForSave();
        host_.showState();
        // In the editing mode the opened file is the base, so its lines the card does not show are
        // written back unchanged.
        ClientFile file = state_.Editedit ? opened_ : ClientFile();
        if (state_.Editedit) {
            target = state_.AdrSmer;
        } else {
            // The marker is read once here for the names and passed as a callable, so
            // clientFileNames can read it again.
            const auto marker = [] { return Settings::on(Settings::kBezDiakrit); };
            ClientFileNames names = clientFileNames(state_.fields, marker(), marker);
            // A client saved earlier with the names folded keeps that file.
            const QString folded = safeClientFileStem(bezdiakr(names.AdresaAkt));
            // If the folded stem already names a file in the database, that stem is kept, so the
            // client's earlier file is replaced rather than a second file created.
            if (fileExists(clientDatabase() + folded + u".txt"_s)) names.AdresaAkt = folded;
            state_.AdresaAkt = names.AdresaAkt;
            state_.PodadrJm = names.PodadrJm;
            state_.ExportFr = names.ExportFr;
            state_.SoubAdrdat = names.SoubAdrdat;
            target = clientDatabase() + names.AdresaAkt + u".txt"_s;
        }
        const ClientCardFields& f = state_.fields;
        ClientCardFields& written = file.fields;
        written = f;
        // Only the names, the address and the notes are transliterated. The letter, the birth
        // date, the telephone and the e-mail are written as they stand.
        for (CardField field : {CardField::Prijmeni, CardField::Jmeno, CardField::Bydliste1,
                                CardField::Bydliste2, CardField::Poznamka1, CardField::Poznamka2})
            fieldText(written, field) = bezdiakrPrepis(fieldText(f, field));
        file.animal = Settings::on(Settings::kAnimal);
        file.savedOn = format_.dateText(clock_.now());
        file.AdresaAkt = state_.AdresaAkt;
        file.PodadrJm = state_.PodadrJm;
        file.ExportFr = state_.ExportFr;
        file.SoubAdrdat = state_.SoubAdrdat;

        // The hand-over names the client file only once the file is there, so the editor never opens
        // a client that was not written.
        removeClientHandOver();
        writeClientFile(target, file);
        waitUntilWritten(target);
        writeClientHandOver(target);
        // The hand-over itself is awaited too, so the editor never looks for AdresaAktTim.txt
        // before it exists.
        waitUntilWritten(clientHandOverFile());
    } catch (const FileError& e) {
        dialogs_.error(fileErrorText(e, settings.language));
        state_.saveVisible = true;
        host_.showState();
        return false;
    }
    // AdrSmer changes only after a save succeeds. A failed save leaves the target the card had
    // before.
    state_.AdrSmer = target;
    host_.processEvents();
    state_.saveVisible = true;
    host_.showState();
    host_.openInEditor();
    host_.closeCard();
    return true;
}

void ClientCard::Konec() { host_.closeCard(); }

}  // namespace orvana
