#pragma once

#include <QStringList>

namespace orvana::editor {

// The repetition choice: "---" (a single run) and messages 2050 to 2062; the index is the code opak.
inline constexpr int kFirstRepetitionMessage = 2050;
// The duration items: messages 2069 to 2080 for the codes 0 to 11.
inline constexpr int kFirstDurationMessage = 2069;
inline const QString kNoRepetition = QStringLiteral("---");

QStringList repetitionItems(int language);

// The durations offered for a repetition: a run of consecutive codes, all longer than the repetition
// step. DelkaDokudPlus codes are left out before the first offered one, so the code of item k is
// k + DelkaDokudPlus. With TimXXL.dat every code is offered for every repetition.
struct OfferedDurations {
    int DelkaDokudPlus = 0;
    int count = 0;  // offered codes: DelkaDokudPlus .. DelkaDokudPlus + count - 1
};
OfferedDurations offeredDurations(int opak, bool timXXL);
QStringList durationItems(const OfferedDurations& offered, int language);

}  // namespace orvana::editor
