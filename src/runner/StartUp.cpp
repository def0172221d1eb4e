/*
 * Reads start-up's value files and setting lines into usable values and derives font sizes,
 * control positions and the clock's tick tests from them. Every value read goes through
 * readSetting: an existence check, a parse, a range test, and otherwise a default flagged for the
 * caller to report.
 */
#include "runner/StartUp.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Codes.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"

namespace orvana::startup {

namespace {

namespace St = SettingsStore;

// Reads a value file with `read`, or gives the default when it is missing, unreadable or refused.
template <typename Read, typename Usable>
SettingValue readSetting(const QString& name, int fallback, Read read, Usable usable) {
    // A missing file is not damage, so the default comes back unflagged.
    if (!St::exists(name)) return {fallback, false};
    try {
        const std::optional<int> value = read(name);
        if (value && usable(*value)) return {*value, false};
    } catch (const FileError&) {
        // A value file shorter than its value, or one that cannot be read at all.
    }
    // Reached when the parse failed, threw, or gave a value out of range.
    return {fallback, true};
}

}  // namespace

SettingValue readMilliseconds(const QString& name, int fallback) {
    return readSetting(
        name, fallback,
        [](const QString& n) -> std::optional<int> {
            bool ok = false;
            // Trimmed, then parsed as decimal: " 250 " gives 250, while "250ms" fails and falls
            // back flagged; 0 to kMaxPauseMs, both ends, is usable.
            const int value = St::readLine(n).trimmed().toInt(&ok, 10);
            return ok ? std::optional<int>(value) : std::nullopt;
        },
        [](int ms) { return ms >= 0 && ms <= kMaxPauseMs; });
}

SettingValue readLanguage() {
    // Any stored integer is taken as a language.
    return readSetting(
        files::kLangv, 0, [](const QString& n) { return std::optional<int>(St::readInt(n)); },
        [](int) { return true; });
}

SettingValue readRefreshCode() {
    // Codes outside 0..5 give 0, which periodicRefreshDue treats as never refreshing.
    return readSetting(
        files::kRefresh, 0, [](const QString& n) { return std::optional<int>(St::readInt(n)); },
        [](int code) { return code >= 0 && code <= 5; });
}

SettingValue readFontScale() {
    SettingValue size = readSetting(
        files::kFontScale, kDefaultFontSize,
        [](const QString& n) { return std::optional<int>(St::readByte(n)); }, [](int) { return true; });
    // The clamp comes after the read, so an out-of-range byte is pulled to the nearest limit
    // without being flagged.
    size.value = std::clamp(size.value, kSmallestFontSize, kLargestFontSize);
    return size;
}

QString stationNumberFromLine(const QString& line) {
    const QString number = line.trimmed();
    // " 7 " gives "7", while "0" and "10" give an empty string.
    if (number.size() == 1 && number[0] >= QLatin1Char('1') && number[0] <= QLatin1Char('9')) return number;
    return QString();
}

FolderSetting folderSetting(const QString& line, const QString& fallback) {
    if (line.trimmed().isEmpty()) return {fallback, false};
    const QString folder = SettingsStore::normaliseFolder(line);
    if (!DriveMap::isRootedFolder(folder)) return {fallback, true};
    return {folder, false};
}

QString timingFolderFromLine(const QString& line) {
    return folderSetting(line, files::kPrivateFolder).folder;
}

FontSizes fontSizes(int storedSize, bool scaleWindows) {
    FontSizes f;
    f.main = storedSize;
    // For 12, main 12 and secondary 10; with scaling, main 10 and secondary 8, even when the
    // stored size is below 8.
    f.secondary = std::min(storedSize, 10);
    if (scaleWindows) {
        f.main = std::min(storedSize, 10);
        f.secondary = 8;
    }
    return f;
}

ResizeLayout resizeLayout(int W, int zabrazStareWidth, int therapyL2Width) {
    ResizeLayout l;
    // For W 1000: Image1 530, buttons 230, counters 450, list 570, Lost 680.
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
    // A tick at 0.9 arms, one at 0.003 fires, and one at 0.005 finds the flag cleared.
    if (f < 0.006944444444444444 && sekanec) {
        sekanec = false;
        return true;
    }
    return false;
}

bool periodicRefreshDue(int refreshsh, int& pocitadlo) {
    // Code 0 neither counts nor fires; the caller resets the counter.
    if (refreshsh == 0) return false;
    ++pocitadlo;
    return pocitadlo > pocmaximum(refreshsh);
}

}  // namespace orvana::startup
