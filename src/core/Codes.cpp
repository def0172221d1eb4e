#include "core/Codes.h"

#include <array>

namespace orvana {

namespace {

const std::array<const char*, kOpakCodes> kOpakTexts = {"0", "0/1", "0/2", "0/3", "0/4", "0/6", "0/12",
                                                        "1", "2",   "3",   "7",   "14",  "21",  "28"};
// Nominal steps in hours; days are hours / 24.
constexpr std::array<int, kOpakCodes> kOpakHours = {0, 1, 2, 3, 4, 6, 12, 24, 48, 72, 168, 336, 504, 672};

const std::array<const char*, kDelkaCodes> kDelkaTexts = {"0/5", "0/12", "1",  "2",  "3",  "7",
                                                          "14",  "21",   "28", "42", "56", "88"};
constexpr std::array<int, kDelkaCodes> kDelkaHours = {5, 12, 24, 48, 72, 168, 336, 504, 672, 1008, 1344, 744};

constexpr std::array<int, 6> kRefreshTicks = {86400, 43200, 24600, 3600, 600, 60};

}  // namespace

QString OpakStr(int Cis) {
    if (Cis < 0 || Cis >= kOpakCodes) return QStringLiteral("0");
    return QString::fromLatin1(kOpakTexts[Cis]);
}

QString DelkaStr(int Cis) {
    if (Cis < 0 || Cis >= kDelkaCodes) return QStringLiteral("0");
    return QString::fromLatin1(kDelkaTexts[Cis]);
}

int OpakInt(const QString& Str) {
    for (int i = 0; i < kOpakCodes; ++i)
        if (Str == QLatin1String(kOpakTexts[i])) return i;
    return 0;
}

// Codes outside the tables come from no caller; they give no step and no span.
double FaOpakKrok(int opak) {
    if (opak < 0 || opak >= kOpakCodes) return 0.0;
    return kOpakHours[opak] / 24.0;
}

double FaDeadTime(int delka) {
    if (delka < 0 || delka >= kDelkaCodes) return 0.0;
    return kDelkaHours[delka] / 24.0;
}

int pocmaximum(int vstup) {
    if (vstup < 0 || vstup >= static_cast<int>(kRefreshTicks.size())) return kRefreshTicks[0];
    return kRefreshTicks[vstup];
}

QString BezSec(const QString& Str) {
    const qsizetype colon = Str.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        // The date alone stands for midnight.
        if (Str.size() > 5 && Str.size() < 13) return Str + QStringLiteral(" 0:00");
        return Str;
    }
    // The seconds are the digits after the last colon; what follows them, the AM/PM marker of a 12-hour
    // clock, stays: without it 9:30 in the evening would read as 9:30 in the morning.
    qsizetype end = colon + 1;
    while (end < Str.size() && Str[end].isDigit()) ++end;
    if (end == colon + 1) return Str.left(colon);
    return Str.left(colon) + Str.mid(end);
}

QString ReverseStr(const QString& Str) {
    QString result(Str.size(), QChar());
    for (qsizetype k = 0; k < Str.size(); ++k) result[k] = Str[Str.size() - 1 - k];
    return result;
}

}  // namespace orvana
