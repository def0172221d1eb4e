// The settings values over any file contents: integer, byte, line and folder values, and the values the
// windows take (language, refresh code, font size, the short waits).
//
// Input: which setting (u8), then the file's bytes.
//
// Promises: a value the windows take never stops them (no exception) and lies in its range, or is its
// default with the file reported as damaged; a folder is normalised (a backslash at the end, and
// normalising again changes nothing); a line value has no line end, and written back it reads the same;
// a line or folder read directly is refused only for a control character or a line longer than a path.

#include "core/Settings.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "FuzzSupport.h"
#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Reading.h"
#include "core/SettingsStore.h"

using namespace orvana;

namespace {

template <typename Read>
void expectNoThrow(const char* what, Read read) {
    try {
        read();
    } catch (const std::exception& e) {
        fuzz::broken(what, QString::fromLocal8Bit(e.what()));
    }
}

void checkValue(const char* what, const SettingValue& v, int low, int high, int fallback) {
    if (v.damaged) fuzz::promise(v.value == fallback, what, QStringLiteral("damaged, not the default"));
    fuzz::promise(v.value >= low && v.value <= high, what, QString::number(v.value));
}

void checkFolder(const QString& folder) {
    fuzz::promise(folder.endsWith(QLatin1Char('\\')), "a folder ends in a backslash", folder);
    fuzz::promise(normaliseFolder(folder) == folder, "a folder normalised stays so", folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::useDriveRootInMemory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int which = in.byte() % 9;
    const QByteArray bytes = in.rest();
    using namespace Settings;
    const Setting settings[] = {kLanguage, kRefresh, kFontScale, kSlower1,  kSlower2,
                                kEmlTXT,   kTTNrPC,  kCestaDBZ,  kCestaTime};
    const Setting& setting = settings[which];
    const QString file = path(setting);
    writeWholeFile(file, bytes);

    // The plain values: a file too short for its value is refused with its name, never read past its end.
    try {
        const std::int32_t i = SettingsStore::readInt(file);
        fuzz::promise(bytes.size() >= 4, "an integer needs four bytes");
        std::int32_t expected;
        std::memcpy(&expected, bytes.constData(), 4);
        fuzz::promise(i == expected, "an integer is its first four bytes");
    } catch (const FileError& e) {
        fuzz::promise(bytes.size() < 4 && e.path() == file, "only a short file refuses an integer");
    }
    try {
        const std::uint8_t b = SettingsStore::readByte(file);
        fuzz::promise(!bytes.isEmpty() && b == static_cast<std::uint8_t>(bytes[0]),
                      "a byte is the first byte");
    } catch (const FileError& e) {
        fuzz::promise(bytes.isEmpty() && e.path() == file, "only an empty file refuses a byte");
    }
    switch (which) {
        case 0:
            expectNoThrow("the language never stops a window", [] { (void)language(); });
            break;
        case 1:
            checkValue("the refresh code lies in 0..5", refreshCode(), 0, 5, 0);
            break;
        case 2: {
            checkValue("the font size lies in 8..12", fontScale(), kSmallestFontSize, kLargestFontSize, 8);
            const FontSizes sizes = fontSizes();
            fuzz::promise(sizes.main >= kSmallestFontSize && sizes.main <= kLargestFontSize &&
                              sizes.secondary >= kSmallestFontSize && sizes.secondary <= sizes.main,
                          "the font sizes of a window are sizes");
            break;
        }
        case 3:
            checkValue("Slower1 lies in 0..10000", slower1(), 0, kMaxPauseMs, 20);
            break;
        case 4:
            checkValue("Slower2 lies in 0..10000", slower2(Stage::StartUp), 0, kMaxPauseMs, 300);
            checkValue("Slower2 lies in 0..10000", slower2(Stage::EditorCreated), 0, kMaxPauseMs,
                       kSlower2OnceTheEditorExists);
            break;
        case 5:
        case 6: {
            const QString line = read(which == 5 ? kEmlTXT : kTTNrPC);
            fuzz::promise(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                          "a line value has no line end", line);
            SettingsStore::writeLine(file, line);
            fuzz::promise(SettingsStore::readLine(file) == line, "a line value written back reads the same",
                          line);
            break;
        }
        default: {
            const QString folder = read(which == 7 ? kCestaDBZ : kCestaTime);
            checkFolder(folder);
            try {
                checkFolder(SettingsStore::readFolder(file));
            } catch (const ReadRefused& refused) {
                const QByteArray line =
                    bytes.left(bytes.indexOf('\r') < 0 ? bytes.size() : bytes.indexOf('\r'));
                const QByteArray first = line.left(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
                const bool control = std::any_of(first.begin(), first.end(), [](char c) {
                    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                });
                fuzz::promise(
                    refused.why() == ReadRefusal::TooLarge ? first.size() > readLimits::kLine
                                                           : refused.why() == ReadRefusal::NotText && control,
                    "a line is refused only for a control character or its length", refused.reason());
                fuzz::promise(folder == normaliseFolder((which == 7 ? kCestaDBZ : kCestaTime).fallback),
                              "a refused folder reads as its default", folder);
            }
            break;
        }
    }
    // Folder normalisation of the file's text as a path, whatever it holds.
    checkFolder(normaliseFolder(QString::fromUtf8(bytes)));
    return 0;
}
