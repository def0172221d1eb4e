#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

#include "core/FileError.h"

namespace orvana {

// Every reader of a text, a path or a record goes through here. A file the system reads is another
// program's, a peer station's or the user's: it may be a pipe or a device in place of a file (a read that
// never ends or never answers), a file grown far past anything it should hold, or bytes that are no text.
// Such a file is refused with a reason the user can act on, before it is read; nothing is read without
// a bound.

// Why a file was not read.
enum class ReadRefusal {
    NotPlainFile,  // a folder, a pipe, a device or a socket stands at the file's name
    TooLarge,      // more than the file can sensibly hold
    NotText,       // control characters where a text or a path belongs
    ForeignPath,   // a path read from a file names neither a drive nor a network share
};

// A file refused as above. The reason in English is the FileError's; the catalogue has it in the user's
// language (fileErrorText in l10n).
class ReadRefused : public FileError {
public:
    // `limit`: the most the reader takes (bytes, or characters of a line); `quoted`: for a foreign path,
    // the path as the file holds it.
    ReadRefused(const QString& path, ReadRefusal why, qint64 limit = 0, const QString& quoted = {});
    ReadRefusal why() const { return why_; }
    qint64 limit() const { return limit_; }
    const QString& quoted() const { return quoted_; }

private:
    ReadRefusal why_;
    qint64 limit_;
    QString quoted_;
};

// The most each kind of file can sensibly hold.
namespace readLimits {
// One line naming a path or holding a value: the longest path Windows takes, with room to spare.
inline constexpr qint64 kLine = 4096;
// A client file (25 short lines) and the converter's hand-over of a client.
inline constexpr qint64 kClientFile = 64 * 1024;
// A run log, a lost-run log, a client's protocol summary: years of one line a run.
inline constexpr qint64 kLog = 16 * 1024 * 1024;
// Any other file read whole (a picture, a document the program copies).
inline constexpr qint64 kAnyFile = 64 * 1024 * 1024;
}  // namespace readLimits

// Opens the file for reading only when it is a plain file (a link to one is fine). Opening never waits:
// a pipe or a device is recognised after an open that cannot block, and refused (NotPlainFile). Throws
// FileError when it cannot be opened.
void openPlainFile(QFile& file, const QString& storedPath);

// The whole file; one larger than `limit` bytes is refused (TooLarge) without being read.
QByteArray readPlainFile(const QString& storedPath, qint64 limit);

// The first `size` bytes of the file, or all of a shorter one; the rest is never read.
QByteArray readFileStart(const QString& storedPath, qint64 size);

// Refuses (NotText) a text holding NUL characters: no text file of the suite holds one, every binary file
// does (a record or a picture in place of a text, a text in an encoding it does not announce).
void requireText(const QString& storedPath, QStringView text);
// Refuses (NotText) a line holding any control character: no path and no value has one.
void requireLine(const QString& storedPath, QStringView line);

// A path read from the file `sourcePath`, as every path a file hands over must be: on a drive ("D:\…")
// or a network share ("\\server\share\…"). Anything else (a path of this machine such as "/etc/passwd", a
// relative one) is refused (ForeignPath); control characters are refused (NotText).
QString requireStoredPath(const QString& sourcePath, const QString& path);

// File content as a message quotes it: control characters shown as "?" and cut to `length` characters
// with "…", so a damaged or hostile file never fills a message box.
QString quotedForMessage(QStringView text, qsizetype length = 120);

}  // namespace orvana
