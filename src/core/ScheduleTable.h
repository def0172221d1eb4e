#pragma once

#include <memory>

#include "core/KlientTiming.h"

namespace orvana {

// A schedule: 30000 entry slots numbered 1..30000 and the header slot 30001, whose `pom` holds the count.
// Entries occupy slots 1..count; after sorting the latest run stands in slot 1 and the next one in slot
// count.
class ScheduleTable {
public:
    static constexpr int kSlots = 30000;
    static constexpr int kHeaderSlot = 30001;
    static constexpr int kAllSlots = 30001;
    static constexpr long long kFileSize =
        static_cast<long long>(kAllSlots) * sizeof(KlientTiming);  // 10,560,352

    ScheduleTable();  // cleared
    ScheduleTable(const ScheduleTable& other);
    ScheduleTable& operator=(const ScheduleTable& other);
    ScheduleTable(ScheduleTable&&) noexcept = default;
    ScheduleTable& operator=(ScheduleTable&&) noexcept = default;

    // Slot i, 1-based (1..30001).
    KlientTiming& operator[](int i) { return slots_[i - 1]; }
    const KlientTiming& operator[](int i) const { return slots_[i - 1]; }

    int count() const { return slots_[kHeaderSlot - 1].pom; }
    void setCount(int count) { slots_[kHeaderSlot - 1].pom = count; }

    // Every slot emptied: lengths and numbers zero, so the count is 0.
    void clear();
    // Every byte zero, as a freshly made table.
    void zero();

    KlientTiming* data() { return slots_.get(); }
    const KlientTiming* data() const { return slots_.get(); }

private:
    std::unique_ptr<KlientTiming[]> slots_;
};

static_assert(ScheduleTable::kFileSize == 10560352);

}  // namespace orvana
