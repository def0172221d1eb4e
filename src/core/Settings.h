#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/FileError.h"
#include "core/SettingsFiles.h"

namespace orvana {

// A setting as a window takes it: its value, or its default when the file is missing. A file that is
// there but cannot be read or holds no usable value is damaged: it reads as the default too, and
// `damaged` asks the caller to report it (once). A damaged setting never stops start-up or a refresh.
struct SettingValue {
    int value = 0;
    bool damaged = false;
};

// Every setting of the workstation, declared once: its file in the private folder, its kind and its
// default. The typed constants below are the table; each kind has its own accessors, and `kTable` lists
// them all for the code that walks every setting.
namespace Settings {

enum class Kind {
    Marker,   // on while the file exists, whatever it holds
    Integer,  // one 32-bit little-endian integer
    Byte,     // one unsigned byte
    Line,     // the first line of a Windows-1250 text
    Folder,   // a line naming a folder, normalised (trailing blanks gone, a backslash at the end)
};

// One row of the table, whatever its kind.
struct Setting {
    const QString* file;
    Kind kind;
    std::int32_t number = 0;          // the default of an integer or byte value
    QStringView text;                 // the default of a line value
    const QString* folder = nullptr;  // the default of a folder value
};

struct Marker {
    const QString& file;
    constexpr operator Setting() const { return {&file, Kind::Marker, 0, {}, nullptr}; }
};
struct Integer {
    const QString& file;
    std::int32_t fallback;
    constexpr operator Setting() const { return {&file, Kind::Integer, fallback, {}, nullptr}; }
};
struct Byte {
    const QString& file;
    std::uint8_t fallback;
    constexpr operator Setting() const { return {&file, Kind::Byte, fallback, {}, nullptr}; }
};
struct Line {
    const QString& file;
    QStringView fallback;
    constexpr operator Setting() const { return {&file, Kind::Line, 0, fallback, nullptr}; }
};
struct Folder {
    const QString& file;
    const QString& fallback;
    constexpr operator Setting() const { return {&file, Kind::Folder, 0, {}, &fallback}; }
};

// Switches of the settings window.
inline constexpr Marker kCloudPC{files::kCloudPC};
inline constexpr Marker kDarkColor{files::kDarkColor};
inline constexpr Marker kBezDiakrit{files::kBezDiakrit};
inline constexpr Marker kEmaTim{files::kEmaTim};
inline constexpr Marker kNewVesion{files::kNewVesion};
inline constexpr Marker kDaSTmr{files::kDaSTmr};
inline constexpr Marker kPocNulOpak{files::kPocNulOpak};
inline constexpr Marker kProtokolSUMA{files::kProtokolSUMA};
inline constexpr Marker kScaleWindows{files::kScaleWindows};
inline constexpr Marker kSlowpc{files::kSlowpc};
inline constexpr Marker kStartAutoCas{files::kStartAutoCas};
inline constexpr Marker kTimXXL{files::kTimXXL};
// The main window's overwrite check box.
inline constexpr Marker kPrepisShod{files::kPrepisShod};
// Placed by the installation or by hand.
inline constexpr Marker kTTimingSec{files::kTTimingSec};
inline constexpr Marker kRunOVXCheck{files::kRunOVXCheck};
inline constexpr Marker kPodadr{files::kPodadr};
// Kept by the program itself.
inline constexpr Marker kRunOVXim{files::kRunOVXim};
inline constexpr Marker kAnimal{files::kAnimal};

// The user-interface language 0..4 (Czech, English, German, Swedish, Russian).
inline constexpr Integer kLanguage{files::kLangv, 0};
// The index 0..5 of the refresh period; 0 ("24 hod./Hours") is never stored, the file is deleted.
inline constexpr Integer kRefresh{files::kRefresh, 0};
// The font size of lists and texts, 8..12.
inline constexpr Byte kFontScale{files::kFontScale, 8};
// The short waits in milliseconds, as a decimal number. Slower2's default is the main window's while it
// starts up; from the editor window's creation on it is kSlower2OnceTheEditorExists.
inline constexpr Line kSlower1{files::kSlower1, u"20"};
inline constexpr Line kSlower2{files::kSlower2, u"300"};
inline constexpr int kSlower2OnceTheEditorExists = 200;
// The text of the external mailer's e-mails; stored only when longer than 5 characters.
inline constexpr Line kEmlTXT{files::kEmlTXT, u""};
// A secondary station's number "1".."9".
inline constexpr Line kTTNrPC{files::kTTNrPC, u""};

inline constexpr Folder kCestaDBZ{files::kCestaDBZ, files::kDefaultClientDatabase};
inline constexpr Folder kCestaTime{files::kCestaTime, files::kPrivateFolder};
inline constexpr Folder kCestaEx{files::kCestaEx, files::kDefaultProtocolFolder};

inline constexpr Setting kTable[] = {
    kCloudPC,      kDarkColor,    kBezDiakrit, kEmaTim,       kNewVesion, kDaSTmr,     kPocNulOpak,
    kProtokolSUMA, kScaleWindows, kSlowpc,     kStartAutoCas, kTimXXL,    kPrepisShod, kTTimingSec,
    kRunOVXCheck,  kPodadr,       kRunOVXim,   kAnimal,       kLanguage,  kRefresh,    kFontScale,
    kSlower1,      kSlower2,      kEmlTXT,     kTTNrPC,       kCestaDBZ,  kCestaTime,  kCestaEx,
};

// The stored path of a setting's file (in the private folder).
QString path(const Setting& setting);
bool exists(const Setting& setting);
// Deletes the setting's file; deleting a missing one is no error. Throws FileError when it stays.
void remove(const Setting& setting);

// Each read gives the default when the file is missing; a file too short for its value throws FileError.
bool on(const Marker& marker);
// Creates the marker as an empty file, or deletes it.
void set(const Marker& marker, bool on);
std::int32_t read(const Integer& value);
void write(const Integer& value, std::int32_t number);
std::uint8_t read(const Byte& value);
void write(const Byte& value, std::uint8_t number);
QString read(const Line& value);
void write(const Line& value, const QString& text);
// The folder normalised; the default (normalised too) when the file is missing.
QString read(const Folder& value);
// Writes the folder normalised.
void write(const Folder& value, const QString& folder);
// The first line of a setting's file as it is written (a folder not normalised); nothing when the file is
// missing or cannot be read (a pipe or a device in its place, no text, a line longer than a path), and
// `refused` is told why.
std::optional<QString> storedLine(const Setting& setting,
                                  const std::function<void(const FileError&)>& refused = {});

// --- The values the windows take when they are prepared, damaged files reported by the caller ---

// The language index from dLangv.dat (default 0). Any whole value is kept: outside 0..4 every text reads
// "?????????", as in every window; only a file too short for a value is damaged.
SettingValue language();
// The refresh code from datRefresh.dat (default 0); a value outside 0..5 is damaged.
SettingValue refreshCode();

inline constexpr int kSmallestFontSize = 8;
inline constexpr int kLargestFontSize = 12;
// The font size from datFontScale.dat (default 8); a size outside 8..12 is brought to the nearer end.
SettingValue fontScale();

// The font sizes of a window: the text size of its main controls and the second size of its secondary
// texts, and the stored size they come from.
struct FontSizes {
    int main = 8;
    int secondary = 8;
    SettingValue stored{8, false};
};
// The rule: the second size is the text size capped at 10; on smaller windows (ScaleWindows.dat) the
// text size is capped at 10 and the second size is 8.
FontSizes fontSizes(int storedSize, bool scaleWindows);
// The font sizes from datFontScale.dat and ScaleWindows.dat.
FontSizes fontSizes();

// The longest short wait a Slower file may set: a pause of minutes is no setting but damage (a poll
// pause of 2147483647 ms would hang start-up for 24 days).
inline constexpr int kMaxPauseMs = 10000;
// When Slower2 is read: by the main window as it starts up, or from the editor window's creation on.
enum class Stage { StartUp, EditorCreated };
// The short waits Slower1 and Slower2: the first line of their file as a whole number of milliseconds,
// 0..kMaxPauseMs; any other line is damaged.
SettingValue slower1();
SettingValue slower2(Stage stage);

}  // namespace Settings

}  // namespace orvana
