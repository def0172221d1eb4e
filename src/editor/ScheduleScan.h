#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <memory>

#include "core/ScheduleTable.h"

namespace orvana::editor {

// A schedule file read piece by piece through a small buffer rather than into a whole table: the day
// overview needs only the runs of one day out of a full station schedule, and the timing list only to
// know whether the merged file still holds what it shows. The file is checked as every reader checks it:
// one shorter than a table, or with a count outside 0..30000, throws FileError naming it.
class ScheduleScan {
public:
    explicit ScheduleScan(const QString& path);

    int count() const { return count_; }
    // Entries count..1, the last first.
    void forEachFromLast(const std::function<void(const KlientTiming&)>& visit);
    // The file holds the table's count and entries 1..count, byte for byte.
    bool holds(const ScheduleTable& table);

private:
    void readSlots(int first, int n);

    QString path_;
    QFile file_;
    int count_ = 0;
    std::unique_ptr<KlientTiming[]> piece_;
};

}  // namespace orvana::editor
