/*
 * Owns the table's slots in one heap block. A copy takes every slot's bytes into its own block,
 * while the defaulted moves hand the block over and leave the source without one.
 */
#include "core/ScheduleTable.h"

#include <cstring>

namespace orvana {

ScheduleTable::ScheduleTable() : slots_(new KlientTiming[kAllSlots]) { zero(); }

ScheduleTable::ScheduleTable(const ScheduleTable& other) : slots_(new KlientTiming[kAllSlots]) {
    std::memcpy(slots_.get(), other.slots_.get(), sizeof(KlientTiming) * kAllSlots);
}

ScheduleTable& ScheduleTable::operator=(const ScheduleTable& other) {
    if (this != &other) {
        // A moved-from table has no block, so assignment gives it one before copying.
        if (!slots_) slots_.reset(new KlientTiming[kAllSlots]);
        std::memcpy(slots_.get(), other.slots_.get(), sizeof(KlientTiming) * kAllSlots);
    }
    return *this;
}

void ScheduleTable::clear() {
    for (int i = 0; i < kAllSlots; ++i) slots_[i].clear();
}

void ScheduleTable::zero() { std::memset(slots_.get(), 0, sizeof(KlientTiming) * kAllSlots); }

}  // namespace orvana
