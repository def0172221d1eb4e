#include "core/DriveMap.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "core/PrivateModes.h"

namespace orvana::DriveMap {

bool hasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128;
}

bool isNetworkPath(const QString& path) {
    if (!path.startsWith(QLatin1String("\\\\"))) return false;
    const QStringList parts = path.mid(2).split(QLatin1Char('\\'));
    const auto usable = [](const QString& name) {
        return !name.trimmed().isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
               name != QLatin1String("?") && !name.contains(QLatin1Char('/'));
    };
    return parts.size() >= 2 && usable(parts[0]) && usable(parts[1]);
}

bool isRootedFolder(const QString& path) {
    return (hasDrive(path) && path.size() >= 3 && path[2] == QLatin1Char('\\')) || isNetworkPath(path);
}

QString driveRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/orvana-timing");
}

#ifndef Q_OS_WIN
namespace {

// "." and ".." are resolved as Windows does, where ".." at the top of a drive stays there: a stored
// path can never reach outside its drive's folder. Doubled separators count once; a final separator stays.
QString resolveBelowDrive(const QString& rest) {
    QStringList kept;
    const QStringList parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            if (!kept.isEmpty()) kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    QString resolved = QLatin1Char('/') + kept.join(QLatin1Char('/'));
    if (!kept.isEmpty() && rest.endsWith(QLatin1Char('/'))) resolved += QLatin1Char('/');
    return resolved;
}

}  // namespace
#endif

QString toNative(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    if (isNetworkPath(windowsPath)) {
        // The share is the root of a network path, as a drive is of a drive path: ".." stops there, so
        // a path on one share never reaches another's files.
        const QStringList parts = windowsPath.mid(2).split(QLatin1Char('\\'));
        const QString share = driveRoot() + QStringLiteral("/UNC/") + parts[0] + QLatin1Char('/') + parts[1];
        QString rest = windowsPath.mid(2 + parts[0].size() + 1 + parts[1].size());
        if (rest.isEmpty()) return share;
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return share + resolveBelowDrive(rest);
    }
    if (!hasDrive(windowsPath)) return windowsPath;
    QString rest = windowsPath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return driveRoot() + QLatin1Char('/') + windowsPath[0].toUpper() + resolveBelowDrive(rest);
#endif
}

QString fromNative(const QString& nativePath) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(nativePath);
#else
    const QString root = driveRoot() + QLatin1Char('/');
    if (!nativePath.startsWith(root)) return nativePath;
    QStringList parts = nativePath.mid(root.size()).split(QLatin1Char('/'));
    const QString top = parts.takeFirst();
    if (top.size() == 1 && hasDrive(top + QLatin1Char(':')) && top[0].isUpper())
        return top + QStringLiteral(":\\") + parts.join(QLatin1Char('\\'));
    if (top == QLatin1String("UNC") && parts.size() >= 2) {
        const QString stored = QStringLiteral("\\\\") + parts.join(QLatin1Char('\\'));
        if (isNetworkPath(stored)) return stored;
    }
    return nativePath;
#endif
}

void ensureDrive(const QString& windowsPath) {
#ifndef Q_OS_WIN
    if (hasDrive(windowsPath)) makeFolders(driveRoot() + QLatin1Char('/') + windowsPath[0].toUpper());
    // A share, like a drive, is there before anything is put on it.
    if (isNetworkPath(windowsPath)) {
        const QStringList parts = windowsPath.mid(2).split(QLatin1Char('\\'));
        makeFolders(toNative(QStringLiteral("\\\\") + parts[0] + QLatin1Char('\\') + parts[1]));
    }
#else
    Q_UNUSED(windowsPath);
#endif
}

}  // namespace orvana::DriveMap
