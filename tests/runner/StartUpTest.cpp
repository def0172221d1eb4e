/*
 * Checks the runner's start-up rules: folder lines, font sizes on a small screen, which station
 * numbers count, the resize layout and the clock rules. It also checks how the small setting files
 * are read and how RefreshGate serialises refreshes. The setting tests run inside a TempDriveRoot
 * and create the C:\ZivUrIzo9 settings folder first. They then write raw bytes at
 * SettingsStore::path before calling the reader, so each case controls the exact file contents.
 * The folder, resize and clock cases expect the same results as the main window's start-up tests.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/FileError.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "runner/StartUp.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace startup;

TEST(TimingFolder, TrailingBlanksGoAndABackslashIsAdded) {
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("D:\\Share   ")), QStringLiteral("D:\\Share\\"));
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("D:\\Share\\")), QStringLiteral("D:\\Share\\"));
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("   ")), QStringLiteral("C:\\ZivUrIzo9\\"));
    EXPECT_EQ(timingFolderFromLine(QString()), QStringLiteral("C:\\ZivUrIzo9\\"));
}

// A folder setting must name a drive or a network share; anything else is refused for the fallback.
TEST(TimingFolder, FolderSettingsWithoutADriveAreRefused) {
    const QString fallback = QStringLiteral("C:\\ZivUrIzo9\\");
    struct Case {
        QString line;
        QString folder;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("D:\\Share   "), QStringLiteral("D:\\Share\\"), false},
        {QStringLiteral("\\\\server\\share"), QStringLiteral("\\\\server\\share\\"), false},
        {QStringLiteral("\\\\server\\share\\Timing  "), QStringLiteral("\\\\server\\share\\Timing\\"), false},
        {QString(), fallback, false},  // no setting at all
        {QStringLiteral("   "), fallback, false},
        {QStringLiteral("relative\\dir"), fallback, true},
        {QStringLiteral(" D:\\Share"), fallback, true},
        {QStringLiteral("\\\\server"), fallback, true},
        {QStringLiteral("Share"), fallback, true},
    };
    for (const Case& c : cases) {
        const FolderSetting s = folderSetting(c.line, fallback);
        EXPECT_EQ(s.folder, c.folder) << c.line.toStdString();
        EXPECT_EQ(s.refused, c.refused) << c.line.toStdString();
    }
}

// A stored 12 gives a secondary size of 10, and the small screen takes both sizes down by 2. A
// stored 9 keeps its main size on the small screen, and no case here gives a secondary size below
// 8.
TEST(FontSizes, StoredSizeWithAndWithoutTheSmallScreen) {
    const struct {
        int stored;
        bool scale;
        int main, secondary;
    } cases[] = {{8, false, 8, 8}, {12, false, 12, 10}, {12, true, 10, 8}, {9, true, 9, 8}};
    for (const auto& c : cases) {
        const FontSizes f = fontSizes(c.stored, c.scale);
        EXPECT_EQ(f.main, c.main) << c.stored << " " << c.scale;
        EXPECT_EQ(f.secondary, c.secondary) << c.stored << " " << c.scale;
    }
}

// Settings with a default: a missing file gives the default quietly; a file that is there but holds no
// usable value gives the default and says it is damaged, so start-up and the refresh go on.
struct SettingCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // the file's contents; absent when null
    int value;
    bool damaged;
};

// Chooses the reader by file name. The two Slower files get their own defaults, 20 and 300
// milliseconds. Any name that matches none of the checks falls through to readFontScale, which is
// what the font cases rely on.
SettingValue readCase(const SettingCase& c) {
    const QString file = QString::fromLatin1(c.file);
    if (file == files::kSlower1) return readMilliseconds(file, 20);
    if (file == files::kSlower2) return readMilliseconds(file, 300);
    if (file == files::kLangv) return readLanguage();
    if (file == files::kRefresh) return readRefreshCode();
    return readFontScale();
}

// Packs the value as four raw bytes in host byte order, the layout the language and refresh
// readers expect.
QByteArray int32(qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// The Slower files are text: blanks around the value and any later lines are ignored, and 0 to
// 10000 is accepted. Negatives, 120000, the largest integer and overflowing digits read as damaged
// with the default. Language takes any four-byte integer, even 7, but fewer bytes are damaged.
// Refresh accepts its codes but marks 6 and -1 damaged and reads them as 0. The font byte is
// clamped to 8..12 without a damage mark.
const SettingCase kSettingCases[] = {
    {"SlowerMissing", "Slower1.dat", QByteArray(), 20, false},
    {"SlowerWhole", "Slower1.dat", "35\r\n", 35, false},
    {"SlowerBlanksAround", "Slower2.dat", " 250 \r\nmore", 250, false},
    {"SlowerZero", "Slower1.dat", "0", 0, false},
    {"SlowerAtTheBound", "Slower1.dat", "10000", 10000, false},
    {"SlowerText", "Slower1.dat", "fast", 20, true},
    {"SlowerEmpty", "Slower2.dat", "", 300, true},
    {"SlowerNegative", "Slower1.dat", "-5", 20, true},
    {"SlowerMinutes", "Slower1.dat", "120000", 20, true},
    {"SlowerLargestInteger", "Slower2.dat", "2147483647", 300, true},
    {"SlowerPastTheInteger", "Slower1.dat", "99999999999", 20, true},
    {"LanguageMissing", "dLangv.dat", QByteArray(), 0, false},
    {"LanguageGerman", "dLangv.dat", int32(2), 2, false},
    {"LanguageOutsideTheFiveIsKept", "dLangv.dat", int32(7), 7, false},
    {"LanguageShort", "dLangv.dat", "\x01\x00", 0, true},
    {"LanguageEmpty", "dLangv.dat", "", 0, true},
    {"RefreshMissing", "datRefresh.dat", QByteArray(), 0, false},
    {"RefreshEveryMinute", "datRefresh.dat", int32(5), 5, false},
    {"RefreshShort", "datRefresh.dat", "x", 0, true},
    {"RefreshOutsideItsCodes", "datRefresh.dat", int32(6), 0, true},
    {"RefreshNegative", "datRefresh.dat", int32(-1), 0, true},
    {"FontMissing", "datFontScale.dat", QByteArray(), 8, false},
    {"FontTwelve", "datFontScale.dat", "\x0c", 12, false},
    {"FontTooSmallIsClamped", "datFontScale.dat", QByteArray(1, '\0'), 8, false},
    {"FontTooLargeIsClamped", "datFontScale.dat", "\xff", 12, false},
    {"FontEmpty", "datFontScale.dat", "", 8, true},
};

class SettingCases : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingCases, ReadAsTheirValueOrTheirDefault) {
    test::TempDriveRoot root;
    // The settings folder must exist before any case can write its file there.
    SettingsStore::createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    const SettingCase& c = GetParam();
    // A null QByteArray writes no file, which gives the default quietly. An empty but non-null one
    // writes a zero-byte file, which counts as damaged.
    if (!c.bytes.isNull()) writeWholeFile(SettingsStore::path(QString::fromLatin1(c.file)), c.bytes);
    const SettingValue read = readCase(c);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.damaged, c.damaged);
}

INSTANTIATE_TEST_SUITE_P(StartUp, SettingCases, ::testing::ValuesIn(kSettingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingCases, AFileThatCannotBeReadAtAllReadsAsTheDefault) {
    test::TempDriveRoot root;
    SettingsStore::createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    // A folder where a file should be makes every read fail. Each reader must still return its
    // default with the damage mark instead of throwing.
    for (const QString& name : {files::kSlower1, files::kLangv, files::kRefresh, files::kFontScale})
        SettingsStore::createFolder(SettingsStore::path(name));  // a folder where the file should be
    EXPECT_EQ(readMilliseconds(files::kSlower1, 20).value, 20);
    EXPECT_TRUE(readMilliseconds(files::kSlower1, 20).damaged);
    EXPECT_TRUE(readLanguage().damaged);
    EXPECT_TRUE(readRefreshCode().damaged);
    EXPECT_EQ(readFontScale().value, 8);
    EXPECT_TRUE(readFontScale().damaged);
}

TEST(StationNumber, OnlyOneToNineNamesAStation) {
    const struct {
        const char* line;
        const char* number;
    } cases[] = {{"3", "3"},  {" 7 ", "7"}, {"9", "9"}, {"0", ""},     {"10", ""},
                 {"100", ""}, {"", ""},     {"03", ""}, {"..\\x", ""}, {"3a", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(stationNumberFromLine(QString::fromLatin1(c.line)), QString::fromLatin1(c.number))
            << c.line;
}

TEST(ResizeRule, PlacesTheColumnsByTheOuterWidth) {
    const ResizeLayout l = resizeLayout(1052, 132, 14);
    EXPECT_EQ(l.image1Width, 557);  // 557.56 cut
    EXPECT_EQ(l.buttonsLeft, 242);  // 241.96 rounded
    EXPECT_EQ(l.countersLeft, 473);
    EXPECT_EQ(l.listLeft, 600);
    EXPECT_EQ(l.lostLeft, 710);
    EXPECT_EQ(l.zabrazStareLeft, 885);
    EXPECT_EQ(l.therapyL2Left, 1022);
}

// The afternoon call sets the flag and the first check after midnight fires once, as for the main
// window.
TEST(ClockRules, DailyReloadOnceAfterAnAfternoon) {
    bool sekanec = false;
    EXPECT_FALSE(dailyReloadDue(0.003, sekanec));  // started just after midnight: nothing yet
    EXPECT_FALSE(dailyReloadDue(0.6, sekanec));
    EXPECT_TRUE(sekanec);
    EXPECT_FALSE(dailyReloadDue(0.9993, sekanec));       // 23:59
    EXPECT_TRUE(dailyReloadDue(4.0 / 1440, sekanec));    // 00:04
    EXPECT_FALSE(dailyReloadDue(5.0 / 1440, sekanec));   // 00:05
    EXPECT_FALSE(dailyReloadDue(11.0 / 1440, sekanec));  // 00:11
}

TEST(ClockRules, PeriodicRefreshCountsTicks) {
    const struct {
        int code;
        int ticks;
    } cases[] = {{5, 61}, {4, 601}};
    for (const auto& c : cases) {
        int pocitadlo = 0;
        int tick = 0;
        while (!periodicRefreshDue(c.code, pocitadlo)) ++tick;
        EXPECT_EQ(tick + 1, c.ticks) << c.code;
    }
    int pocitadlo = 0;
    for (int i = 0; i < 100000; ++i) ASSERT_FALSE(periodicRefreshDue(0, pocitadlo));
}

// A request made while the gate is busy is only remembered. Two such requests collapse into one
// further run, which starts after the first run returns.
TEST(RefreshGate, ARequestDuringARefreshRunsOnceAfterIt) {
    RefreshGate gate;
    int runs = 0;
    std::function<void()> refresh = [&] {
        ++runs;
        if (runs == 1) {
            gate.run(refresh);  // two requests while the first runs: one more run
            gate.run(refresh);
            EXPECT_TRUE(gate.busy());
        }
    };
    gate.run(refresh);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(gate.busy());
    EXPECT_FALSE(gate.pending());
}

// An exception leaves the gate through run and still clears the busy mark. The request made inside
// the failing run is dropped, so runs stays 1 and nothing is pending.
TEST(RefreshGate, AnAbandonedRefreshClearsTheBusyMark) {
    RefreshGate gate;
    int runs = 0;
    std::function<void()> failing = [&] {
        ++runs;
        gate.run(failing);
        throw FileError(QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"), QStringLiteral("damaged"));
    };
    EXPECT_THROW(gate.run(failing), FileError);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gate.busy());
    EXPECT_FALSE(gate.pending());
    int later = 0;
    // After the failure the gate accepts a new refresh and runs it at once.
    gate.run([&] { ++later; });
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace orvana
