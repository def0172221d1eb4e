/*
 * Builds damage-report texts: slot lists capped at ten numbers, with the kept-copy line added only
 * when a copy exists.
 */
#include "schedule/DamageReports.h"

#include <QStringList>

namespace orvana::damage {

namespace {
constexpr int kListedSlots = 10;
}

QString slotList(const QList<int>& slotNumbers) {
    QStringList listed;
    for (qsizetype i = 0; i < slotNumbers.size() && i < kListedSlots; ++i)
        listed.append(QString::number(slotNumbers[i]));
    QString text = listed.join(QStringLiteral(", "));
    // With twelve slots, the first ten are listed, then " … (12)" with the full count; an empty
    // list gives empty text.
    if (slotNumbers.size() > kListedSlots) text += QStringLiteral(" … (%1)").arg(slotNumbers.size());
    return text;
}

QString unusableEntriesText(const QString& path, const QList<int>& slotNumbers, const QString& keptAs,
                            int language) {
    QString text = message(kUnusableEntries, language, path, slotList(slotNumbers));
    // An empty keptAs means no copy was made, so no kept-as line follows.
    if (!keptAs.isEmpty()) text += QLatin1Char('\n') + keptAsText(keptAs, language);
    return text;
}

QString keptAsText(const QString& keptAs, int language) { return message(kKeptAs, language, keptAs); }

}  // namespace orvana::damage
