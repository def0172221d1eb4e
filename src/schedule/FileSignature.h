#pragma once

#include <QString>
#include <cstdint>

namespace orvana {

// What the file system tells of a file without reading it: which file stands at the name (device and
// file number, so a file replaced by a rename is another file), its size, when its contents and its
// entry last changed, and its permissions. A file rewritten in place gets a new time; one made
// unreadable gets a new entry time and permissions.
struct FileSignature {
    bool plainFile = false;  // a file (a link at its name followed) that could be looked at
    std::uint64_t device = 0;
    std::uint64_t identity = 0;
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uint32_t permissions = 0;
    // When the signature was taken, by the computer's own clock (not the program's settable clock,
    // since it is compared with the file system's times).
    std::int64_t takenNs = 0;

    // The same file, untouched: everything but the moment the signature was taken.
    bool sameFileAs(const FileSignature& other) const;
    // The signature can vouch for the file's contents. Where the file system keeps coarse times (whole
    // seconds or two), a file written within kCoarseDoubtSeconds of the moment the signature was taken
    // may be written again within the same tick, unseen: such a signature vouches for nothing, and the
    // file is read again. A time from the future is doubted too.
    bool vouches() const;

    static constexpr int kCoarseDoubtSeconds = 3;
};

// The signature of the file at a stored path; `plainFile` is false when there is no file there (or a
// folder, or nothing that could be looked at).
FileSignature fileSignature(const QString& path);

}  // namespace orvana
