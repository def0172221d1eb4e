/*
 * Orders, compares and indexes schedule entries. sortLatestFirst stable-sorts (time, slot) keys
 * and moves the entries once; inLatestFirstOrder checks the same order without moving anything.
 * timingHash mixes exactly the fields sameTiming compares, and TimingIndex relies on that pairing:
 * it keeps the slot numbers of a referenced table in a power-of-two, linear-probing table that is
 * at most half full.
 */
#include "schedule/ScheduleOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace orvana {

namespace {

// A time that is not a number sorts last instead of breaking the order.
double sortKey(double pozdat) {
    return std::isnan(pozdat) ? -std::numeric_limits<double>::infinity() : pozdat;
}

constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ULL;
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// One mixing step: the word is folded in, multiplied, and its high bits are shifted down.
std::uint64_t mixWord(std::uint64_t h, std::uint64_t word) {
    h ^= word;
    h *= kMultiplier;
    return h ^ (h >> 29);
}

// Eight bytes at a time; the length goes in with the last word, so "ab" and "ab\0" differ.
std::uint64_t mixBytes(std::uint64_t h, const char* data, std::size_t size) {
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = mixWord(h, word);
    }
    std::uint64_t last = 0;
    // The tail holds 0 to 7 bytes. With size 10 the loop takes bytes 0..7 and this copies bytes 8
    // and 9, while 10 goes into the top byte.
    std::memcpy(&last, data + i, size - i);
    return mixWord(h, last ^ (static_cast<std::uint64_t>(size) << 56));
}

template <int Capacity>
std::uint64_t mixText(std::uint64_t h, const ShortString<Capacity>& s) {
    return mixBytes(h, s.bytes, static_cast<std::size_t>(s.size()));
}

// Spreads every bit over the low bits the index uses.
std::uint64_t finish(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 33);
}

}  // namespace

void sortLatestFirst(ScheduleTable& table, int c) {
    c = std::min(c, ScheduleTable::kSlots);
    if (c < 2) return;

    std::vector<std::pair<double, int>> keys(static_cast<std::size_t>(c));
    for (int i = 1; i <= c; ++i) keys[static_cast<std::size_t>(i - 1)] = {sortKey(table[i].POZDAT), i};
    const auto later = [](const std::pair<double, int>& a, const std::pair<double, int>& b) {
        return a.first > b.first;
    };
    // Most tables arrive in order already (the merged file after the previous refresh).
    if (std::is_sorted(keys.begin(), keys.end(), later)) return;
    // Ties keep rising slot numbers, so equal times stay in their order.
    std::stable_sort(keys.begin(), keys.end(), later);

    // A separate buffer is needed because entries are read from their old slots in key order, and
    // writing in place would overwrite entries not yet moved.
    std::unique_ptr<KlientTiming[]> moved(new KlientTiming[static_cast<std::size_t>(c)]);
    for (int i = 0; i < c; ++i)
        moved[static_cast<std::size_t>(i)] = table[keys[static_cast<std::size_t>(i)].second];
    std::memcpy(&table[1], moved.get(), sizeof(KlientTiming) * static_cast<std::size_t>(c));
}

bool inLatestFirstOrder(const ScheduleTable& table, int c) {
    c = std::min(c, ScheduleTable::kSlots);
    for (int i = 1; i < c; ++i)
        if (sortKey(table[i + 1].POZDAT) > sortKey(table[i].POZDAT)) return false;
    return true;
}

bool sameTiming(const KlientTiming& a, const KlientTiming& b) {
    // The surname differs for most pairs, so it is compared first.
    return a.pp.sameAs(b.pp) && a.jj.sameAs(b.jj) && a.dnr.sameAs(b.dnr) && a.POZDAT == b.POZDAT &&
           a.opak == b.opak && a.delka == b.delka;
}

std::uint64_t timingHash(const KlientTiming& timing) {
    std::uint64_t h = kSeed;
    h = mixText(h, timing.pp);
    h = mixText(h, timing.jj);
    h = mixText(h, timing.dnr);
    // -0 equals +0, so both hash alike.
    const double pozdat = timing.POZDAT == 0 ? 0.0 : timing.POZDAT;
    h = mixWord(h, std::bit_cast<std::uint64_t>(pozdat));
    // Repetition fills the high 32 bits and duration the low 32, so both enter as one word.
    h = mixWord(h, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(timing.opak)) << 32) |
                       static_cast<std::uint32_t>(timing.delka));
    return finish(h);
}

void TimingIndex::reserve(int n) {
    // Capacity doubles from 16 until it reaches twice n: for n = 20, 16 and 32 are too small and
    // 64 is taken.
    std::size_t capacity = 16;
    while (capacity < 2 * static_cast<std::size_t>(std::max(n, 0))) capacity *= 2;
    if (capacity > slots_.size()) grow(capacity);
}

void TimingIndex::clear() {
    // Only the slots are zeroed: a zero slot marks a free place, so stale hashes are never read.
    std::fill(slots_.begin(), slots_.end(), 0);
    size_ = 0;
}

void TimingIndex::grow(std::size_t capacity) {
    // Rehashing reuses the stored hashes instead of hashing the entries again, and place rebuilds
    // size_.
    std::vector<std::uint64_t> oldHashes = std::move(hashes_);
    std::vector<int> oldSlots = std::move(slots_);
    hashes_.assign(capacity, 0);
    slots_.assign(capacity, 0);
    size_ = 0;
    for (std::size_t i = 0; i < oldSlots.size(); ++i)
        if (oldSlots[i] != 0) place(oldHashes[i], oldSlots[i]);
}

void TimingIndex::place(std::uint64_t hash, int slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i] != 0) i = (i + 1) & mask;
    hashes_[i] = hash;
    slots_[i] = slot;
    ++size_;
}

void TimingIndex::add(int slot) {
    // At most half full, so every search ends at a free place soon.
    if (2 * (size_ + 1) > slots_.size()) grow(std::max<std::size_t>(16, 2 * slots_.size()));
    place(timingHash(table_[slot]), slot);
}

bool TimingIndex::contains(const KlientTiming& timing) const {
    // An index that was never added to or reserved has no places to probe.
    if (slots_.empty()) return false;
    const std::uint64_t hash = timingHash(timing);
    const std::size_t mask = slots_.size() - 1;
    // Probing stops at the first free place, and the stored hash screens out most entries before
    // sameTiming runs.
    for (std::size_t i = hash & mask; slots_[i] != 0; i = (i + 1) & mask)
        if (hashes_[i] == hash && sameTiming(table_[slots_[i]], timing)) return true;
    return false;
}

}  // namespace orvana
