/*
 * Turns setting lines, the bundled-files report and the window width into what start-up and the
 * clock use; the two tick tests keep their state in a flag and a counter that the caller holds
 * between ticks.
 */
#include "mainwindow/StartUp.h"

#include <cmath>

#include "core/Codes.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "l10n/Messages.h"

namespace orvana::startup {

FolderSetting folderSetting(const QString& line, const QString& fallback) {
    // A blank-only line is no setting, so the fallback comes back unflagged; only a failed rooted
    // check sets the flag.
    if (line.trimmed().isEmpty()) return {fallback, false};
    const QString folder = normaliseFolder(line);
    if (!DriveMap::isRootedFolder(folder)) return {fallback, true};
    return {folder, false};
}

QString bundledFilesNotice(const BundledFiles::CopyReport& report, int language) {
    if (report.failures.isEmpty()) return QString();
    const BundledFiles::Failure& first = report.failures.first();
    // Only the first failure is named, however many there are.
    return FATisk(kBundledFilesMessage, language).arg(files::kPictureFolder, first.path, first.reason);
}

QString timingFolderFromLine(const QString& line) {
    return folderSetting(line, files::kPrivateFolder).folder;
}

ResizeLayout resizeLayout(int W, int zabrazStareWidth, int therapyL2Width) {
    ResizeLayout l;
    // Image1's width is truncated while the lefts are rounded: for W 858, 454.74 gives 454, the
    // lefts 197, 386 and 489, and Lost 599.
    l.image1Width = static_cast<int>(W * 0.53);
    l.buttonsLeft = static_cast<int>(std::lround(W * 0.23));
    l.countersLeft = static_cast<int>(std::lround(W * 0.45));
    l.listLeft = static_cast<int>(std::lround(W * 0.57));
    l.lostLeft = l.listLeft + 110;
    l.zabrazStareLeft = W - zabrazStareWidth - 35;
    l.therapyL2Left = W - 2 * therapyL2Width - 2;
    return l;
}

bool dailyReloadDue(double f, bool& sekanec) {
    if (f > 0.5) sekanec = true;
    // Ten minutes is 10/1440 ≈ 0.00694 of a day; clearing the flag stops later early ticks firing
    // again until an afternoon tick re-arms it.
    if (f < 0.006944444444444444 && sekanec) {
        sekanec = false;
        return true;
    }
    return false;
}

bool periodicRefreshDue(int refreshsh, int& pocitadlo) {
    if (refreshsh == 0) return false;
    ++pocitadlo;
    return pocitadlo > pocmaximum(refreshsh);
}

}  // namespace orvana::startup
