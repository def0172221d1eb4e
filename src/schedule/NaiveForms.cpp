/*
 * Reference forms of the ordering and duplicate test: an exchange sort of slots latest first, and
 * a pair-by-pair scan of the leading slots.
 */
#include "schedule/NaiveForms.h"

#include <algorithm>
#include <utility>

#include "schedule/ScheduleOrder.h"

namespace orvana {

void exchangeSortLatestFirst(ScheduleTable& table, int c) {
    c = std::min(c, ScheduleTable::kSlots);
    for (int pass = 1; pass < c; ++pass)
        for (int j = 1; j <= c - pass; ++j)
            if (table[j].POZDAT < table[j + 1].POZDAT) std::swap(table[j], table[j + 1]);
}

bool duplicateAmongFirst(const ScheduleTable& table, int a, const KlientTiming& timing) {
    for (int i = 1; i <= a; ++i)
        if (sameTiming(table[i], timing)) return true;
    return false;
}

}  // namespace orvana
