#pragma once

#include <QString>
#include <functional>

#include "core/ScheduleTable.h"

namespace orvana {

// Schedule files hold one whole table as one block of 10,560,352 bytes. Paths are stored (Windows) paths.
// A file shorter than a table, or whose count lies outside 0..30000, is damaged: reading it throws a
// FileError naming the file, so nothing built from it can overwrite it.
void readScheduleFile(const QString& path, ScheduleTable& table);

// Replaces the file atomically: a temporary file beside it is written, flushed and renamed over it, so
// readers and other stations see the old table or the new one, never a gap or half of one. A table
// whose count lies outside 0..30000 is not written (FileError), since no reader would accept it.
void writeScheduleFile(const QString& path, const ScheduleTable& table);

// An older-format file: 30001 entries of 232 bytes, converted slot by slot (the count carries over).
void readOldScheduleFile(const QString& path, ScheduleTable& table);

// Small file helpers shared by every writer of the system's files (stored paths, mapped here).
// True for a file or a folder of that name.
bool fileExists(const QString& path);
// The writer of a file that another operation, program or station must find waits, pause by pause,
// until it exists: at most `maxPauses` pauses. True when the file is there.
bool waitUntilExists(const QString& path, int maxPauses, const std::function<void()>& pause);
// True only for a folder.
bool folderExists(const QString& path);
// Deletes the file when it exists; true when it is gone afterwards.
bool deleteFile(const QString& path);
// Copies with overwrite; throws FileError when the copy cannot be made.
void copyFile(const QString& from, const QString& to);
QByteArray readWholeFile(const QString& path);
// Atomic replacement of the whole file.
void writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace orvana
