/*
 * Opens and reads files with bounds. openPlainFile refuses anything but a regular file, and its
 * open never waits. readUpTo reads in 64 KiB pieces up to a cap and counts the bytes, and
 * readPlainFile and readFileStart are built on these two. The text and line checks and
 * requireStoredPath refuse content by throwing ReadRefused, whose English reason comes from
 * englishReason. quotedForMessage masks and shortens whatever a message quotes.
 */
#include "core/Reading.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/DriveMap.h"
#include "core/Files.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvana {

namespace {

// The FileError's English text: limit only fills the TooLarge reason and quoted only the
// ForeignPath one.
QString englishReason(ReadRefusal why, qint64 limit, const QString& quoted) {
    switch (why) {
        case ReadRefusal::NotPlainFile:
            return QStringLiteral("this is not a plain file (a folder, a pipe or a device); it is not read");
        case ReadRefusal::TooLarge:
            return QStringLiteral(
                       "the file is larger than it can sensibly be (at most %1 bytes); it is not read")
                .arg(limit);
        case ReadRefusal::NotText:
            return QStringLiteral("the file holds no readable text; it is not read");
        case ReadRefusal::ForeignPath:
            return QStringLiteral(
                       "the path \"%1\" it holds names neither a drive (D:\\...) nor a network share "
                       "(\\\\server\\share); it is not used")
                .arg(quoted);
    }
    // Reached only for a value outside the enumerators, since each case returns.
    return QString();
}

// Reads from the open file until its end, at most `most` bytes.
QByteArray readUpTo(QFile& file, const QString& storedPath, qint64 most) {
    QByteArray bytes;
    // The size is a hint only: the file may grow or shrink while it is read.
    bytes.reserve(static_cast<qsizetype>(std::clamp<qint64>(file.size(), 0, most)));
    constexpr qint64 kPiece = 64 * 1024;
    char piece[kPiece];
    while (bytes.size() < most) {
        // Each read asks for no more than remains under most, so the result never passes most:
        // with most 10 the first read asks for 10 bytes, not 64 KiB.
        const qint64 got = file.read(piece, std::min(kPiece, most - bytes.size()));
        if (got < 0) throw FileError(storedPath, file.errorString());
        // A read of zero bytes is the end of the file.
        if (got == 0) break;
        countBytesRead(storedPath, got);
        bytes.append(piece, static_cast<qsizetype>(got));
    }
    return bytes;
}

}  // namespace

// The quoted path is masked and cut through quotedForMessage with its default length, both for the
// message and for quoted().
ReadRefused::ReadRefused(const QString& path, ReadRefusal why, qint64 limit, const QString& quoted)
    : FileError(path, englishReason(why, limit, quotedForMessage(quoted))),
      why_(why),
      limit_(limit),
      quoted_(quotedForMessage(quoted)) {}

void openPlainFile(QFile& file, const QString& storedPath) {
    const QString native = DriveMap::toNative(storedPath);
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(native);
    // Opening a pipe without a writer, or some devices, would wait; without blocking it returns at once
    // and the type decides.
    int fd;
    do {
        // O_NOCTTY keeps a terminal from becoming the controlling one, O_CLOEXEC keeps the
        // descriptor from programs started later, and the loop retries an open interrupted by a
        // signal.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) throw FileError(storedPath, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    // fstat tests the descriptor actually opened, not the name again; open has already followed a
    // link, so a link to a plain file passes.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw ReadRefused(storedPath, ReadRefusal::NotPlainFile);
    }
    // Blocking is restored for the reads that follow; if the flags cannot be read, the descriptor
    // is used as it is.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor and closes it itself; only when this open
    // fails is it closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        throw FileError(storedPath, reason);
    }
#else
    const QFileInfo before(native);
    // A name that does not exist passes on, and the open below then fails with the platform's
    // reason.
    if (before.exists() && !before.isFile()) throw ReadRefused(storedPath, ReadRefusal::NotPlainFile);
    file.setFileName(native);
    if (!file.open(QIODevice::ReadOnly)) throw FileError(storedPath, file.errorString());
    if (file.isSequential()) {
        file.close();
        throw ReadRefused(storedPath, ReadRefusal::NotPlainFile);
    }
#endif
}

QByteArray readPlainFile(const QString& storedPath, qint64 limit) {
    QFile file;
    openPlainFile(file, storedPath);
    // The size is checked before any byte is read, so a file over the limit costs no read.
    if (file.size() > limit) throw ReadRefused(storedPath, ReadRefusal::TooLarge, limit);
    // One byte past the limit tells a file that grew while it was read.
    QByteArray bytes = readUpTo(file, storedPath, limit + 1);
    // With limit 4096, a file of 4096 bytes at open that grows to 5000 reads 4097 bytes and is
    // refused here.
    if (bytes.size() > limit) throw ReadRefused(storedPath, ReadRefusal::TooLarge, limit);
    return bytes;
}

QByteArray readFileStart(const QString& storedPath, qint64 size) {
    QFile file;
    openPlainFile(file, storedPath);
    // No size check: reading stops after size bytes, whatever the file holds.
    return readUpTo(file, storedPath, size);
}

void requireText(const QString& storedPath, QStringView text) {
    if (text.contains(QChar(u'\0'))) throw ReadRefused(storedPath, ReadRefusal::NotText);
}

void requireLine(const QString& storedPath, QStringView line) {
    // Tab, CR and LF count as control characters, so a line still holding its line end or a tab is
    // refused.
    const bool control = std::any_of(line.begin(), line.end(),
                                     [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (control) throw ReadRefused(storedPath, ReadRefusal::NotText);
}

QString requireStoredPath(const QString& sourcePath, const QString& path) {
    requireLine(sourcePath, path);
    // Beyond hasDrive, the third character must be a backslash, so "D:\x" passes while "D:x" and
    // "D:" are refused.
    const bool onDrive = DriveMap::hasDrive(path) && path.size() >= 3 && path[2] == QLatin1Char('\\');
    if (!onDrive && !DriveMap::isNetworkPath(path))
        throw ReadRefused(sourcePath, ReadRefusal::ForeignPath, 0, path);
    return path;
}

QString quotedForMessage(QStringView text, qsizetype length) {
    QString quoted;
    quoted.reserve(std::min(text.size(), length) + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The check comes before each character, so a text of exactly length characters gets no
        // ellipsis; with length 3, "abcdef" becomes "abc…".
        if (quoted.size() >= length) {
            // A character outside the basic plane is never cut in half.
            if (!quoted.isEmpty() && quoted.back().isHighSurrogate()) quoted.chop(1);
            quoted += QChar(u'…');
            break;
        }
        const QChar c = text[i];
        // Each control character, DEL included, becomes one "?", so the quote keeps the text's
        // length.
        quoted += (c.unicode() < 0x20 || c.unicode() == 0x7F) ? QLatin1Char('?') : c;
    }
    return quoted;
}

}  // namespace orvana
