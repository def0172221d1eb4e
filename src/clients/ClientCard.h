#pragma once

#include <QString>

#include "clients/ClientFile.h"
#include "core/DayTime.h"
#include "core/Seams.h"
#include "core/SettingsFiles.h"
#include "core/Station.h"

namespace orvana {

// What the client card's logic needs from its window: the short wait, the import's cancellable pause, a
// way to show the state in the middle of an operation, and the hand-over to the editor. Tests script it.
class ClientCardHost {
public:
    virtual ~ClientCardHost() = default;
    // TimerSouborAll: one short wait (Slower1 ms, Slower2 ms while Slowpc.dat exists) that keeps the
    // window's messages flowing.
    virtual void timerSouborAll() = 0;
    // Handles the window messages that are pending now.
    virtual void processEvents() = 0;
    // Shows the card's state now: called where an operation changes what the card shows and then goes on
    // (buttons hidden while a save or an import runs), and at the end of every operation.
    virtual void showState() = 0;
    // One pause of the import's wait for the converter, as long as a short wait. Meanwhile the card offers
    // a way to cancel the import (ClientCardState::importWaiting); false once the user has cancelled.
    virtual bool importPause() = 0;
    // The editor opens the client just saved: its Otevrit, which finds the path in AdresaAktTim.txt.
    virtual void openInEditor() = 0;
    // The card closes.
    virtual void closeCard() = 0;
};

// What the card shows, one member per control property the operations change, so a window maps its
// controls to it one to one.
struct ClientCardState {
    ClientCardFields fields;
    // Jmeno, Prijmeni, JmenoFix and the three date fields take input; off while an opened client is
    // shown, whose names and birth date cannot change.
    bool namesEnabled = true;
    // Editedit: the card shows a client file that was opened.
    bool Editedit = false;
    // AdrSmer: the client database folder (new client) or the opened file (editing mode) before a save;
    // the file written after one.
    QString AdrSmer;
    // Lines 11, 13, 14 and 15 of the opened file, or of the file just saved.
    QString AdresaAkt;
    QString PodadrJm;
    QString ExportFr;
    QString SoubAdrdat;
    // PersonL's caption: message 29 for a person, 30 while the card holds an animal.
    int personLabel = 29;
    bool saveEnabled = false;
    bool saveVisible = true;
    bool editVisible = true;
    bool novyVisible = true;
    bool importVisible = true;
    bool konecVisible = true;
    // The import waits for the converter: the card shows its cancel control (caption: message
    // kCancelImportMessage) and the host's importPause reports a press of it.
    bool importWaiting = false;
};

// The settings the card works with, handed over by the window each time the card is prepared.
struct ClientCardSettings {
    int language = 0;
};

// The client card's logic (TForm2 without its controls): creates a client file, changes an opened one or
// takes a client over from the sibling program, and hands the saved file to the editor. Each operation
// is named after the control that starts it.
//
// Files the card touches: client files in the client database folder (replaced as a whole, never left
// half written); in the private folder the animal marker datAnimal.dat, the hand-over AdresaAktTim.txt
// and the converter's DatQData.txt. Messages and error boxes go through Dialogs; the converter is started
// through Launcher.
class ClientCard {
public:
    // The longest wait for the converter to hand over a client: the user picks one in it meanwhile.
    static constexpr int kImportWaitMs = 5 * 60 * 1000;
    // Messages of the card's own.
    static constexpr int kPersonMessage = 29;
    static constexpr int kAnimalMessage = 30;
    static constexpr int kImportTimedOutMessage = 9200;
    static constexpr int kCancelImportMessage = 9201;
    static constexpr int kHandOverMissingMessage = 9202;

    // The station gives the client database folder (PRSAdresaDBZ).
    ClientCard(const Clock& clock, Dialogs& dialogs, Launcher& launcher, ClientCardHost& host,
               const Station& station, DateTimeFormat format);

    ClientCardSettings settings;
    const ClientCardState& state() const { return state_; }

    // Prepare: called each time the editor shows the card. The names and date take input, the editing
    // mode is off, the card is cleared, the target is the client database folder, Import is hidden on a
    // secondary station (TTimingSec.dat), the card holds a person, Save is disabled. The window then puts
    // the focus on Jmeno. Throws FileError when the animal marker cannot be deleted.
    void Language();
    // New client: as Prepare, but the target stays.
    void Novy();
    // Person / animal switch: the animal marker is created or deleted. Save is not enabled by it.
    void Zvire();
    // Open: the user picks a client file in the client database folder and it is read (nacti). A file
    // that cannot be read is reported and changes nothing.
    void Edit();
    // Reads the file at AdrSmer into the card and turns the editing mode on. The names and the birth date
    // are disabled. The file is read before anything changes: on a FileError the card is as it was.
    void nacti();
    // Takes a client over from the sibling program through the converter. The card is cleared, the
    // converter started and its DatQData.txt awaited, at most kImportWaitMs, cancellable by the user;
    // the buttons come back however the wait ends. An import that brings no client leaves an empty card
    // for a new client, as New does. Nothing happens without the sibling program's database folder.
    enum class ImportResult { NoDatabase, Imported, Cancelled, TimedOut, Failed };
    ImportResult Import();
    // Saves the card to its client file and hands the file over to the editor, then the card closes.
    // A save that a file error abandons shows the error and shows Save again, with the card as it was
    // left (names already tidied), so the user can save again; no client file is left half written.
    bool Save();
    // Close: nothing is stored.
    void Konec();

    // The user typed in a field (the window reports edits by the user, not its own updates from the
    // state). A change of a name, the letter or a date field enables Save.
    void fieldEdited(CardField field, const QString& text);
    // The focus leaves a field: the day, month, year, telephone and e-mail fields are checked and
    // corrected, and a failure is shown in its message box. False when the focus must return to the
    // field.
    bool leaveField(CardField field);

private:
    void setField(CardField field, const QString& text);
    void clearCard();
    void asNewClient();
    void showPerson();
    void setAnimal(bool animal);
    void tidyNamesForSave();
    void fillFrom(const ClientCardFields& fields);
    void showOpened(ClientFile file);
    QString message(int number) const;
    QString clientDatabase() const;
    void waitUntilWritten(const QString& path);
    ImportResult awaitConverter(const QString& handOver);

    const Clock& clock_;
    Dialogs& dialogs_;
    Launcher& launcher_;
    ClientCardHost& host_;
    const Station& station_;
    DateTimeFormat format_;
    ClientCardState state_;
    // The opened client file as read, so that a save in the editing mode keeps what the card does not
    // show.
    ClientFile opened_;
};

}  // namespace orvana
