/*
 * Reads and writes each kind of setting through SettingsStore, one small file per setting.
 * Whatever is missing, damaged or refused turns into the default. A marker is on when its file
 * exists, and numbers, bytes, lines and folders read their file or their fallback. readSetting
 * serves the values whose damage must be reported: it returns the default with a damaged mark.
 */
#include "core/Settings.h"

#include <algorithm>
#include <optional>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Reading.h"
#include "core/SettingsStore.h"

namespace orvana::Settings {

namespace St = SettingsStore;

QString path(const Setting& setting) { return St::path(*setting.file); }

bool exists(const Setting& setting) { return St::exists(*setting.file); }

void remove(const Setting& setting) { St::remove(*setting.file); }

bool on(const Marker& marker) { return St::exists(marker.file); }

// Off removes the file; on creates a marker file, since only its existence is read.
void set(const Marker& marker, bool on) {
    if (on)
        St::createMarker(marker.file);
    else
        St::remove(marker.file);
}

std::int32_t read(const Integer& value) { return St::readIntOr(value.file, value.fallback); }

void write(const Integer& value, std::int32_t number) { St::writeInt(value.file, number); }

std::uint8_t read(const Byte& value) {
    // A present file is read as it stands; only a missing one gives the fallback here.
    return St::exists(value.file) ? St::readByte(value.file) : value.fallback;
}

void write(const Byte& value, std::uint8_t number) { St::writeByte(value.file, number); }

// A line or folder file that is refused (a pipe or a device in its place, no text, a line longer than a
// path) reads as missing: start-up has told the user of the folders, and the settings window writes a
// sound file in its place.
QString read(const Line& value) {
    try {
        return St::readLineOr(value.file, value.fallback.toString());
    } catch (const ReadRefused&) {
        return value.fallback.toString();
    }
}

void write(const Line& value, const QString& text) { St::writeLine(value.file, text); }

QString read(const Folder& value) {
    try {
        if (St::exists(value.file)) return St::readFolder(value.file);
    } catch (const ReadRefused&) {
    }
    // The fallback goes through normaliseFolder just as a written folder does, so a stored folder
    // and a default one read in the same form.
    return normaliseFolder(value.fallback);
}

void write(const Folder& value, const QString& folder) { St::writeLine(value.file, normaliseFolder(folder)); }

std::optional<QString> storedLine(const Setting& setting,
                                  const std::function<void(const FileError&)>& refused) {
    // A missing file is no value and no error; only a failed read reaches the callback, and that
    // callback may be empty.
    if (!St::exists(*setting.file)) return std::nullopt;
    try {
        return St::readLine(*setting.file);
    } catch (const FileError& error) {
        // Any FileError, a refusal included, is handed to the caller and read as no value.
        if (refused) refused(error);
        return std::nullopt;
    }
}

namespace {

// Reads a value file with `read`, or gives the default when it is missing, unreadable or refused.
template <typename Read, typename Usable>
SettingValue readSetting(const QString& name, int fallback, Read read, Usable usable) {
    // A missing file gives the default unmarked: a setting never written is not damage.
    if (!St::exists(name)) return {fallback, false};
    try {
        const std::optional<int> value = read(name);
        // A value that parses but fails the usable test counts as damaged, just as one that does
        // not parse.
        if (value && usable(*value)) return {*value, false};
    } catch (const FileError&) {
        // A value file shorter than its value, or one that cannot be read at all.
    }
    // For instance a Slower1.dat holding "abc" or "-5" gives the default with the damaged mark.
    return {fallback, true};
}

SettingValue milliseconds(const QString& name, int fallback) {
    return readSetting(
        name, fallback,
        [](const QString& n) -> std::optional<int> {
            bool ok = false;
            // Spaces around the number are dropped and base 10 is forced, so "0x10" does not
            // parse.
            const int value = St::readLine(n).trimmed().toInt(&ok, 10);
            return ok ? std::optional<int>(value) : std::nullopt;
        },
        [](int ms) { return ms >= 0 && ms <= kMaxPauseMs; });
}

}  // namespace

SettingValue language() {
    return readSetting(
        kLanguage.file, kLanguage.fallback,
        [](const QString& n) { return std::optional<int>(St::readInt(n)); }, [](int) { return true; });
}

SettingValue refreshCode() {
    return readSetting(
        kRefresh.file, kRefresh.fallback, [](const QString& n) { return std::optional<int>(St::readInt(n)); },
        [](int code) { return code >= 0 && code <= 5; });
}

SettingValue fontScale() {
    SettingValue size = readSetting(
        kFontScale.file, kFontScale.fallback,
        [](const QString& n) { return std::optional<int>(St::readByte(n)); }, [](int) { return true; });
    // The clamp comes after the read and every byte counts as usable, so an out-of-range size is
    // pulled into range without a damaged mark.
    size.value = std::clamp(size.value, kSmallestFontSize, kLargestFontSize);
    return size;
}

FontSizes fontSizes(int storedSize, bool scaleWindows) {
    FontSizes f;
    f.stored = {storedSize, false};
    // A stored size of 14 gives main 14 and secondary 10; with smaller windows it gives main 10
    // and secondary 8.
    f.main = storedSize;
    f.secondary = std::min(storedSize, 10);
    if (scaleWindows) {
        f.main = std::min(storedSize, 10);
        f.secondary = 8;
    }
    return f;
}

FontSizes fontSizes() {
    const SettingValue stored = fontScale();
    FontSizes f = fontSizes(stored.value, on(kScaleWindows));
    // The stored size keeps the mark that fontScale gave, which the two-argument form would clear.
    f.stored = stored;
    return f;
}

SettingValue slower1() { return milliseconds(kSlower1.file, kSlower1.fallback.toInt()); }

SettingValue slower2(Stage stage) {
    // The stage picks only the default; the same file is read either way.
    return milliseconds(kSlower2.file,
                        stage == Stage::StartUp ? kSlower2.fallback.toInt() : kSlower2OnceTheEditorExists);
}

}  // namespace orvana::Settings
