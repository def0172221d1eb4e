/*
 * Reads a file's metadata, without touching its contents, and judges whether two readings show the
 * same untouched file. fileSignature records the moment it is taken before it looks, then fills
 * the fields from Windows handle information or from stat. If the file cannot be looked at, or is
 * not a regular file, it returns the defaults with plainFile false. sameFileAs compares every
 * field except takenNs, and vouches weighs modifiedNs against takenNs.
 */
#include "schedule/FileSignature.h"

#include <QFile>
#include <chrono>

#include "core/DriveMap.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace orvana {

namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

#ifdef Q_OS_WIN
// FILETIME counts 100 ns ticks from 1601; the difference to 1970 in ticks.
constexpr std::int64_t kEpochTicks = 116444736000000000LL;

std::int64_t fileTimeNs(const FILETIME& time) {
    const std::int64_t ticks = (static_cast<std::int64_t>(time.dwHighDateTime) << 32) |
                               static_cast<std::int64_t>(time.dwLowDateTime);
    // The 64-bit tick count is shifted to 1970, then each 100 ns tick becomes nanoseconds: exactly
    // kEpochTicks ticks gives 0.
    return (ticks - kEpochTicks) * 100;
}
#endif

}  // namespace

bool FileSignature::sameFileAs(const FileSignature& other) const {
    return plainFile == other.plainFile && device == other.device && identity == other.identity &&
           size == other.size && modifiedNs == other.modifiedNs && changedNs == other.changedNs &&
           permissions == other.permissions;
}

bool FileSignature::vouches() const {
    if (!plainFile) return false;
    // A time with a part below the second comes from a file system that keeps fine times.
    if (modifiedNs % kNsPerSecond != 0) return true;
    // A whole-second time must lie at least kCoarseDoubtSeconds before the taking. Taken at 100 s,
    // a file modified at 98 s fails (98 > 97), one at 96 s vouches, and a time after the taking
    // always fails.
    return modifiedNs <= takenNs - kCoarseDoubtSeconds * kNsPerSecond;
}

FileSignature fileSignature(const QString& path) {
    FileSignature signature;
    signature.takenNs = nowNs();
    const QString native = DriveMap::toNative(path);
#ifdef Q_OS_WIN
    // Opened for attributes only, sharing read, write and delete, so others using the file are not
    // blocked.
    const HANDLE file = CreateFileW(reinterpret_cast<LPCWSTR>(native.utf16()), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return signature;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    const bool known = GetFileInformationByHandle(file, &info) &&
                       GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    // Closed before the checks, so the early return below leaves no handle open.
    CloseHandle(file);
    if (!known || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return signature;
    signature.plainFile = true;
    signature.device = info.dwVolumeSerialNumber;
    signature.identity = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    signature.size = (static_cast<std::int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    signature.modifiedNs = fileTimeNs(info.ftLastWriteTime);
    // ChangeTime is already a 64-bit tick count and is converted the same way as fileTimeNs.
    signature.changedNs = (basic.ChangeTime.QuadPart - kEpochTicks) * 100;
    signature.permissions = info.dwFileAttributes;
#else
    struct stat st {};
    // stat follows a link at the name, and S_ISREG turns away folders and other non-regular
    // entries.
    if (::stat(QFile::encodeName(native).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return signature;
    signature.plainFile = true;
    signature.device = static_cast<std::uint64_t>(st.st_dev);
    signature.identity = static_cast<std::uint64_t>(st.st_ino);
    signature.size = static_cast<std::int64_t>(st.st_size);
#ifdef Q_OS_MACOS
    signature.modifiedNs = st.st_mtimespec.tv_sec * kNsPerSecond + st.st_mtimespec.tv_nsec;
    signature.changedNs = st.st_ctimespec.tv_sec * kNsPerSecond + st.st_ctimespec.tv_nsec;
#else
    // The cast comes before the multiply so that a narrow seconds field cannot overflow.
    signature.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNsPerSecond + st.st_mtim.tv_nsec;
    signature.changedNs = static_cast<std::int64_t>(st.st_ctim.tv_sec) * kNsPerSecond + st.st_ctim.tv_nsec;
#endif
    signature.permissions = static_cast<std::uint32_t>(st.st_mode);
#endif
    return signature;
}

}  // namespace orvana
