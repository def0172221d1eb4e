/*
 * Keeps each setting as its own small file and resolves a bare name to the private folder before
 * every operation. Integers and bytes are stored as raw little-endian bytes, and lines as
 * Windows-1250 text ended by CR LF. Reads take only the start of a file and throw FileError when
 * it is too short for the value. The Or variants test existence first, so a missing file gives the
 * fallback while a damaged one still throws.
 */
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/PrivateModes.h"
#include "core/Reading.h"
#include "core/SettingsFiles.h"
#include "core/Windows1250.h"

namespace orvana::SettingsStore {

QString path(const QString& nameOrPath) {
    // A name with a drive, any backslash or a leading slash counts as a full path and is kept as
    // it stands; "CloudPC.dat" becomes "C:\ZivUrIzo9\CloudPC.dat".
    if (DriveMap::hasDrive(nameOrPath) || nameOrPath.contains(QLatin1Char('\\')) ||
        nameOrPath.startsWith(QLatin1Char('/')))
        return nameOrPath;
    return files::kPrivateFolder + nameOrPath;
}

bool exists(const QString& nameOrPath) { return fileExists(path(nameOrPath)); }

void createMarker(const QString& nameOrPath) { writeWholeFile(path(nameOrPath), QByteArray()); }

void remove(const QString& nameOrPath) {
    const QString p = path(nameOrPath);
    QString reason;
    if (!deleteFile(p, &reason)) throw FileError(p, QStringLiteral("the file cannot be deleted: ") + reason);
}

namespace {

// A 2-byte file read for an integer throws "2 bytes instead of 4".
QByteArray readAtLeast(const QString& p, int size) {
    const QByteArray bytes = readFileStart(p, size);
    if (bytes.size() < size)
        throw FileError(
            p, QStringLiteral("read beyond end of file: %1 bytes instead of %2").arg(bytes.size()).arg(size));
    return bytes;
}

}  // namespace

std::int32_t readInt(const QString& nameOrPath) {
    const QByteArray bytes = readAtLeast(path(nameOrPath), 4);
    return qFromLittleEndian<qint32>(bytes.constData());
}

void writeInt(const QString& nameOrPath, std::int32_t value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    writeWholeFile(path(nameOrPath), bytes);
}

std::uint8_t readByte(const QString& nameOrPath) {
    return static_cast<std::uint8_t>(readAtLeast(path(nameOrPath), 1).at(0));
}

void writeByte(const QString& nameOrPath, std::uint8_t value) {
    writeWholeFile(path(nameOrPath), QByteArray(1, static_cast<char>(value)));
}

QString readLine(const QString& nameOrPath) {
    const QString p = path(nameOrPath);
    // Only the start is read: a value is one line, and what follows it is never looked at.
    const QByteArray bytes = readFileStart(p, readLimits::kLine + 1);
    // Having read kLine + 1 bytes, an end beyond kLine means the line is longer than allowed.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    if (end > readLimits::kLine) throw ReadRefused(p, ReadRefusal::TooLarge, readLimits::kLine);
    const QString line = Windows1250::decode(bytes.constData(), static_cast<int>(end));
    requireLine(p, line);
    return line;
}

void writeLine(const QString& nameOrPath, const QString& value) {
    // Characters outside the code page are encoded as '?', so such a line does not read back as it
    // was written.
    writeWholeFile(path(nameOrPath), Windows1250::encode(value) + "\r\n");
}

QString readFolder(const QString& nameOrPath) { return normaliseFolder(readLine(nameOrPath)); }

QString readLineOr(const QString& nameOrPath, const QString& fallback) {
    return exists(nameOrPath) ? readLine(nameOrPath) : fallback;
}

std::int32_t readIntOr(const QString& nameOrPath, std::int32_t fallback) {
    return exists(nameOrPath) ? readInt(nameOrPath) : fallback;
}

}  // namespace orvana::SettingsStore
