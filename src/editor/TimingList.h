#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/DayTime.h"
#include "core/ScheduleTable.h"

namespace orvana::editor {

// SeradABC's order of entries 1..count: descending by surname, the stored bytes compared as unsigned
// values, a text that is a prefix of another the smaller; equal surnames keep their order (a stable
// sort). Returns the slots in their sorted order: element k is the slot that sorting puts in slot k + 1.
std::vector<int> surnameOrder(const ScheduleTable& table);

// SeradABC: sorts entries 1..count of the table into that order; the count and the slots after it stay.
void SeradABC(ScheduleTable& table);

// Entries 1..count of two tables are the same bytes.
bool sameEntries(const ScheduleTable& a, const ScheduleTable& b);

// The lines of the timing list: for a table and its surname order, line i shows sorted entry count - i,
// so the surnames run in ascending order. A line is the surname, the first name, the date of birth, the
// date-time (short date, then the long time unless it is exactly midnight, without seconds), the
// repetition text and the duration text, joined by five blanks.
//
// The texts of dates, times and codes are made once and kept, and the names decoded through a table.
class TimingListText {
public:
    explicit TimingListText(DateTimeFormat format);
    QStringList lines(const ScheduleTable& table, const std::vector<int>& order);
    QString line(const KlientTiming& entry);

private:
    const QString& dateTimeText(double pozdat);
    QChar* putBytes(QChar* out, const char* bytes, int size) const;

    DateTimeFormat format_;
    const std::array<QChar, 256>& decode_;
    QHash<qint64, QString> dateTimes_;
    QStringList opakTexts_;
    QStringList delkaTexts_;
};

}  // namespace orvana::editor
