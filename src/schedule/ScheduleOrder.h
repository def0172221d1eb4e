#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ScheduleTable.h"

namespace orvana {

// Orders slots 1..c by POZDAT, latest first. Equal times keep their order (the result is the one the
// exchange sort of the older versions gave), and cleared slots, whose POZDAT is 0, follow every real
// entry. A stable sort of (time, slot) keys, then one move of the entries: O(c log c).
void sortLatestFirst(ScheduleTable& table, int c);
// Slots 1..c stand as sortLatestFirst would leave them: sorting them would move nothing.
bool inLatestFirstOrder(const ScheduleTable& table, int c);

// Two timings are the same timing when the surname, first name and date of birth are the same bytes
// (length included, so case and trailing blanks count) and the start, repetition and duration are equal.
// Phone, e-mail, note and the client file fields do not count.
bool sameTiming(const KlientTiming& a, const KlientTiming& b);

// A hash of exactly the fields sameTiming compares.
std::uint64_t timingHash(const KlientTiming& timing);

// The timings of a merged table that an incoming station file is checked against, found by hash
// rather than by comparing every pair: an open-addressing table of slot numbers.
class TimingIndex {
public:
    explicit TimingIndex(const ScheduleTable& table) : table_(table) {}
    // Slot `slot` of the table joins the index; its entry must not change while indexed.
    void add(int slot);
    bool contains(const KlientTiming& timing) const;
    void clear();
    // Room for n slots without growing.
    void reserve(int n);

private:
    void grow(std::size_t capacity);
    void place(std::uint64_t hash, int slot);

    const ScheduleTable& table_;
    std::vector<std::uint64_t> hashes_;
    std::vector<int> slots_;  // 0: free
    std::size_t size_ = 0;
};

}  // namespace orvana
