#pragma once

#include <QString>

#include "core/FileError.h"

namespace orvana {

// Message numbers of the refused reads (see core/Reading.h).
inline constexpr int kNotPlainFileReason = 9540;
inline constexpr int kTooLargeReason = 9541;  // %1 the most it may hold, in bytes
inline constexpr int kNotTextReason = 9542;
inline constexpr int kForeignPathReason = 9543;   // %1 the path, cut to a readable length
inline constexpr int kFileNotUsedMessage = 9544;  // %1 the file, %2 the reason

// The reason of a failed file operation in the user's language: a refused read's from the catalogue, any
// other as the platform gave it.
QString fileErrorReason(const FileError& error, int language);
// The file and the reason, as an error box shows them.
QString fileErrorText(const FileError& error, int language);
// "The file … is not used: …": for a file the program goes on without.
QString fileNotUsedText(const FileError& error, int language);

}  // namespace orvana
