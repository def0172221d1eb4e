#include "core/PrivateModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace orvana {

bool makeFolder(const QString& native, QString* reason) {
    if (QFileInfo(native).isDir()) return true;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(native);
    if (::mkdir(name.constData(), kPrivateFolderMode) == 0) {
        // The umask may have taken more than the group's and others' rights: the owner keeps all three.
        ::chmod(name.constData(), kPrivateFolderMode);
        return true;
    }
    const int error = errno;
    if (error == EEXIST && QFileInfo(native).isDir()) return true;  // made meanwhile
    if (reason) *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
#else
    if (QDir().mkdir(native) || QFileInfo(native).isDir()) return true;
    if (reason) *reason = QStringLiteral("the folder cannot be created");
    return false;
#endif
}

bool makeFolders(const QString& native, QString* reason) {
    const QString clean = QDir::cleanPath(native);
    if (QFileInfo(clean).isDir()) return true;
    // The missing folders, from the deepest up to the first that is there; made from the top down.
    QStringList missing;
    for (QString folder = clean; !folder.isEmpty() && !QFileInfo(folder).isDir();) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) break;
        folder = parent;
    }
    for (const QString& folder : missing)
        if (!makeFolder(folder, reason)) return false;
    return true;
}

}  // namespace orvana
