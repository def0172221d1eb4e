#include "mainwindow/EmailHandoff.h"

#include "core/FileWait.h"
#include "core/Files.h"
#include "core/HandOvers.h"
#include "core/SettingsFiles.h"

namespace orvana::EmailHandoff {

QString addressFile() { return files::privatePath(files::kTimingEmailAdr); }

void writeAddressFile(const QString& address) {
    // The mailer reads one line. An address field with a line break in it (a damaged entry, or one from
    // another station's file) is cut there, so the file never holds a second line.
    qsizetype end = 0;
    while (end < address.size() && address[end] != QLatin1Char('\r') && address[end] != QLatin1Char('\n'))
        ++end;
    writeMailAddress(address.left(end));
}

bool handOff(const QString& address, Launcher& launcher, const std::function<void()>& pause,
             Launcher::StartedBy by) {
    writeAddressFile(address);
    // The writer of a file another program must find waits, pause by pause, until it is there.
    pause();
    if (!waitUntilExists(addressFile(), kFileWaitPauses - 1, pause)) return false;
    launcher.startProgram(files::kMailer, by);
    return true;
}

void removeAddressFile() { deleteFile(addressFile()); }

}  // namespace orvana::EmailHandoff
