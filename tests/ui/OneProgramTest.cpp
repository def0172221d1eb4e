// One program per station: a second start while the program runs shows the running program's window and
// ends without touching a file; a program that was killed leaves nothing that stops the next start.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <QtGlobal>

#include "EndOnSignal.h"
#include "OneProgram.h"
#include "Unit21.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

#ifdef Q_OS_UNIX
const double kNow = dayCount(2024, 3, 14, 10, 0);

void deliverPending() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Every file and folder below the drive root with its size, time and contents.
QMap<QString, QString> snapshot() {
    QMap<QString, QString> seen;
    QDirIterator it(DriveMap::driveRoot(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString what = QString::number(info.size()) + QLatin1Char(' ') +
                       QString::number(info.lastModified().toMSecsSinceEpoch());
        if (QFile file(info.filePath()); info.isFile() && file.open(QIODevice::ReadOnly))
            what += QLatin1Char(' ') +
                    QString::fromLatin1(
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
        seen.insert(info.filePath(), what);
    }
    return seen;
}

int mainWindows() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TForm21*>(w)) ++count;
    return count;
}

TEST(OneProgram, ASecondStartShowsTheRunningWindowTouchesNothingAndTheRunIsPerformedOnce) {
    MainWindowHarness h(kNow);
    St::createMarker(files::kStartAutoCas);
    St::createMarker(files::kDaSTmr);
    const KlientTiming due =
        entry(QStringLiteral("Once"), QStringLiteral("O"), kNow + 25.0 / 86400, 0, 0, 300);
    writeTable(kN0, {due});
    writeTable(kK0, {due});

    // The first start, wired as the program wires it.
    EndOnSignal fromOutside([] {});
    OneProgram first;
    ASSERT_TRUE(first.held());
    ASSERT_FALSE(first.heldElsewhere());
    TForm21& form = h.start();
    fromOutside.setShow([&form] { OneProgram::bringToFront(form); });
    ASSERT_FALSE(form.isVisible());

    const QMap<QString, QString> before = snapshot();
    ScriptedDialogs second;
    {
        OneProgram again;
        EXPECT_TRUE(again.heldElsewhere());
        EXPECT_FALSE(again.held());
        EXPECT_TRUE(again.endsAsSecondStart(second, kLanguageEnglish));
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(second.messages.isEmpty()) << second.messages.join(QLatin1Char('\n')).toStdString();
    deliverPending();
    EXPECT_TRUE(form.isVisible()) << "the running program shows its window";
    EXPECT_EQ(mainWindows(), 1);

    h.pump.run(40'000);  // the automatic Play, and the run due 25 s after the start
    Memo runLog;
    runLog.load(files::dataPath(files::kRunLog));
    EXPECT_EQ(runLog.lines().filter(QStringLiteral("Once")).size(), 1);
    EXPECT_TRUE(first.held());
}

TEST(OneProgram, WhereTheRunningProgramCannotBeAskedTheSecondStartSaysSoAndEnds) {
    TempDriveRoot root;
    OneProgram first;
    ASSERT_TRUE(first.held());
    OneProgram again([](qint64) { return false; });
    ScriptedDialogs dialogs;
    EXPECT_TRUE(again.endsAsSecondStart(dialogs, kLanguageGerman));
    EXPECT_EQ(dialogs.messages, QStringList{FATisk(OneProgram::kAlreadyRunningMessage, kLanguageGerman)});
}

TEST(OneProgram, TheFirstStartOnAnEmptyDriveHoldsTheStationAndAReleaseLetsTheNextOneIn) {
    TempDriveRoot root;
    ScriptedDialogs dialogs;
    auto first = std::make_unique<OneProgram>();
    EXPECT_TRUE(first->held());
    EXPECT_FALSE(first->endsAsSecondStart(dialogs, kLanguageEnglish));
    first->release();
    OneProgram next;
    EXPECT_TRUE(next.held());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The program itself, started on the test's drive root and killed with SIGKILL: it ends without a word
// and its lock stays behind as a file. The next start holds the station all the same, and asks the
// already-running question, which keeps its meaning for a marker left by a program that is not running.
TEST(OneProgram, AProgramKilledWhileItRunsStopsNoNextStart) {
    MainWindowHarness h(kNow);
    St::createMarker(files::kRunOVXCheck);
    QProcess program;
    program.setProgram(QStringLiteral(ORVANA_PROGRAM));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted());

    // Until the program holds the station (a sanitizer build starts slowly).
    const QString lockFile = DriveMap::toNative(files::privatePath(files::kStationLock));
    QElapsedTimer waited;
    waited.start();
    qint64 holder = 0;
    while (waited.elapsed() < 120'000 && program.state() == QProcess::Running) {
        QLockFile lock(lockFile);
        QString host, application;
        if (fileExists(files::privatePath(files::kRunOVXim)) &&
            lock.getLockInfo(&holder, &host, &application) && holder == program.processId())
            break;
        QThread::msleep(20);
    }
    ASSERT_EQ(holder, program.processId()) << "the program did not take the station";
    {
        OneProgram whileItRuns([](qint64) { return true; });
        EXPECT_TRUE(whileItRuns.heldElsewhere());
    }

    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(lockFile));
    ASSERT_TRUE(fileExists(files::privatePath(files::kRunOVXim)));

    OneProgram next;
    EXPECT_TRUE(next.held());
    EXPECT_FALSE(next.heldElsewhere());
    h.start();
    h.pump.run(5000);
    EXPECT_EQ(h.dialogs.confirmations, QStringList{FATisk(100, kLanguageCzech)});
}
#endif

}  // namespace
}  // namespace orvana
