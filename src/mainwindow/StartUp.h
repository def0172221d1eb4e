#pragma once

#include <QString>

#include "core/BundledFiles.h"

namespace orvana::startup {

// A folder setting from the first line of its file: trailing blanks go (never the first character) and a
// backslash is appended when missing. An empty line counts as no setting: the fallback. A line that names
// no place of its own, neither a drive ("D:\Share") nor a network share ("\\server\share"), would put
// the files under whatever folder the program was started in (a relative path, one that begins with a
// blank): it is refused, the fallback is used, and the caller says so (message kRefusedFolderMessage).
struct FolderSetting {
    QString folder;
    bool refused = false;
};
FolderSetting folderSetting(const QString& line, const QString& fallback);

// "The folder %2 in %1 is not used ... the folder %3 is used instead."
inline constexpr int kRefusedFolderMessage = 9150;

// "The pictures and documents installed with the program could not all be put into %1: %2 (%3). ..."
inline constexpr int kBundledFilesMessage = 9300;

// What the user is told when the pictures and documents the program brings could not all be put into
// the picture folder: the folder, the first file or folder that failed and why. Empty when all went well.
QString bundledFilesNotice(const BundledFiles::CopyReport& report, int language);

// The timing folder AdrSmerP from the first line of 0cestaTime.txt (folderSetting, the private folder as
// the fallback).
QString timingFolderFromLine(const QString& line);

// The 75-pixels-per-inch variant of the window: its outer size.
inline constexpr int kScaledHeight = 530;
inline constexpr int kScaledWidth = 858;  // the height * 1.62, cut

// Where the resize rule puts the movable controls for the window's outer width W.
struct ResizeLayout {
    int image1Width = 0;   // Image1
    int buttonsLeft = 0;   // Panel1, STOP, Pridat, MessageZkonc, Setting, Konec
    int countersLeft = 0;  // DatiAkti, HodiAkti, Pocetzazn_popis, Pocetzazn
    int listLeft = 0;      // PrepisShodne, Seznamprehled
    int lostLeft = 0;      // Lost
    int zabrazStareLeft = 0;
    int therapyL2Left = 0;
};
ResizeLayout resizeLayout(int outerWidth, int zabrazStareWidth, int therapyL2Width);

// The clock's daily reload: an afternoon tick arms it, and the first tick in the first 10 minutes after
// midnight fires it once. `timeOfDay` is the fraction of the day.
bool dailyReloadDue(double timeOfDay, bool& sekanec);

// The clock's periodic refresh for refresh code `refreshsh`: counts the tick and tells whether the
// period is over (the caller then refreshes and starts counting anew).
bool periodicRefreshDue(int refreshsh, int& pocitadlo);

}  // namespace orvana::startup
