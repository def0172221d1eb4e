#pragma once

#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <functional>

#include "core/Files.h"

namespace orvana::test {

// Which file on disk a name stands for, and when it was last written: an untouched file keeps both.
struct FileStamp {
    ino_t inode = 0;
    long long modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stampOf(const QString& native) {
    struct stat st {};
    if (::lstat(QFile::encodeName(native).constData(), &st) != 0) return {};
    return {st.st_ino, static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// Refuses renames over the files `refuse` names, as a share or a reader holding a file may, until the
// test ends however it ends.
struct RenameRefusal {
    explicit RenameRefusal(std::function<bool(const QString&)> refuse) {
        setRenameRefusalForTests(std::move(refuse));
    }
    ~RenameRefusal() { setRenameRefusalForTests({}); }
    RenameRefusal(const RenameRefusal&) = delete;
    RenameRefusal& operator=(const RenameRefusal&) = delete;
};

}  // namespace orvana::test
