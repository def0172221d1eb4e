#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/PrivateModes.h"
#include "core/Reading.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace orvana {

namespace {

std::function<bool(const QString&)>& renameRefusal() {
    static std::function<bool(const QString&)> refuse;
    return refuse;
}

std::function<void(FileStep, const QString&)>& fileStepProbe() {
    static std::function<void(FileStep, const QString&)> probe;
    return probe;
}

std::function<void(const QString&, qint64)>& readProbe() {
    static std::function<void(const QString&, qint64)> probe;
    return probe;
}

qint64& bytesRead() {
    static qint64 total = 0;
    return total;
}

// Asks the tests' probe, when there is one, before a step that changes the disk.
void beforeStep(FileStep step, const QString& path) {
    if (fileStepProbe()) [[unlikely]]
        fileStepProbe()(step, path);
}

// A symbolic link at a file's own name (its target may be missing) is never written through.
bool isLinkAt(const QString& native) {
    const QFileInfo info(native);
    return info.isSymbolicLink() || info.isJunction();
}

bool isPlainFileAt(const QString& native) {
    const QFileInfo info(native);
    return info.isFile() && !info.isSymbolicLink();
}

std::filesystem::path fsPath(const QString& native) {
#ifdef Q_OS_WIN
    return std::filesystem::path(native.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(native).toStdString());
#endif
}

// The file already holds exactly `bytes`. Read in pieces, so a file that differs is given up on early.
bool holdsExactly(const QString& path, const QString& native, const QByteArray& bytes) {
    if (!isPlainFileAt(native)) return false;
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    if (file.size() != bytes.size()) return false;
    constexpr qint64 kPiece = 1 << 20;
    thread_local std::vector<char> piece(static_cast<size_t>(kPiece));
    qint64 offset = 0;
    while (offset < bytes.size()) {
        const qint64 want = std::min(kPiece, bytes.size() - offset);
        const qint64 got = file.read(piece.data(), want);
        if (got > 0) countBytesRead(path, got);
        if (got != want) return false;
        if (std::memcmp(piece.data(), bytes.constData() + offset, static_cast<size_t>(want)) != 0)
            return false;
        offset += want;
    }
    // Grown meanwhile: not the same.
    char extra;
    const qint64 more = file.read(&extra, 1);
    if (more > 0) countBytesRead(path, more);
    return more == 0;
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
QString errnoText() { return errnoText(errno); }

// Why an operation on the file failed, in the platform's words. Qt leaves "Unknown error" where the
// failing call was not its own (a flush to disk), or where it kept no reason: the system's last one then
// says it.
QString reasonOf(const QFileDevice& file, int error) {
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty() &&
        file.errorString() != QStringLiteral("Unknown error"))
        return file.errorString();
    return error != 0 ? errnoText(error) : file.errorString();
}

// Pushes what was written through to the disk, as a file that must outlast a power cut needs. Empty
// when it is there; otherwise why not.
QString flushToDisk(QFile& file) {
    errno = 0;
    if (!file.flush()) return reasonOf(file, errno);
#ifdef Q_OS_WIN
    if (_commit(file.handle()) != 0) return errnoText();
#elif defined(Q_OS_UNIX)
    if (::fsync(file.handle()) != 0) return errnoText();
#endif
    return QString();
}

// Writes the bytes, flushed to disk, to a new file beside `native` and returns its name. The new file's
// name is one no file has (a link of that name included). It is the user's alone while it is written;
// then it takes the permissions of the file it is to replace, so the stations that read a shared file
// can read its new contents too. A new file that cannot be written whole (a full disk) goes at once.
QString writeBeside(const QString& path, const QString& native, const QByteArray& bytes) {
    beforeStep(FileStep::WriteNew, path);
    const QFileInfo target(native);
    const bool replacesFile = target.isFile() && !target.isSymbolicLink();
    QFile file;
    for (int attempt = 0;; ++attempt) {
        file.setFileName(native + QStringLiteral(".%1.new").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                QLatin1Char('0')));
        errno = 0;
#ifdef Q_OS_UNIX
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            ::fchmod(file.handle(), kPrivateFileMode);
            break;
        }
#else
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
#endif
        const int error = errno;
        const QFileInfo taken(file.fileName());
        if (attempt == 8 || (!taken.exists() && !taken.isSymbolicLink()))
            throw FileError(path, reasonOf(file, error));
    }
    const auto fail = [&](const QString& reason) {
        file.close();
        QFile::remove(file.fileName());
        throw FileError(path, reason);
    };
    errno = 0;
    if (file.write(bytes) != bytes.size()) fail(reasonOf(file, errno));
    if (const QString reason = flushToDisk(file); !reason.isEmpty()) fail(reason);
    errno = 0;
    file.close();
    if (file.error() != QFileDevice::NoError) fail(reasonOf(file, errno));
    if (replacesFile) QFile::setPermissions(file.fileName(), target.permissions());
    return file.fileName();
}

