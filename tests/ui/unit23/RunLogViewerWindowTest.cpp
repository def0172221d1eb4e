// The run log viewer as the user meets it: opened by the main window's "Backup items" (ZabrazStare), the
// log in file order or newest first, the file opened with the desktop's program, and the smaller window.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextEdit>
#include <functional>

#include "Unit23.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "core/Windows1250.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

const QString kRunLog = QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt");

void writeLog(const QStringList& lines) {
    writeWholeFile(kRunLog, lines.isEmpty() ? QByteArray()
                                            : Windows1250::encode(lines.join(QStringLiteral("\r\n")) +
                                                                  QStringLiteral("\r\n")));
}

const QStringList kThreeRuns = {
    QStringLiteral("14.03.2024 09:00     Dvořák     Petr     01.02.1970"),
    QStringLiteral("14.03.2024 10:00     Nováková     Jana     05.06.1982"),
    QStringLiteral("14.03.2024 11:00     Šťastný     Jiří     30.11.1955"),
};

struct ViewerHarness {
    // `arrange` lays out the settings the program starts with.
    explicit ViewerHarness(const std::function<void()>& arrange = {}) {
        if (arrange) arrange();
        h.start();
    }
    TForm23& open() {
        press(h.form(), "ZabrazStare");
        return w();
    }
    TForm23& w() { return h.runLogViewer(); }
    QStringList shown() {
        const QString text = child<QTextEdit>(w(), "MemoZobraz")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    MainWindowHarness h;
};

TEST(RunLogViewer, BackupItemsOpensTheViewerAsDesigned) {
    ViewerHarness v;
    TForm23& w = v.w();
    EXPECT_FALSE(w.isVisible());
    v.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.size(), QSize(594, 532));
    struct Button {
        const char* name;
        QString caption;
        QSize size;
    };
    const Button buttons[] = {{"Open", QStringLiteral("O"), {42, 20}},
                              {"Nahoru", QStringLiteral("/\\"), {42, 41}},
                              {"dolu", QStringLiteral("\\/"), {42, 41}},
                              {"Konec", QStringLiteral("X"), {42, 20}}};
    int below = 0;
    for (const Button& b : buttons) {
        auto* button = child<QPushButton>(w, b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), b.caption) << b.name;
        EXPECT_EQ(button->size(), b.size) << b.name;
        // A column at the right-hand edge, from top to bottom in this order.
        EXPECT_GE(button->geometry().right(), w.width() - 4) << b.name;
        EXPECT_GT(button->y(), below - 1) << b.name;
        below = button->geometry().bottom();
    }
    // The log fills the rest of the window.
    const QRect memo = child<QWidget>(w, "MemoZobraz")->geometry();
    EXPECT_EQ(memo.topLeft(), QPoint(0, 0));
    EXPECT_EQ(memo.height(), w.height());
    EXPECT_LT(memo.right(), child<QWidget>(w, "Open")->x());
    EXPECT_GE(memo.right(), child<QWidget>(w, "Open")->x() - 6);
}

TEST(RunLogViewer, TheLogInFileOrderNewestFirstAndBack) {
    ViewerHarness v;
    writeLog(kThreeRuns);
    TForm23& w = v.open();
    EXPECT_EQ(v.shown(), kThreeRuns);
    press(w, "Nahoru");
    EXPECT_EQ(v.shown(), (QStringList{kThreeRuns[2], kThreeRuns[1], kThreeRuns[0]}));
    press(w, "dolu");
    EXPECT_EQ(v.shown(), kThreeRuns);
}

// The viewer shows the log as it was read when it was opened; the next opening reads it again, and
// starts in file order.
TEST(RunLogViewer, ARunLoggedMeanwhileShowsAtTheNextOpening) {
    ViewerHarness v;
    writeLog(kThreeRuns.mid(0, 2));
    TForm23& w = v.open();
    writeLog(kThreeRuns);
    press(w, "Nahoru");
    EXPECT_EQ(v.shown(), (QStringList{kThreeRuns[1], kThreeRuns[0]}));
    v.open();
    EXPECT_EQ(v.shown(), kThreeRuns);
}

TEST(RunLogViewer, AnEmptyOrMissingLogShowsAnEmptyWindow) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        ViewerHarness v;
        if (missing)
            deleteFile(kRunLog);
        else
            writeLog({});
        TForm23& w = v.open();
        EXPECT_TRUE(v.shown().isEmpty());
        for (const char* button : {"Nahoru", "dolu"}) {
            press(w, button);
            EXPECT_TRUE(v.shown().isEmpty()) << button;
        }
        EXPECT_TRUE(v.h.dialogs.errors.isEmpty());
    }
}

TEST(RunLogViewer, OpenHandsAnExistingLogToTheDesktopAndXCloses) {
    ViewerHarness v;
    writeLog(kThreeRuns);
    TForm23& w = v.open();
    press(w, "Open");
    EXPECT_EQ(v.h.launcher.documents, QStringList{kRunLog});
    deleteFile(kRunLog);
    press(w, "Open");
    EXPECT_EQ(v.h.launcher.documents.size(), 1);
    press(w, "Konec");
    EXPECT_FALSE(w.isVisible());
}

// The smaller windows: 75/96 of the design on every opening, never smaller; the log still fills the rest.
TEST(RunLogViewer, SmallerWindowsScaleTheViewerBy75Over96OnEveryOpening) {
    ViewerHarness v([] { St::createMarker(files::kScaleWindows); });
    writeLog(kThreeRuns);
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        TForm23& w = v.open();
        EXPECT_EQ(w.size(), QSize(464, 416));
        EXPECT_EQ(child<QWidget>(w, "Nahoru")->size(), QSize(33, 32));
        EXPECT_EQ(child<QWidget>(w, "Open")->size(), QSize(33, 16));
        EXPECT_EQ(child<QWidget>(w, "MemoZobraz")->height(), 416);
        EXPECT_NEAR(child<QWidget>(w, "MemoZobraz")->font().pointSizeF(), 8.0 * 75 / 96, 0.01);
        EXPECT_EQ(v.shown(), kThreeRuns);
        if (opening == 2) press(w, "Konec");
    }
    // The settings window's save switches the smaller windows off: the next opening is as designed.
    v.h.values.smallerWindows = false;
    EXPECT_EQ(v.open().size(), QSize(594, 532));
}

}  // namespace
}  // namespace orvana
