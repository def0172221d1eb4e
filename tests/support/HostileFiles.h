#pragma once

// What a damaged share, another program or a hostile user can leave where the system expects one of its
// text files: a pipe, a device, a folder, a huge file, bytes that are no text. Each is made at a stored
// path below the temporary drive root.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <future>
#include <optional>

#include "core/DriveMap.h"
#include "core/Reading.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvana::test {

enum class Hostile {
    Fifo,      // a named pipe whose writer never writes: a read waits for ever (a hung share)
    Device,    // a link to /dev/zero: endless bytes
    Folder,    // a folder of the file's name
    Huge,      // a sparse file of 2 GB
    LongLine,  // 8 MB of text without a line end
    Binary,    // a record: NUL bytes among others
};

inline const char* hostileName(Hostile kind) {
    switch (kind) {
        case Hostile::Fifo:
            return "pipe";
        case Hostile::Device:
            return "device";
        case Hostile::Folder:
            return "folder";
        case Hostile::Huge:
            return "huge";
        case Hostile::LongLine:
            return "long line";
        case Hostile::Binary:
            return "binary";
    }
    return "?";
}

// The refusal each kind meets.
inline ReadRefusal expectedRefusal(Hostile kind) {
    switch (kind) {
        case Hostile::Fifo:
        case Hostile::Device:
        case Hostile::Folder:
            return ReadRefusal::NotPlainFile;
        case Hostile::Huge:
        case Hostile::LongLine:
            return ReadRefusal::TooLarge;
        case Hostile::Binary:
            return ReadRefusal::NotText;
    }
    return ReadRefusal::NotText;
}

inline constexpr Hostile kAllHostile[] = {Hostile::Fifo, Hostile::Device,   Hostile::Folder,
                                          Hostile::Huge, Hostile::LongLine, Hostile::Binary};

// Puts the hostile thing at the stored path for the object's life. The pipe's other end is held open
// here, so a reader that opens it gets no end of file and would wait for ever; release() lets such a
// reader go.
class HostileFile {
public:
    HostileFile(const QString& storedPath, Hostile kind) {
        DriveMap::ensureDrive(storedPath);
        const QString native = DriveMap::toNative(storedPath);
        QDir().mkpath(QFileInfo(native).absolutePath());
        if (QFileInfo(native).isDir() && !QFileInfo(native).isSymLink())
            QDir(native).removeRecursively();
        else
            QFile::remove(native);
        const QByteArray name = QFile::encodeName(native);
        switch (kind) {
            case Hostile::Fifo:
                EXPECT_EQ(::mkfifo(name.constData(), 0600), 0);
                writer_ = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
                EXPECT_GE(writer_, 0);
                break;
            case Hostile::Device:
                EXPECT_EQ(::symlink("/dev/zero", name.constData()), 0);
                break;
            case Hostile::Folder:
                EXPECT_TRUE(QDir().mkpath(native));
                break;
            case Hostile::Huge: {
                QFile file(native);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                EXPECT_TRUE(file.resize(qint64(2) << 30));  // sparse: no disk space taken
                break;
            }
            case Hostile::LongLine:
                write(native, QByteArray(8 << 20, 'x'));
                break;
            case Hostile::Binary:
                write(native, QByteArray("\x01\x00\x00\x00\xFF\xFE\x00\x7F binary\r\n\x00\x00", 20));
                break;
        }
    }
    ~HostileFile() { release(); }
    HostileFile(const HostileFile&) = delete;
    HostileFile& operator=(const HostileFile&) = delete;

    void release() {
        if (writer_ >= 0) ::close(writer_);
        writer_ = -1;
    }

private:
    static void write(const QString& native, const QByteArray& bytes) {
        QFile file(native);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    int writer_ = -1;
};

// The largest the program has been so far, in kilobytes.
inline long peakMemoryKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs `read` on a thread of its own. A read stuck on the pipe is let go by releasing the pipe's other
// end, and counts as a hang: the guard only keeps a broken reader from stalling the whole suite.
// Returns false for a hang.
inline bool finishesWithoutWaiting(HostileFile& file, const std::function<void()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(60)) == std::future_status::ready) {
        done.get();
        return true;
    }
    file.release();
    done.wait();
    return false;
}

// Expects `read` to be refused for the hostile kind (as `expected`, by default the kind's own refusal), at
// once and without taking memory.
inline void expectRefused(HostileFile& file, Hostile kind, const std::function<void()>& read,
                          std::optional<ReadRefusal> expected = std::nullopt) {
    SCOPED_TRACE(hostileName(kind));
    const long before = peakMemoryKb();
    std::optional<ReadRefusal> why;
    const bool finished = finishesWithoutWaiting(file, [&] {
        try {
            read();
        } catch (const ReadRefused& refused) {
            why = refused.why();
        }
    });
    EXPECT_TRUE(finished) << "the read waited on the pipe";
    ASSERT_TRUE(why.has_value()) << "the file was read";
    EXPECT_EQ(*why, expected.value_or(expectedRefusal(kind)));
    // Reading any of them whole would take hundreds of megabytes.
    EXPECT_LT(peakMemoryKb() - before, 64 * 1024);
}

}  // namespace orvana::test
