#pragma once

#include <QString>
#include <QStringList>

#include "core/Reading.h"

namespace orvana {

// A text file held as lines, as every log and protocol writer reads and writes it: read whole,
// changed in memory, written back whole with CR LF line ends. A file without a byte-order mark is
// Windows-1250; one that starts with a mark is written back in the encoding it was read in.
class Memo {
public:
    enum class Encoding { Ansi, Utf8, Utf16LE, Utf16BE };

    void clear() {
        lines_.clear();
        oddByte_.clear();
    }
    // Replaces the lines by the file's; throws FileError when it cannot be read, and ReadRefused for a
    // file larger than `limit` bytes, no plain file, or one holding no text. A refused file leaves the
    // memo as it was.
    void load(const QString& storedPath, qint64 limit = readLimits::kLog);
    // Loads the file when it exists; otherwise the memo starts empty, in the system's code page.
    void loadIfExists(const QString& storedPath, qint64 limit = readLimits::kLog);
    // Replaces the file atomically.
    void save(const QString& storedPath) const;
    void add(const QString& line) { lines_.append(line); }

    const QStringList& lines() const { return lines_; }
    QStringList& lines() { return lines_; }
    Encoding encoding() const { return encoding_; }
    void setEncoding(Encoding e) { encoding_ = e; }

    static QStringList splitLines(const QString& text);

private:
    QStringList lines_;
    Encoding encoding_ = Encoding::Ansi;
    // A UTF-16 file whose byte count is odd ends in half a character, which no line can hold: it is
    // kept as it was read and written back at the end, so that saving never shortens what was there.
    QByteArray oddByte_;
};

}  // namespace orvana
