/*
 * Reads a schedule file through a buffer of 2048 entries instead of loading a whole table. The
 * constructor opens the file, rejects one shorter than a table and reads the count from the header
 * slot. forEachFromLast and holds then seek to runs of slots and read each run into the start of
 * that same buffer, so every read overwrites the piece before it.
 */
#include "editor/ScheduleScan.h"

#include <algorithm>
#include <cstring>

#include "core/FileError.h"
#include "core/Reading.h"

namespace orvana::editor {

namespace {

// 2048 entries (704 KB): a piece stays in the processor's cache while it is looked at.
constexpr int kPieceSlots = 2048;

}  // namespace

ScheduleScan::ScheduleScan(const QString& path) : path_(path), piece_(new KlientTiming[kPieceSlots]) {
    openPlainFile(file_, path);
    if (file_.size() < ScheduleTable::kFileSize)
        throw FileError(path, QStringLiteral("damaged schedule file: %1 bytes instead of %2")
                                  .arg(file_.size())
                                  .arg(ScheduleTable::kFileSize));
    readSlots(ScheduleTable::kHeaderSlot, 1);
    // The header slot's pom field carries the entry count; it is checked before any loop uses it
    // as a bound.
    count_ = piece_[0].pom;
    if (count_ < 0 || count_ > ScheduleTable::kSlots)
        throw FileError(path,
                        QStringLiteral("damaged schedule file: count %1 lies outside 0..30000").arg(count_));
}

// Slots first..first+n-1 into the start of the piece.
void ScheduleScan::readSlots(int first, int n) {
    // Slots count from 1: slot 1 starts at byte 0, so slot `first` starts (first - 1) entry sizes
    // in.
    const qint64 offset = static_cast<qint64>(first - 1) * static_cast<qint64>(sizeof(KlientTiming));
    const qint64 size = static_cast<qint64>(n) * static_cast<qint64>(sizeof(KlientTiming));
    if (!file_.seek(offset)) throw FileError(path_, file_.errorString());
    const qint64 got = file_.read(reinterpret_cast<char*>(piece_.get()), size);
    if (got < 0) throw FileError(path_, file_.errorString());
    // A short read throws, so a caller never sees bytes left in the buffer by the previous piece.
    if (got != size)
        throw FileError(path_,
                        QStringLiteral("damaged schedule file: it ended at byte %1").arg(offset + got));
}

void ScheduleScan::forEachFromLast(const std::function<void(const KlientTiming&)>& visit) {
    // With count 5000 the pieces are slots 2953..5000, then 905..2952, then 1..904. Each piece is
    // visited from its last entry down.
    for (int end = count_; end >= 1; end -= kPieceSlots) {
        const int first = std::max(1, end - kPieceSlots + 1);
        const int n = end - first + 1;
        readSlots(first, n);
        for (int k = n - 1; k >= 0; --k) visit(piece_[k]);
    }
}

bool ScheduleScan::holds(const ScheduleTable& table) {
    // A differing count answers false without reading any entry. The first piece that differs ends
    // the comparison.
    if (table.count() != count_) return false;
    for (int first = 1; first <= count_; first += kPieceSlots) {
        const int n = std::min(kPieceSlots, count_ - first + 1);
        readSlots(first, n);
        if (std::memcmp(piece_.get(), &table[first], static_cast<size_t>(n) * sizeof(KlientTiming)) != 0)
            return false;
    }
    return true;
}

}  // namespace orvana::editor
