#pragma once

#include <QString>

namespace orvana {

// Stored paths keep their Windows form ("C:\ZivUrIzo9\TTimingK0.dat"); only where a file is touched is
// the path mapped. On Windows a path is used as written. Elsewhere "X:\a\b" lives below
// <GenericDataLocation>/orvana-timing/X/a/b, a network path "\\server\share\a" below
// <GenericDataLocation>/orvana-timing/UNC/server/share/a, and any other path is a native path.
namespace DriveMap {

// The folder that stands for the drives on this machine (tests point XDG_DATA_HOME at a temporary dir).
QString driveRoot();

// The native path of a stored (Windows-form) path.
QString toNative(const QString& windowsPath);

// The stored (Windows-form) path of a native path below the drive root: the inverse of toNative, for a
// path the user chose in a file dialog, so that what the program writes of it into a file is a stored
// path. Any other path comes back as it was.
QString fromNative(const QString& nativePath);

// A drive always exists on Windows; here its folder is made on first use, so that one-level folder
// creation and file writes below a drive behave as they do there.
void ensureDrive(const QString& windowsPath);

// Whether the path starts with a drive letter and a colon.
bool hasDrive(const QString& path);

// Whether the path is a network path: two backslashes, a server name, a backslash and a share name
// ("\\server\share", "\\server\share\folder").
bool isNetworkPath(const QString& path);

// Whether a folder setting names a place of its own: a drive ("D:\Share") or a network share. Anything
// else (a relative path, one that begins with a blank) would depend on the folder the program was
// started in, and is refused by the readers of folder settings.
bool isRootedFolder(const QString& path);

}  // namespace DriveMap

}  // namespace orvana
