/*
 * Each hand-over file lies in the private folder under its fixed name. Writing and removing the
 * one-line files goes through SettingsStore, while deleteMailHandOvers and the start-up clearing
 * call deleteFile directly.
 */
#include "core/HandOvers.h"

#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"

namespace orvana {

QString deleteMailHandOvers() {
    QString stays;
    for (const QString& name : {files::kTimingEmailAdr, files::kWischesMeTim}) {
        const QString path = files::privatePath(name);
        // Both files are tried even when the first stays. Since `stays` is set only while empty,
        // it keeps the first failure: when both stay, the TimingEmailAdr.dat path is returned.
        if (!deleteFile(path) && stays.isEmpty()) stays = path;
    }
    return stays;
}

void writeMailAddress(const QString& line) { SettingsStore::writeLine(files::kTimingEmailAdr, line); }

// deleteFile's result is dropped, so a file that stays is not reported.
void deleteLeftMailWishes() { deleteFile(files::privatePath(files::kWischesMeTim)); }

QString clientHandOverFile() { return files::privatePath(files::kAdresaAktTim); }

QString readClientHandOver() { return SettingsStore::readLine(files::kAdresaAktTim); }

void writeClientHandOver(const QString& clientFile) {
    SettingsStore::writeLine(files::kAdresaAktTim, clientFile);
}

void removeClientHandOver() { SettingsStore::remove(files::kAdresaAktTim); }

void deleteLeftClientHandOver() { deleteFile(clientHandOverFile()); }

void removeSiblingClientHandOver() { SettingsStore::remove(files::kAdresaAkt); }

}  // namespace orvana
