#pragma once

#include <QString>

namespace orvana {

// Deletes the mailer's hand-over files in the private folder, TimingEmailAdr.dat and WischesMeTim.txt,
// which must not outlive the station's number, its folders or the program: both are tried. Returns the
// stored path of the first one that stays, empty when both are gone.
QString deleteMailHandOvers();

// The mailer's address file TimingEmailAdr.dat: written anew with the one line it holds.
void writeMailAddress(const QString& line);
// Start-up's clearing of the wish lines WischesMeTim.txt an earlier run left for the mailer; a file that
// stays is no error.
void deleteLeftMailWishes();

// The client card's hand-over AdresaAktTim.txt names the client file it has just saved, for the editor to
// open at once.
QString clientHandOverFile();
// The client file it names (its first line); throws FileError when it cannot be read.
QString readClientHandOver();
// Written only once the client file is there, so the editor never opens a client that was not written.
void writeClientHandOver(const QString& clientFile);
// Deleted before the card writes a client file; throws FileError when it stays.
void removeClientHandOver();
// Start-up's clearing of a hand-over left by an earlier run; a file that stays is no error.
void deleteLeftClientHandOver();

// The sibling program's client hand-over AdresaAkt.txt, never read here: the settings window deletes it
// when it saves a client database folder; throws FileError when it stays.
void removeSiblingClientHandOver();

}  // namespace orvana
