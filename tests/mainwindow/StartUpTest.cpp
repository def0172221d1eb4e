/*
 * Checks the main window's start-up rules without opening a window. It covers how a timing-folder
 * line becomes a folder and which folder settings are refused, where columns go after a resize,
 * and when the clock asks for the daily reload or a periodic refresh. It also checks the notice
 * shown for bundled files that failed to copy. Each test calls a free function from the startup
 * namespace with fixed inputs. The clock tests keep their state in a flag or counter that the test
 * owns and passes by reference on every call.
 */
#include <gtest/gtest.h>

#include "l10n/Messages.h"
#include "mainwindow/StartUp.h"

namespace orvana {
namespace {

using namespace startup;

TEST(TimingFolder, TrailingBlanksGoAndABackslashIsAdded) {
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("D:\\Share   ")), QStringLiteral("D:\\Share\\"));
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("D:\\Share\\")), QStringLiteral("D:\\Share\\"));
    // A line of blanks and a missing line both give the fixed fallback folder, so a blank setting
    // counts as no setting.
    EXPECT_EQ(timingFolderFromLine(QStringLiteral("   ")), QStringLiteral("C:\\ZivUrIzo9\\"));
    EXPECT_EQ(timingFolderFromLine(QString()), QStringLiteral("C:\\ZivUrIzo9\\"));
}

// A folder setting must name a drive or a network share; anything else is refused for the fallback.
TEST(TimingFolder, FolderSettingsWithoutADriveAreRefused) {
    // Only trailing blanks are dropped, so a leading blank makes an otherwise valid drive path
    // refused. A share needs both a server and a share name. An empty or blank line takes the
    // fallback without being marked refused.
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

TEST(ClockRules, DailyReloadOnceAfterAnAfternoon) {
    // Times are fractions of a day, so 4.0 / 1440 is 00:04. A call in the afternoon sets the
    // caller's flag. The reload then fires at the first check shortly after midnight, and later
    // checks in the same morning give no second reload.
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
        // The caller owns the counter. Code 5 is due on the 61st call and code 4 on the 601st, and
        // tick + 1 counts the call that returned true.
        int pocitadlo = 0;
        int tick = 0;
        while (!periodicRefreshDue(c.code, pocitadlo)) ++tick;
        EXPECT_EQ(tick + 1, c.ticks) << c.code;
    }
    int pocitadlo = 0;
    // Code 0 switches the periodic refresh off, so no call within 100000 ticks is ever due.
    for (int i = 0; i < 100000; ++i) ASSERT_FALSE(periodicRefreshDue(0, pocitadlo));
}

// The user learns which of the program's own files did not arrive, and why, in the language of the
// station; a copy that went well says nothing.
TEST(BundledFilesNotice, NamesTheFolderTheFileAndTheReasonInEveryLanguage) {
    BundledFiles::CopyReport report;
    report.copied = {QStringLiteral("TherapyL0.png")};
    // A report with only copied files gives an empty notice, so nothing is shown.
    EXPECT_TRUE(bundledFilesNotice(report, kLanguageEnglish).isEmpty());

    report.failures = {
        {QStringLiteral("/usr/share/orvana-timing/PicWovx/TherapyL1.png"),
         QStringLiteral("Permission denied")},
        {QStringLiteral("/usr/share/orvana-timing/PicWovx/TherapyL2.png"), QStringLiteral("No space")}};
    // Every language from 0 to kLanguageCount - 1 needs its own text. The text must name the
    // program's picture folder and pair each failed path with its reason in parentheses. It must
    // also leave no % placeholder unfilled.
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString text = bundledFilesNotice(report, language);
        EXPECT_NE(text, kUnknownMessage) << language;
        EXPECT_TRUE(text.contains(QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\"))) << language;
        EXPECT_TRUE(text.contains(
            QStringLiteral("/usr/share/orvana-timing/PicWovx/TherapyL1.png (Permission denied)")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1Char('%'))) << text.toStdString();
    }
    EXPECT_TRUE(bundledFilesNotice(report, kLanguageEnglish)
                    .startsWith(QStringLiteral("The pictures and documents installed with the program")));
}

}  // namespace
}  // namespace orvana
