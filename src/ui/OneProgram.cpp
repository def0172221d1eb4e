/*
 * Keeps one program per station by a lock file in the private folder: the constructor tries it
 * once without waiting and notes whether another live process holds it, endsAsSecondStart then
 * asks that process to show itself or tells the user, and bringToFront is what the asked program
 * does.
 */
#include "OneProgram.h"

#include <QFile>
#include <QSysInfo>
#include <QWidget>

#include "FormKit.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Seams.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"

namespace orvana {

OneProgram::OneProgram(Ask ask)
    : lock_(DriveMap::toNative(files::privatePath(files::kStationLock))), ask_(std::move(ask)) {
    try {
        createFolder(files::kPrivateFolderNoSlash);
    } catch (const FileError&) {
        // No folder means no lock and no rival: heldElsewhere_ stays false and start-up goes on.
        return;
    }
    if (lock_.tryLock(0)) {
        // It names the process and the computer: nobody else's business.
        QFile::setPermissions(lock_.fileName(), QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    // Only a lock another process holds counts; any other lock error leaves this start free.
    heldElsewhere_ = lock_.error() == QLockFile::LockFailedError;
}

bool OneProgram::endsAsSecondStart(Dialogs& dialogs, int language) const {
    if (!heldElsewhere_) return false;
    qint64 pid = 0;
    QString host;
    QString application;
    // A program on another computer (a private folder on a shared drive) cannot be asked.
    const bool asked = lock_.getLockInfo(&pid, &host, &application) &&
                       (host.isEmpty() || host == QSysInfo::machineHostName()) && ask_ && ask_(pid);
    // Unreadable lock info, an empty ask_ or a refused ask all end in the message.
    if (!asked) dialogs.message(FATisk(kAlreadyRunningMessage, language));
    return true;
}

void OneProgram::bringToFront(QWidget& window) {
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    kit::showInFront(window);
}

}  // namespace orvana
