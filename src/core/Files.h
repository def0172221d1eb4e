#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace orvana {

// Small file helpers shared by every reader and writer of the system's files. Paths are stored (Windows)
// paths, mapped to the disk here.

// True for a file or a folder of that name.
bool fileExists(const QString& path);
// The writer of a file that another operation, program or station must find waits, pause by pause,
// until it exists: at most `maxPauses` pauses. True when the file is there.
bool waitUntilExists(const QString& path, int maxPauses, const std::function<void()>& pause);
// True only for a file: not a folder, and not a link standing at the file's name.
bool plainFileExists(const QString& path);
// True only for a folder.
bool folderExists(const QString& path);
// Deletes the file when it exists (a link at its name: the link, never its target); true when it is gone
// afterwards. Otherwise `reason` (when given) says why, in the platform's words.
bool deleteFile(const QString& path, QString* reason = nullptr);
// Creates one folder level when it is missing (a missing parent is not created); throws FileError when
// it cannot be made.
void createFolder(const QString& storedPath);
// A folder as the settings hold it: trailing spaces go one by one while more than one character
// remains; then a backslash is appended unless the path already ends in one.
QString normaliseFolder(QString path);
// Copies with overwrite; throws FileError when the copy cannot be made.
void copyFile(const QString& from, const QString& to);
// The whole of a plain file (see readPlainFile), at most readLimits::kAnyFile bytes.
QByteArray readWholeFile(const QString& path);

// Every byte read from a file by the helpers here and by the schedule-file readers is counted, so what a
// refresh costs the file server can be measured: the bytes read since the program started.
qint64 bytesReadFromFiles();
// For the readers of this layer: `bytes` were read from the file at `path` (a stored path).
void countBytesRead(const QString& path, qint64 bytes);
// For tests: told of every count, with the stored path of the file read. An empty function ends it.
void setReadProbeForTests(std::function<void(const QString& storedPath, qint64 bytes)> probe);

// How a whole-file replacement ended.
enum class Replacement {
    Written,        // the new contents are in place
    Unchanged,      // the file already held exactly these bytes and was left untouched
    RenameRefused,  // the new file could not be renamed over the old one, which stays as it was
};

// A file the writers below create is the user's alone (see PrivateModes.h); one they replace keeps its
// mode. Every writer below keeps what it writes inside the folder it names: a symbolic link standing at the
// file's own name is replaced by the file and never followed, so its target, wherever it lies, is neither
// created nor changed. Links among the folders of the path (a timing folder that leads to a network
// mount) are followed as usual.

// Puts the bytes in place of the file: when the file already holds exactly these bytes it is left
// untouched (a refresh that changes nothing writes nothing); otherwise they are written to a new file
// beside it, flushed to disk and renamed over it, so readers and other stations see the old contents or
// the new ones, never a gap or half of one. RenameRefused: the rename over the existing file failed (a
// network share, or a reader holding the file open, may refuse it); the file is as it was and nothing is
// left beside it. Throws FileError when the new file cannot be written.
Replacement replaceWholeFile(const QString& path, const QByteArray& bytes);
// replaceWholeFile; where the rename is refused, the file is overwritten in place instead.
void writeWholeFile(const QString& path, const QByteArray& bytes);
// Creates or truncates the file and writes the bytes into it, flushed to disk: the plain way, for a file
// that cannot be replaced by a rename.
void overwriteWholeFile(const QString& path, const QByteArray& bytes);
// Creates or truncates `to` and copies the bytes of `from` into it without flushing them to disk: for a
// short-lived local scratch copy. Throws FileError when the copy cannot be made whole; what was copied
// until then is removed first, so a full disk is not kept full by a useless part of a copy.
void copyToScratchFile(const QString& from, const QString& to);

// For tests: a rename over an existing file whose stored path `refuse` accepts fails, as a network share
// or a reader holding the file open can make it fail. An empty function ends it.
void setRenameRefusalForTests(std::function<bool(const QString& storedPath)> refuse);

// The steps by which the helpers above change the disk.
enum class FileStep {
    WriteNew,     // a new file beside the one it replaces is created and written
    Rename,       // the new file is renamed over the old one
    Delete,       // a file is deleted
    Overwrite,    // a file is truncated and written in place
    ScratchCopy,  // a scratch copy is truncated and written in place
};
// For tests: asked before every step that changes the disk, with the stored path of the file it is for.
// It may throw: a FileError makes the step fail, as a full disk or a share that went away would (a rename
// or a deletion that fails leaves the file as it was, as a share may); any other exception stops the program
// there, as a power cut would, with the disk as the steps before left it. An empty function ends it; the
// program never sets one.
void setFileStepProbeForTests(std::function<void(FileStep step, const QString& storedPath)> probe);

}  // namespace orvana
