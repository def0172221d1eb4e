#pragma once

#include "core/ScheduleTable.h"

namespace orvana {

// The plain forms of the chain's sort and duplicate test, as the older versions computed them. The chain
// does not use them: the tests check the fast forms against them and the benchmarks measure both.

// Stable exchange sort of slots 1..c, latest POZDAT first: neighbours swap while the later one is later.
void exchangeSortLatestFirst(ScheduleTable& table, int c);

// Whether one of slots 1..a equals `timing` (the same timing as sameTiming decides), pair by pair.
bool duplicateAmongFirst(const ScheduleTable& table, int a, const KlientTiming& timing);

}  // namespace orvana
