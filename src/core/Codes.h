#pragma once

#include <QString>

namespace orvana {

// Repetition codes `opak` 0..13 and duration codes `delka` 0..11, their texts and day values.
QString OpakStr(int Cis);
QString DelkaStr(int Cis);
// The repetition code whose text equals Str exactly; 0 when none does.
int OpakInt(const QString& Str);
// Step between two runs, in days (0 for a single run).
double FaOpakKrok(int opak);
// Span of a duration, in days; code 11 ("without end") shows as 88 but spans 31 days.
double FaDeadTime(int delka);
// Clock ticks of one second between periodic refreshes for a refresh code 0..5.
int pocmaximum(int vstup);

inline constexpr int kOpakCodes = 14;
inline constexpr int kDelkaCodes = 12;
inline constexpr int kDelkaWithoutEnd = 11;

// The text without its seconds (an AM/PM marker after them stays); a date without a time part gets
// " 0:00".
QString BezSec(const QString& Str);
QString ReverseStr(const QString& Str);

}  // namespace orvana