// The new files of earlier replacements of this file that were stopped before their rename (the program
// ended there) go with the next replacement: only this program names its new files after the file.
void removeLeftNewFiles(const QString& native) {
    const QFileInfo file(native);
    const QString stem = file.fileName() + QLatin1Char('.');
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList({QStringLiteral("*.new")}, QDir::Files | QDir::Hidden)) {
        const QStringView middle = QStringView(name).mid(stem.size(), 8);
        const bool ours = name.size() == stem.size() + 12 && name.startsWith(stem) &&
                          std::all_of(middle.begin(), middle.end(), [](QChar c) {
                              return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                          });
        if (ours) QFile::remove(folder.filePath(name));
    }
}

bool renameOver(const QString& path, const QString& from, const QString& native) {
    const bool overExisting = QFileInfo::exists(native) || isLinkAt(native);
    if (overExisting && renameRefusal() && renameRefusal()(path)) return false;
    try {
        beforeStep(FileStep::Rename, path);
    } catch (const FileError&) {
        return false;  // a failing rename, as the tests' probe makes it fail
    }
    std::error_code error;
    // A link standing at the name is itself replaced: its target is not touched.
    std::filesystem::rename(fsPath(from), fsPath(native), error);
    return !error;
}

#ifdef Q_OS_UNIX
// Opens the file for writing from its start; a file that is there keeps its mode, a missing one is made
// the user's alone. A link at its name is removed first and the file made in its place.
int openForOverwrite(const QString& path, const QString& native) {
    const QByteArray name = QFile::encodeName(native);
    for (int attempt = 0; attempt < 4; ++attempt) {
        int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
        if (fd >= 0) {
            ::fchmod(fd, kPrivateFileMode);
            return fd;
        }
        if (errno != EEXIST) break;
        fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) return fd;
        if (errno == ELOOP)
            ::unlink(name.constData());
        else if (errno != ENOENT)  // ENOENT: gone meanwhile, made anew
            break;
    }
    throw FileError(path, errnoText());
}

void writeAll(int fd, const char* data, qint64 size, const QString& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(std::min<qint64>(size, 1 << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const QString reason = errnoText();
            ::close(fd);
            throw FileError(path, reason);
        }
        data += n;
        size -= n;
    }
}

void closeOrThrow(int fd, const QString& path) {
    if (::close(fd) != 0) throw FileError(path, errnoText());
}
#else
void removeLinkAt(const QString& native) {
    if (isLinkAt(native)) QFile::remove(native);
}
#endif

}  // namespace

bool fileExists(const QString& path) { return QFileInfo::exists(DriveMap::toNative(path)); }

bool waitUntilExists(const QString& path, int maxPauses, const std::function<void()>& pause) {
    for (int pauses = 0; !fileExists(path); ++pauses) {
        if (pauses >= maxPauses) return false;
        pause();
    }
    return true;
}

bool plainFileExists(const QString& path) { return isPlainFileAt(DriveMap::toNative(path)); }

bool folderExists(const QString& path) { return QFileInfo(DriveMap::toNative(path)).isDir(); }

void createFolder(const QString& storedPath) {
    DriveMap::ensureDrive(storedPath);
    const QString native = DriveMap::toNative(storedPath);
    QString reason;
    if (!makeFolder(native, &reason))
        throw FileError(storedPath, QStringLiteral("the folder cannot be created: ") + reason);
}

QString normaliseFolder(QString p) {
    while (p.size() > 1 && p.endsWith(QLatin1Char(' '))) p.chop(1);
    if (!p.endsWith(QLatin1Char('\\'))) p.append(QLatin1Char('\\'));
    return p;
}

bool deleteFile(const QString& path, QString* reason) {
    const QString native = DriveMap::toNative(path);
    if (!QFileInfo::exists(native) && !isLinkAt(native)) return true;
    try {
        beforeStep(FileStep::Delete, path);
    } catch (const FileError& error) {
        if (reason) *reason = error.reason();
        return false;  // a file that stays, as the tests' probe makes it stay
    }
    QFile file(native);
    const bool removed = file.remove();
    const bool gone = !QFileInfo::exists(native) && !isLinkAt(native);
    if (!gone && reason) *reason = removed ? QStringLiteral("the file is still there") : file.errorString();
    return gone;
}

