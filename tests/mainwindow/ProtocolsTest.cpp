/*
 * Tests the protocol helpers against a temporary drive root: where a client's summary file goes,
 * how name parts are made into safe file names, what appending to a summary writes, how seconds
 * become minutes text, and how the run logs, the bounded file wait and the wish lines behave. Each
 * test builds a fresh Root, so settings files and written files never carry over between tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "core/DriveMap.h"
#include "core/FileError.h"
#include "core/FileWait.h"
#include "core/Files.h"
#include "core/SettingsStore.h"
#include "mainwindow/Protocols.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

using namespace protocols;
using test::clientEntry;
using test::TempDriveRoot;

// Expected texts show its form: day and month without leading zeros, as in "12.5.2023 14:30:05".
const DateTimeFormat kCzech = DateTimeFormat::czech();

// The summary header is taken from this client: given name then surname, the birthdate, the phone
// set here and the e-mail, in that order.
KlientTiming client(const QString& stem = QStringLiteral("S"), const QString& folder = QStringLiteral("F")) {
    KlientTiming e =
        clientEntry(QString::fromUtf8("Novák"), QStringLiteral("Jan"), QStringLiteral("1.2.1960"),
                    QStringLiteral("jan@example.org"), stem, folder, dayCount(2023, 5, 12, 14, 30), 7, 5);
    e.phone.setText(QStringLiteral("777 123 456"));
    return e;
}

// The pause callable appendSummaryEntry takes; doing nothing keeps a test from waiting.
void noPause() {}

// A drive root with the folders start-up makes.
struct Root : TempDriveRoot {
    // C:\ZivUrIzo9 holds the settings files that SettingsStore writes; C:\OrvanaTherapy is the
    // base of the default protocol folder.
    Root() {
        createFolder(QStringLiteral("C:\\OrvanaTherapy"));
        createFolder(QStringLiteral("C:\\ZivUrIzo9"));
    }
};

struct PathCase {
    const char* name;
    const char* cestaEx;  // nullptr: no 0cestaEx.txt
    // True creates the 0podadr.txt marker, which adds a Protocol subfolder under the client
    // folder, but only when a base is set.
    bool podadr;
    const char* expected;
};

class SummaryPath : public ::testing::TestWithParam<PathCase> {};

// Beyond the path itself, the parent folder must exist afterwards, so summaryPath creates the
// folders it names.
TEST_P(SummaryPath, FollowsTheFolderSettings) {
    Root root;
    const PathCase& c = GetParam();
    if (c.cestaEx) SettingsStore::writeLine(QStringLiteral("0cestaEx.txt"), QString::fromLatin1(c.cestaEx));
    if (c.podadr) SettingsStore::createMarker(QStringLiteral("0podadr.txt"));
    const QString path = summaryPath(QStringLiteral("S"), QStringLiteral("F"));
    EXPECT_EQ(path, QString::fromLatin1(c.expected));
    EXPECT_TRUE(QFileInfo(DriveMap::toNative(path)).dir().exists());
}

// Trailing blanks of the base are dropped ("D:\Prot   " gives "D:\Prot\F\S SUMA.txt"); without a
// base, or with an empty one, the folder argument is unused and the path is always
// C:\OrvanaTherapy\Protocol\<stem> SUMA.txt.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryPath,
    ::testing::Values(
        PathCase{"BaseWithBlanks", "D:\\Prot   ", false, "D:\\Prot\\F\\S SUMA.txt"},
        PathCase{"BaseAndProtocolSubfolder", "D:\\Prot   ", true, "D:\\Prot\\F\\Protocol\\S SUMA.txt"},
        PathCase{"NoBase", nullptr, false, "C:\\OrvanaTherapy\\Protocol\\S SUMA.txt"},
        PathCase{"NoBaseIgnoresSubfolderSwitch", nullptr, true, "C:\\OrvanaTherapy\\Protocol\\S SUMA.txt"},
        PathCase{"EmptyBaseCountsAsNone", "", false, "C:\\OrvanaTherapy\\Protocol\\S SUMA.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// summaryPath creates folders below an existing base parent only; a base whose parent is missing
// is a FileError.
TEST(SummaryPath, AMissingParentOfTheBaseIsNotCreated) {
    Root root;
    SettingsStore::writeLine(QStringLiteral("0cestaEx.txt"), QStringLiteral("D:\\No\\Such\\Base"));
    EXPECT_THROW(summaryPath(QStringLiteral("S"), QStringLiteral("F")), FileError);
}

// Separators, the colon, wildcards, quotes, angle brackets, the pipe and tabs each become '_'; a
// name made only of dots and blanks has every character replaced ("." gives "_", ". ." gives "_
// _"). Dots inside other names stay, so "..\..\Windows" becomes the single name ".._.._Windows".
TEST(SafeName, HostileComponentsStayInsideTheFolder) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"Novak Jan 1960", "Novak Jan 1960"},
                 {"..", "__"},
                 {".", "_"},
                 {". .", "_ _"},
                 {"..\\..\\Windows", ".._.._Windows"},
                 {"../../etc/passwd", ".._.._etc_passwd"},
                 {"C:\\Temp", "C__Temp"},
                 {"a*b?c\"d<e>f|g", "a_b_c_d_e_f_g"},
                 {"tab\there", "tab_here"},
                 {"x..y", "x..y"},
                 {" ", "_"},
                 {"   ", "___"},
                 {" a ", " a "}};
    for (const auto& c : cases)
        EXPECT_EQ(safeNameComponent(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// Each case appends one entry on a fresh root and then checks every file on the drive root.
TEST(SafeName, HostileStemAndFolderWriteBelowTheProtocolFolderOnly) {
    const struct {
        const char* stem;
        const char* folder;
        bool base;
    } cases[] = {{"..\\..\\ZivUrIzo9\\TTimingK0", "F", false},
                 {"S", "..\\..\\ZivUrIzo9", true},
                 {"../x", "..", true},
                 {"C:\\evil", "D:\\evil", true},
                 {"..", ".", true}};
    for (const auto& c : cases) {
        Root root;
        if (c.base) SettingsStore::writeLine(QStringLiteral("0cestaEx.txt"), QStringLiteral("D:\\Prot"));
        const QString protocolRoot = DriveMap::toNative(
            c.base ? QStringLiteral("D:\\Prot") : QStringLiteral("C:\\OrvanaTherapy\\Protocol"));
        Memo memo;
        appendSummaryEntry(memo, QString::fromLatin1(c.stem), QString::fromLatin1(c.folder), client(),
                           QStringLiteral("entry"), 1, noPause);
        // Every file but the private folder's settings and working file lies below the protocol root.
        QDirIterator it(root.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // Counts files outside the private folder; exactly one means only the summary was written.
        int summaries = 0;
        while (it.hasNext()) {
            // Canonical paths use '/', hence the '/' after the root: a sibling folder that merely
            // shares the prefix fails the check.
            const QString f = QFileInfo(it.next()).canonicalFilePath();
            if (QFileInfo(f).dir() == QDir(DriveMap::toNative(QStringLiteral("C:\\ZivUrIzo9")))) continue;
            EXPECT_TRUE(f.startsWith(QFileInfo(protocolRoot).canonicalFilePath() + QLatin1Char('/')))
                << f.toStdString();
            ++summaries;
        }
        EXPECT_EQ(summaries, 1) << c.stem << " " << c.folder;
    }
}

// A new summary gets the four header lines and a separator before its first entry; every later
// append adds only the entry and a separator.
TEST(Summary, FirstRunMakesSevenLinesAndASecondAddsTwo) {
    Root root;
    Memo memo;
    const QString path = QStringLiteral("C:\\OrvanaTherapy\\Protocol\\S SUMA.txt");
    // The sixth dayCount argument supplies the seconds shown; 200 s becomes "3,3 min.".
    const QString first = performedLine(dayCount(2023, 5, 12, 14, 30, 5), 200, kCzech, 1);
    EXPECT_EQ(first, QStringLiteral("Orvana Therapy TIMING  12.5.2023 14:30:05 /3,3 min./"));
    appendSummaryEntry(memo, QStringLiteral("S"), QStringLiteral("F"), client(), first, 1, noPause);
    Memo read;
    read.load(path);
    const QStringList expected{QString::fromUtf8("Jan Novák"),
                               QStringLiteral("Birthdate: 1.2.1960"),
                               QStringLiteral("777 123 456"),
                               QStringLiteral("jan@example.org"),
                               kSeparator,
                               first,
                               kSeparator};
    EXPECT_EQ(read.lines(), expected);
    // On disk the file is Windows-1250 with CR LF: "á" is the single byte 0xE1.
    EXPECT_TRUE(readWholeFile(path).contains("Nov\xE1k\r\n"));  // Windows-1250, CR LF

    // A lost run's line shows its time without seconds.
    const QString second = lostLine(dayCount(2023, 5, 13, 14, 30), kCzech);
    EXPECT_EQ(second,
              QString::fromUtf8(
                  "Orvana Timing: !! NEPROBĚHLA Orvana Therapy / NO Orvana Therapy: 13.5.2023 14:30"));
    appendSummaryEntry(memo, QStringLiteral("S"), QStringLiteral("F"), client(), second, 1, noPause);
    read.load(path);
    ASSERT_EQ(read.lines().size(), 9);
    EXPECT_EQ(read.lines().mid(0, 7), expected);
    EXPECT_EQ(read.lines()[7], second);
    EXPECT_EQ(read.lines()[8], kSeparator);
}

// An existing file starting with the UTF-8 byte order mark is appended to in UTF-8 with the mark
// kept, and since the file already exists no header is added.
TEST(Summary, AFileWithAByteOrderMarkKeepsIt) {
    Root root;
    createFolder(QStringLiteral("C:\\OrvanaTherapy\\Protocol"));
    const QString path = QStringLiteral("C:\\OrvanaTherapy\\Protocol\\S SUMA.txt");
    writeWholeFile(path, QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Jan Novák\r\n").toUtf8());
    Memo memo;
    appendSummaryEntry(memo, QStringLiteral("S"), QStringLiteral("F"), client(), QStringLiteral("x"), 1,
                       noPause);
    EXPECT_EQ(readWholeFile(path),
              QByteArray("\xEF\xBB\xBF") +
                  QString::fromUtf8("Jan Novák\r\nx\r\n" + kSeparator.toStdString() + "\r\n").toUtf8());
}

// An empty stem or folder writes no summary and creates not even the default protocol folder.
TEST(Summary, AnEmptyStemOrFolderWritesNothing) {
    for (const auto& [stem, folder] : {std::pair{"", "F"}, std::pair{"S", ""}}) {
        Root root;
        Memo memo;
        appendSummaryEntry(memo, QString::fromLatin1(stem), QString::fromLatin1(folder), client(),
                           QStringLiteral("x"), 1, noPause);
        EXPECT_FALSE(QDir(DriveMap::toNative(QStringLiteral("C:\\OrvanaTherapy\\Protocol"))).exists());
    }
}

// Minutes are seconds / 60 in tenths, halves to the even digit: 195 s is 3.25, giving 3,2; 309 s
// is 5.15, giving 5,2; 300 s gives "5" with no ",0".
TEST(Minutes, TenthsRoundedHalfToEvenWithoutTrailingZeros) {
    const struct {
        int seconds;
        const char* comma;
        const char* dot;
    } cases[] = {{200, "3,3", "3.3"}, {195, "3,2", "3.2"}, {300, "5", "5"},
                 {309, "5,2", "5.2"}, {458, "7,6", "7.6"}, {0, "0", "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(minutesText(c.seconds, QStringLiteral(",")), QString::fromLatin1(c.comma)) << c.seconds;
        EXPECT_EQ(minutesText(c.seconds, QStringLiteral(".")), QString::fromLatin1(c.dot)) << c.seconds;
    }
}

// The run log keeps its old lines and gains the new one in Windows-1250 with CR LF.
TEST(Logs, RunLogGrowsByOneLineAndKeepsItsOldLines) {
    Root root;
    const QString path = QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt");
    writeWholeFile(path, "old line\r\n");
    Memo memo;
    appendRunLog(memo, QString::fromUtf8("12.5.2023 14:30     Novák"));
    EXPECT_EQ(readWholeFile(path), QByteArray("old line\r\n12.5.2023 14:30     Nov\xE1k\r\n"));
}

// Loading a missing lost-run log empties the memo of what it held; saving that empty memo still
// creates the file.
TEST(Logs, LostRunLogStartsEmptyWhenMissing) {
    Root root;
    Memo memo;
    memo.add(QStringLiteral("left over"));
    loadLostRunLog(memo);
    EXPECT_TRUE(memo.lines().isEmpty());
    saveLostRunLog(memo);
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt")));
}

// waitForFile calls the pause exactly kFileWaitPauses times, then throws a FileError naming the
// path as given, not its native form.
TEST(Wait, ABoundedWaitStopsWithTheFileNamed) {
    Root root;
    int pauses = 0;
    try {
        waitForFile(QStringLiteral("C:\\ZivUrIzo9\\never.dat"), [&] { ++pauses; });
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), QStringLiteral("C:\\ZivUrIzo9\\never.dat"));
    }
    EXPECT_EQ(pauses, kFileWaitPauses);
}

// removeDuplicates returning 1 proves the repeat of line five at index 15 is the only one.
TEST(Wish, TwentyThreeLinesWithLineSixteenRepeatingLineFive) {
    const QStringList lines = wishLines();
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[15], lines[4]);
    QStringList unique = lines;
    EXPECT_EQ(unique.removeDuplicates(), 1);
}

}  // namespace
}  // namespace orvana
