#include "core/ScheduleFile.h"

#include <QFile>
#include <cstring>
#include <memory>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Reading.h"

namespace orvana {

namespace {

void readExactly(QFile& file, const QString& path, char* into, qint64 size, const char* what) {
    const qint64 got = file.read(into, size);
    if (got < 0) throw FileError(path, file.errorString());
    countBytesRead(path, got);
    if (got != size)
        throw FileError(
            path,
            QStringLiteral("damaged %1: %2 bytes instead of %3").arg(QLatin1String(what)).arg(got).arg(size));
}

void checkCount(const QString& path, int count) {
    if (count < 0 || count > ScheduleTable::kSlots)
        throw FileError(path,
                        QStringLiteral("damaged schedule file: count %1 lies outside 0..30000").arg(count));
}

}  // namespace

void readScheduleFile(const QString& path, ScheduleTable& table) {
    QFile file;
    openPlainFile(file, path);
    // Read into a scratch block first: a damaged file must leave the caller's table as it was. The
    // block is kept for the next read; every refresh reads a dozen tables.
    thread_local std::unique_ptr<KlientTiming[]> scratch(new KlientTiming[ScheduleTable::kAllSlots]);
    readExactly(file, path, reinterpret_cast<char*>(scratch.get()), ScheduleTable::kFileSize,
                "schedule file");
    checkCount(path, scratch[ScheduleTable::kHeaderSlot - 1].pom);
    // Copied into the caller's slots rather than swapped in: tables live for the whole program, and
    // an entry held by reference must stay where it is.
    std::memcpy(table.data(), scratch.get(), static_cast<size_t>(ScheduleTable::kFileSize));
}

namespace {

// The table as the block a schedule file holds; a table no reader would accept is never written.
QByteArray fileBlock(const QString& path, const ScheduleTable& table) {
    checkCount(path, table.count());
    return QByteArray::fromRawData(reinterpret_cast<const char*>(table.data()),
                                   static_cast<qsizetype>(ScheduleTable::kFileSize));
}

}  // namespace

void writeScheduleFile(const QString& path, const ScheduleTable& table) {
    writeWholeFile(path, fileBlock(path, table));
}

Replacement replaceScheduleFile(const QString& path, const ScheduleTable& table) {
    return replaceWholeFile(path, fileBlock(path, table));
}

void overwriteScheduleFile(const QString& path, const ScheduleTable& table) {
    overwriteWholeFile(path, fileBlock(path, table));
}

void readScheduleFileInto(const QString& path, ScheduleTable& table) {
    QFile file;
    openPlainFile(file, path);
    readExactly(file, path, reinterpret_cast<char*>(table.data()), ScheduleTable::kFileSize, "schedule file");
    checkCount(path, table.count());
}

void readOldScheduleFile(const QString& path, ScheduleTable& table) {
    QFile file;
    openPlainFile(file, path);
    std::unique_ptr<KlientTimingOld[]> old(new KlientTimingOld[ScheduleTable::kAllSlots]);
    readExactly(file, path, reinterpret_cast<char*>(old.get()),
                static_cast<qint64>(sizeof(KlientTimingOld)) * ScheduleTable::kAllSlots,
                "older schedule file");
    checkCount(path, old[ScheduleTable::kHeaderSlot - 1].pom);
    ScheduleTable converted;
    for (int i = 1; i <= ScheduleTable::kAllSlots; ++i) converted[i] = convertOldEntry(old[i - 1]);
    table = converted;
}

}  // namespace orvana
