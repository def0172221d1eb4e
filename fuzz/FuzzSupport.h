#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// What every fuzz target shares: a drive root of its own in memory, a reader of the fuzzer's bytes and
// the check of a promise.
namespace orvana::fuzz {

// Points every drive path at a fresh folder, in memory (/dev/shm) where the machine has it, for the
// target's whole run; the drive C and the private, data and shared timing folders are made.
void useDriveRootInMemory();

// Empties a folder of the drive (a stored path) and makes it anew.
void emptyFolder(const QString& storedFolder);

// A broken promise: the text goes to stderr and the target aborts, which the fuzzer reports as a finding
// with the input that made it.
[[noreturn]] void broken(const char* promise, const QString& detail = {});
inline void promise(bool kept, const char* what, const QString& detail = {}) {
    if (!kept) broken(what, detail);
}

// The fuzzer's bytes, taken from the front: whatever is missing reads as zero.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    template <typename T>
    T value() {
        T v{};
        const std::size_t n = std::min(sizeof v, size_ - pos_);
        std::memcpy(&v, data_ + pos_, n);
        pos_ += n;
        return v;
    }
    QByteArray bytes(std::size_t n) {
        n = std::min(n, size_ - pos_);
        QByteArray b(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return b;
    }
    QByteArray rest() { return bytes(size_ - pos_); }
    bool empty() const { return pos_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One patch of the fuzzer's bytes laid over a schedule file of `entry`-byte entries: into one of the first
// three entries, the header entry (`headerSlot`, counted from 1), the last one (`lastSlot`), or anywhere;
// what would reach past the end is cut. (No parameter may be called "slots": Qt defines that word away,
// and "slots - 1" became "-1", a patch before the file.)
inline void patchScheduleFile(Input& in, QByteArray& file, qsizetype entry, qsizetype headerSlot,
                              qsizetype lastSlot) {
    const std::uint8_t where = in.byte();
    const std::uint16_t offset = in.value<std::uint16_t>();
    const QByteArray patch = in.bytes(in.byte());
    qsizetype at = 0;
    switch (where % 6) {
        case 0:
        case 1:
        case 2:
            at = (where % 6) * entry + offset % entry;
            break;
        case 3:
            at = (headerSlot - 1) * entry + offset % entry;
            break;
        case 4:
            at = (lastSlot - 1) * entry + offset % entry;
            break;
        default:
            at = (static_cast<qsizetype>(offset) * 161) % file.size();
            break;
    }
    // Whatever the caller passes, a patch lands inside the file.
    if (file.isEmpty()) return;
    at = std::clamp<qsizetype>(at, 0, file.size() - 1);
    const qsizetype n = std::min(patch.size(), file.size() - at);
    std::memcpy(file.data() + at, patch.constData(), static_cast<size_t>(n));
}

}  // namespace orvana::fuzz