void copyFile(const QString& from, const QString& to) {
    const QByteArray bytes = readWholeFile(from);
    writeWholeFile(to, bytes);
}

QByteArray readWholeFile(const QString& path) { return readPlainFile(path, readLimits::kAnyFile); }

qint64 bytesReadFromFiles() { return bytesRead(); }

void countBytesRead(const QString& path, qint64 bytes) {
    bytesRead() += bytes;
    if (readProbe()) [[unlikely]]
        readProbe()(path, bytes);
}

Replacement replaceWholeFile(const QString& path, const QByteArray& bytes) {
    DriveMap::ensureDrive(path);
    const QString native = DriveMap::toNative(path);
    if (holdsExactly(path, native, bytes)) return Replacement::Unchanged;
    const QString written = writeBeside(path, native, bytes);
    if (renameOver(path, written, native)) {
        removeLeftNewFiles(native);
        return Replacement::Written;
    }
    QFile::remove(written);
    return Replacement::RenameRefused;
}

void writeWholeFile(const QString& path, const QByteArray& bytes) {
    if (replaceWholeFile(path, bytes) == Replacement::RenameRefused) overwriteWholeFile(path, bytes);
}

void overwriteWholeFile(const QString& path, const QByteArray& bytes) {
    beforeStep(FileStep::Overwrite, path);
    DriveMap::ensureDrive(path);
    const QString native = DriveMap::toNative(path);
#ifdef Q_OS_UNIX
    const int fd = openForOverwrite(path, native);
    writeAll(fd, bytes.constData(), bytes.size(), path);
    if (::fsync(fd) != 0) {
        const QString reason = errnoText();
        ::close(fd);
        throw FileError(path, reason);
    }
    closeOrThrow(fd, path);
#else
    removeLinkAt(native);
    QFile file(native);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw FileError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) throw FileError(path, reasonOf(file, errno));
    if (const QString reason = flushToDisk(file); !reason.isEmpty()) throw FileError(path, reason);
    file.close();
    if (file.error() != QFileDevice::NoError) throw FileError(path, reasonOf(file, errno));
#endif
}

namespace {

void copyScratch(const QString& from, const QString& to) {
    beforeStep(FileStep::ScratchCopy, to);
    DriveMap::ensureDrive(to);
    const QString native = DriveMap::toNative(to);
#ifdef Q_OS_UNIX
    QFile source;
    openPlainFile(source, from);
    const int out = openForOverwrite(to, native);
    const int in = source.handle();
    bool copied = false;
#ifdef Q_OS_LINUX
    // The kernel copies from file to file without passing the bytes through this program; where it cannot
    // (another file system, an older kernel) nothing was copied and the bytes are copied below.
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n > 0) {
            copied = true;
            countBytesRead(from, n);
            continue;
        }
        if (n == 0) {
            copied = true;
            break;
        }
        if (errno == EINTR) continue;
        if (copied || (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)) {
            const QString reason = errnoText();
            ::close(out);
            throw FileError(to, reason);
        }
        break;
    }
#endif
    if (!copied) {
        const QByteArray bytes = source.readAll();
        countBytesRead(from, bytes.size());
        if (source.error() != QFileDevice::NoError) {
            ::close(out);
            throw FileError(from, source.errorString());
        }
        writeAll(out, bytes.constData(), bytes.size(), to);
    }
    closeOrThrow(out, to);
#else
    const QByteArray bytes = readWholeFile(from);
    removeLinkAt(native);
    QFile file(native);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw FileError(to, file.errorString());
    if (file.write(bytes) != bytes.size()) throw FileError(to, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError) throw FileError(to, file.errorString());
#endif
}

}  // namespace

void copyToScratchFile(const QString& from, const QString& to) {
    try {
        copyScratch(from, to);
    } catch (const FileError&) {
        // What a full disk let through is no copy of the file and only takes the space the next write
        // needs: it goes at once, with the step that failed.
        const QString native = DriveMap::toNative(to);
        if (isPlainFileAt(native) || isLinkAt(native)) QFile::remove(native);
        throw;
    }
}

void setRenameRefusalForTests(std::function<bool(const QString& storedPath)> refuse) {
    renameRefusal() = std::move(refuse);
}

void setReadProbeForTests(std::function<void(const QString& storedPath, qint64 bytes)> probe) {
    readProbe() = std::move(probe);
}

void setFileStepProbeForTests(std::function<void(FileStep step, const QString& storedPath)> probe) {
    fileStepProbe() = std::move(probe);
}

}  // namespace orvana
