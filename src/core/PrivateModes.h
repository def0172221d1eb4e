#pragma once

#include <QString>

namespace orvana {

// What the program keeps is personal (names, birth dates, phone numbers, therapies), so on POSIX systems
// the folders and files it creates are its user's alone, whatever the umask: folders 0700, files 0600. A
// file or folder that is already there keeps its mode, so one the user made wider for a peer stays so.
// Windows gives new files the folder's inherited rights, as before.

// Creates the folder and every missing folder above it, each the user's alone. True when it is a folder
// afterwards; otherwise `reason` (when given) says why, in the platform's words.
bool makeFolders(const QString& native, QString* reason = nullptr);

// Creates the one folder, the user's alone; its parent must be there. As makeFolders.
bool makeFolder(const QString& native, QString* reason = nullptr);

#ifdef Q_OS_UNIX
// The modes of what the program creates.
inline constexpr unsigned kPrivateFileMode = 0600;
inline constexpr unsigned kPrivateFolderMode = 0700;
#endif

}  // namespace orvana
