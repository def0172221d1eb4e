#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include "l10n/Messages.h"

namespace orvana::damage {

// The catalogue messages that report damaged input. Each names the file (its stored path) and, where it
// applies, the slots left out or the copy the file as it was is kept in.
inline constexpr int kUnusableEntries = 9120;         // %1 file, %2 slots
inline constexpr int kKeptAs = 9121;                  // %1 the kept copy
inline constexpr int kDamagedPeerFile = 9122;         // %1 file
inline constexpr int kDamagedStationSchedule = 9123;  // %1 file
inline constexpr int kDamagedSetting = 9124;          // %1 file, %2 the value used instead
inline constexpr int kDamagedOlderFormat = 9125;      // %1 file, %2 the kept copy
inline constexpr int kReplacedByConversion = 9126;    // %1 older-format file, %2 replaced file, %3 kept copy
inline constexpr int kConversionNotReadBack = 9127;   // %1 converted file, %2 older-format file

// Message `number` with its places filled in; a language without the text gives "?????????" as it is.
template <typename... Args>
QString message(int number, int language, const Args&... args) {
    const QString text = FATisk(number, language);
    if (!text.contains(QLatin1Char('%'))) return text;
    return text.arg(args...);
}

// The slots as a message lists them: "3, 7, 12"; past ten slots the count of all follows:
// "1, 2, ..., 10 … (250)".
QString slotList(const QList<int>& slotNumbers);

// "The file ... holds unusable timings (slot ...)" and, when `keptAs` is not empty, where the file as
// it was is kept.
QString unusableEntriesText(const QString& path, const QList<int>& slotNumbers, const QString& keptAs,
                            int language);
QString keptAsText(const QString& keptAs, int language);

// A damaged file is reported once while the program runs, not at every refresh that meets it again:
// the key says what was seen (the file and what is wrong with it).
class ReportedOnce {
public:
    // True the first time a key is seen.
    bool first(const QString& key) {
        if (seen_.contains(key)) return false;
        seen_.insert(key);
        return true;
    }

private:
    QSet<QString> seen_;
};

}  // namespace orvana::damage
