#include "core/DriveMap.h"

#include <QDir>
#include <QStandardPaths>

namespace orvana::DriveMap {

bool hasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128;
}

QString driveRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/orvana-timing");
}

QString toNative(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    if (!hasDrive(windowsPath)) return windowsPath;
    QString rest = windowsPath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!rest.startsWith(QLatin1Char('/'))) rest.prepend(QLatin1Char('/'));
    return driveRoot() + QLatin1Char('/') + windowsPath[0].toUpper() + rest;
#endif
}

void ensureDrive(const QString& windowsPath) {
#ifndef Q_OS_WIN
    if (hasDrive(windowsPath)) QDir().mkpath(driveRoot() + QLatin1Char('/') + windowsPath[0].toUpper());
#else
    Q_UNUSED(windowsPath);
#endif
}

}  // namespace orvana::DriveMap
