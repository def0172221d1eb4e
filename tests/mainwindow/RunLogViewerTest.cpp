// The run log viewer's logic: the run log in file order or newest first, read again only when the viewer
// is opened again, and opened with the desktop's program.

#include <gtest/gtest.h>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/Windows1250.h"
#include "mainwindow/RunLogViewer.h"
#include "support/Fixtures.h"

namespace orvana {
namespace {

const QString kRunLog = QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt");

class RunLogViewerTest : public ::testing::Test {
protected:
    RunLogViewerTest() {
        createFolder(files::kPrivateFolderNoSlash);
        createFolder(files::kDataFolderNoSlash);
    }
    static void writeLog(const QStringList& lines) {
        QString text;
        for (const QString& line : lines) text += line + QStringLiteral("\r\n");
        writeWholeFile(kRunLog, Windows1250::encode(text));
    }
    const QStringList& shown() const { return viewer.state().MemoZobraz; }

    test::TempDriveRoot root;
    test::RecordingLauncher launcher;
    // The program's shared values, as the settings window leaves them.
    ProgramValues values;
    RunLogViewer viewer{launcher, values};
};

const QStringList kThreeRuns = {
    QStringLiteral("12.5.2023 14:30     Novák     Jan"),
    QStringLiteral("12.5.2023 16:00     Dvořák     Petr"),
    QStringLiteral("13.5.2023 9:10     Černá     Eva"),
};

TEST_F(RunLogViewerTest, FileOrderOnOpeningNewestFirstAndBack) {
    writeLog(kThreeRuns);
    viewer.Nastav();
    EXPECT_EQ(shown(), kThreeRuns);
    viewer.Nahoru();
    EXPECT_EQ(shown(), (QStringList{kThreeRuns[2], kThreeRuns[1], kThreeRuns[0]}));
    viewer.Nahoru();  // the log as read, last line first, however often
    EXPECT_EQ(shown(), (QStringList{kThreeRuns[2], kThreeRuns[1], kThreeRuns[0]}));
    viewer.dolu();
    EXPECT_EQ(shown(), kThreeRuns);
}

// The user may edit the shown lines; the order buttons show the log as read again.
TEST_F(RunLogViewerTest, TheOrderButtonsShowTheLogAsRead) {
    writeLog(kThreeRuns);
    viewer.Nastav();
    viewer.state().MemoZobraz = QStringList{QStringLiteral("typed by the user")};
    viewer.dolu();
    EXPECT_EQ(shown(), kThreeRuns);
}

TEST_F(RunLogViewerTest, ARunLoggedWhileTheViewerIsOpenShowsAtTheNextOpening) {
    writeLog(kThreeRuns);
    viewer.Nastav();
    Memo log;
    log.load(kRunLog);
    log.add(QStringLiteral("13.5.2023 11:00     Malá     Ida"));
    log.save(kRunLog);
    viewer.Nahoru();
    viewer.dolu();
    EXPECT_EQ(shown(), kThreeRuns);
    viewer.Nastav();
    EXPECT_EQ(shown().size(), 4);
    viewer.Nahoru();
    EXPECT_EQ(shown().first(), QStringLiteral("13.5.2023 11:00     Malá     Ida"));
}

TEST_F(RunLogViewerTest, AnEmptyOrMissingLogShowsAnEmptyWindow) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present);
        if (present)
            writeLog({});
        else
            deleteFile(kRunLog);
        viewer.state().MemoZobraz = QStringList{QStringLiteral("left over")};
        viewer.Nastav();
        EXPECT_TRUE(shown().isEmpty());
        viewer.Nahoru();
        EXPECT_TRUE(shown().isEmpty());
        viewer.dolu();
        EXPECT_TRUE(shown().isEmpty());
    }
}

TEST_F(RunLogViewerTest, OpenAsksTheDesktopOnlyForAnExistingLog) {
    viewer.Open();
    EXPECT_TRUE(launcher.documents.isEmpty());
    writeLog(kThreeRuns);
    viewer.Open();
    EXPECT_EQ(launcher.documents, QStringList{kRunLog});
}

TEST_F(RunLogViewerTest, ALogThatCannotBeReadIsAFileError) {
    createFolder(kRunLog);
    EXPECT_THROW(viewer.Nastav(), FileError);
}

TEST_F(RunLogViewerTest, TheSmallerWindowsSwitchScalesTheViewer) {
    viewer.Nastav();
    EXPECT_FALSE(viewer.state().scaled);
    // The settings window stores the switch and hands it to the program's values.
    values.smallerWindows = true;
    viewer.Nastav();
    EXPECT_TRUE(viewer.state().scaled);
}

}  // namespace
}  // namespace orvana
