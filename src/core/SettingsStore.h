#pragma once

#include <QString>
#include <cstdint>

namespace orvana {

// The settings are small files, one per setting; the file name is the key. A name without a folder
// lies in the private folder C:\ZivUrIzo9\; a full stored path is used as it stands. Every operation
// opens, reads or writes, and closes the file at once. A missing file is never an error: callers test
// for existence and fall back to their default. Reading a value file that is too short throws FileError.
namespace SettingsStore {

// The stored path of a setting name ("CloudPC.dat" -> "C:\ZivUrIzo9\CloudPC.dat").
QString path(const QString& nameOrPath);

bool exists(const QString& nameOrPath);
// A marker is switched on by an empty file (replacing any file of that name) and off by deleting it.
void createMarker(const QString& nameOrPath);
void remove(const QString& nameOrPath);

// One 32-bit little-endian integer; the first 4 bytes are read.
std::int32_t readInt(const QString& nameOrPath);
void writeInt(const QString& nameOrPath, std::int32_t value);
// One unsigned byte.
std::uint8_t readByte(const QString& nameOrPath);
void writeByte(const QString& nameOrPath, std::uint8_t value);
// The first line of a Windows-1250 text (up to the first CR or LF); written as the value and CR LF.
// A line longer than readLimits::kLine or holding a control character is refused (ReadRefused), as is
// a file that is no plain file.
QString readLine(const QString& nameOrPath);
void writeLine(const QString& nameOrPath, const QString& value);
// A folder path read from a line value, normalised (see normaliseFolder in core/Files.h).
QString readFolder(const QString& nameOrPath);

// The line value or its default when the file is missing.
QString readLineOr(const QString& nameOrPath, const QString& fallback);
std::int32_t readIntOr(const QString& nameOrPath, std::int32_t fallback);

}  // namespace SettingsStore

}  // namespace orvana
