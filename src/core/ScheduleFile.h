#pragma once

#include <QString>

#include "core/Files.h"
#include "core/ScheduleTable.h"

namespace orvana {

// Schedule files hold one whole table as one block of 10,560,352 bytes. Paths are stored (Windows) paths.
// A file shorter than a table, or whose count lies outside 0..30000, is damaged: reading it throws a
// FileError naming the file, so nothing built from it can overwrite it.
void readScheduleFile(const QString& path, ScheduleTable& table);
// The same read straight into the table, without the scratch block: for a working table that is filled
// anew before it is used again, since a damaged file (FileError) leaves it holding part of the file.
void readScheduleFileInto(const QString& path, ScheduleTable& table);

// Replaces the file as writeWholeFile does. A table whose count lies outside 0..30000 is not written
// (FileError), since no reader would accept it.
void writeScheduleFile(const QString& path, const ScheduleTable& table);
// As replaceWholeFile, for a table (the same check of the count).
Replacement replaceScheduleFile(const QString& path, const ScheduleTable& table);
// As overwriteWholeFile, for a table (the same check of the count).
void overwriteScheduleFile(const QString& path, const ScheduleTable& table);

// An older-format file: 30001 entries of 232 bytes, converted slot by slot (the count carries over).
void readOldScheduleFile(const QString& path, ScheduleTable& table);

}  // namespace orvana
