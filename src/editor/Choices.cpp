#include "editor/Choices.h"

#include "core/Codes.h"
#include "l10n/Messages.h"

namespace orvana::editor {

QStringList repetitionItems(int language) {
    QStringList items{kNoRepetition};
    for (int opak = 1; opak < kOpakCodes; ++opak)
        items.append(FATisk(kFirstRepetitionMessage + opak - 1, language));
    return items;
}

// Code k (0..8) is left out from repetition code k + 5 on; codes 3 and 4 are offered from repetition code
// 5 on, codes 5 to 11 from repetition code 7 on.
OfferedDurations offeredDurations(int opak, bool timXXL) {
    if (timXXL) return {0, kDelkaCodes};
    if (opak <= 0 || opak >= kOpakCodes) return {0, 0};
    OfferedDurations offered;
    bool started = false;
    for (int code = 0; code < kDelkaCodes; ++code) {
        const bool leftOut = code <= 8 && opak >= code + 5;
        const bool offeredHere = !leftOut && (code < 3 || (code < 5 && opak >= 5) || opak >= 7);
        if (leftOut && !started) ++offered.DelkaDokudPlus;
        if (offeredHere) {
            started = true;
            ++offered.count;
        }
    }
    return offered;
}

QStringList durationItems(const OfferedDurations& offered, int language) {
    QStringList items;
    for (int k = 0; k < offered.count; ++k)
        items.append(FATisk(kFirstDurationMessage + offered.DelkaDokudPlus + k, language));
    return items;
}

}  // namespace orvana::editor
