#include "runner/EmailHandoff.h"

#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"

namespace orvana::EmailHandoff {

QString addressFile() { return files::privatePath(files::kTimingEmailAdr); }

void writeAddressFile(const QString& address) { SettingsStore::writeLine(addressFile(), address); }

bool handOff(const QString& address, Launcher& launcher, const std::function<void()>& pause) {
    writeAddressFile(address);
    // The writer of a file another program must find waits, pause by pause, until it is there.
    int waited = 0;
    do {
        pause();
    } while (!fileExists(addressFile()) && ++waited < kMaxWaitPauses);
    if (!fileExists(addressFile())) return false;
    launcher.startProgram(files::kMailer);
    return true;
}

void removeAddressFile() { deleteFile(addressFile()); }

}  // namespace orvana::EmailHandoff
