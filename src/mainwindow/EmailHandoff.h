#pragma once

#include <QString>
#include <functional>

#include "core/Seams.h"

namespace orvana {

// The hand-off to the suite's mailer: the address goes into C:\ZivUrIzo9\TimingEmailAdr.dat as its only
// line, and once that file is there the mailer c:\WinOVX\Orvana Email.exe is started (no shell, no
// arguments). The mailer reads the file itself; nothing comes back.
namespace EmailHandoff {

// The notice that the address file could not be written; the run goes on without the mailer.
inline constexpr int kHandOffFailedMessage = 9102;

// The stored path of the address file.
QString addressFile();

// Writes the address file anew with the address as its only line (Windows-1250, CR LF); an address
// with a line break in it is cut at the break.
void writeAddressFile(const QString& address);

// Writes the address file, pauses (with `pause`) once and then until it exists, at most kFileWaitPauses
// times, and starts the mailer: a file that never shows up means the mailer would find nothing, so it is
// then not started. Returns whether the mailer was started. Throws FileError when the file
// cannot be written. `by`: the Play loop hands off on its own at every run, the editor's test at a click.
bool handOff(const QString& address, Launcher& launcher, const std::function<void()>& pause,
             Launcher::StartedBy by = Launcher::StartedBy::User);

// Deletes the address file: after every pass of the Play loop and when the program ends.
void removeAddressFile();

}  // namespace EmailHandoff

}  // namespace orvana
