// The main window's logic without a window: start-up's file steps and the Play loop against a host
// that records what the window would show.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "core/AppLifetime.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "mainwindow/EmailHandoff.h"
#include "mainwindow/PlayLogic.h"
#include "mainwindow/Protocols.h"
#include "mainwindow/Runner.h"
#include "support/FileSteps.h"
#include "support/Fixtures.h"
#include "support/ScriptedServices.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

// A window as the logic sees it: the Stop button's state and what is shown, recorded.
class RecordingHost : public RunnerHost {
public:
    bool stopEnabled() const override { return stop; }
    bool playPressed() const override { return playing; }
    bool prepisShodne() const override { return overwrite; }
    void showPrepisShodne(bool on) override { overwrite = on; }
    void runGuarded(const std::function<void()>& operation) override { operation(); }
    void restoreWindow() override {}
    void showPlaying() override {
        playing = stop = true;
        shown.append(QStringLiteral("playing"));
    }
    void showIdle() override {
        playing = stop = false;
        shown.append(QStringLiteral("idle"));
    }
    void showRunNames(const KlientTiming* run) override {
        if (run) shown.append(QStringLiteral("names ") + run->pp.text());
    }
    void clearRuns() override { ++refreshes; }
    void showRuns(int count, const QStringList& lines) override {
        listedCount = count;
        listed = lines;
    }
    // The display runs for its length and ends, as the window's step timer ends it.
    void startRunDisplay() override {
        shown.append(QStringLiteral("display %1 s").arg(runner->state().timec));
        displayEnd = runner->services.pump->createTimer([this] {
            displayEnd->stop();
            runner->stateForTests().Z_Timer = false;
        });
        displayEnd->start(runner->state().timec * 1000);
    }
    void abandonRunDisplay() override { shown.append(QStringLiteral("display abandoned")); }
    // The display as the logic steps it: what it shows, by file name, and its step timer.
    void showRunDisplay() override { display.append(QStringLiteral("shown")); }
    void showStripPicture(const QString& picture) override { display.append(picture.section(u'\\', -1)); }
    void showEndMessage(const QString& text) override { display.append(QStringLiteral("end ") + text); }
    void hideRunDisplay() override { display.append(QStringLiteral("hidden")); }
    void startDisplaySteps(int intervalMs) override {
        stepIntervalMs = intervalMs;
        if (!steps) steps = runner->services.pump->createTimer([this] { runner->TimerTherap(); });
        steps->start(intervalMs);
    }
    void stopDisplaySteps() override {
        if (steps) steps->stop();
    }
    void askAlreadyRunningLater() override { asked.append(QStringLiteral("already running")); }
    void askStationNumberLater() override { asked.append(QStringLiteral("station number")); }

    Runner* runner = nullptr;
    bool overwrite = false;
    bool stop = false;
    bool playing = false;
    QStringList shown;
    QStringList asked;
    QStringList listed;
    int listedCount = -1;
    int refreshes = 0;  // every refresh lists the runs anew
    std::unique_ptr<PumpTimer> displayEnd;
    QStringList display;
    int stepIntervalMs = 0;
    std::unique_ptr<PumpTimer> steps;
};

struct Logic {
    explicit Logic(double now = dayCount(2024, 3, 14, 10, 0)) : clock(now), pump(clock) {
        createFolder(QStringLiteral("C:\\ZivUrIzo9"));
        services = scriptedServices(clock, dialogs, launcher, random, pump, lifetime, values);
        runner = std::make_unique<Runner>(services, host);
        host.runner = runner.get();
    }
    // The program's start: the values as the settings files now hold them, then start-up's steps.
    void startUp() {
        values = ProgramValues::read();
        runner->readLook();
        runner->prepareFiles();
        runner->NaCtiData();
    }

    TempDriveRoot root;
    FakeClock clock;
    VirtualPump pump;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    SeededRandom random;
    AppLifetime lifetime;
    ProgramValues values;
    ProgramServices services;
    RecordingHost host;
    std::unique_ptr<Runner> runner;
};

const QString kN0 = QStringLiteral("C:\\ZivUrIzo9\\TTimingN0.dat");
const QString kK0 = QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat");

// --- start-up ---

struct StartCase {
    const char* name;
    QStringList markers;
    QString station;
    QStringList asked;
};

class StartUpFiles : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUpFiles, FixTheStationAndAskWhatStartUpMustAsk) {
    const StartCase& c = GetParam();
    Logic l;
    for (const QString& marker : c.markers) St::createMarker(marker);
    l.startUp();
    EXPECT_EQ(l.runner->PCStanice(), c.station);
    EXPECT_EQ(l.host.asked, c.asked);
    EXPECT_TRUE(St::exists(files::kRunOVXim));
    EXPECT_EQ(readTable(files::stationSchedule(c.station)).count(), 0);
    EXPECT_EQ(readTable(files::enteredTimings(files::kPrivateFolder, c.station)).count(), 0);
    EXPECT_EQ(l.host.listedCount, 0);
    EXPECT_TRUE(l.dialogs.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Runner, StartUpFiles,
                         ::testing::Values(StartCase{"Primary", {}, QStringLiteral("0"), {}},
                                           StartCase{"SecondaryWithoutANumber",
                                                     {files::kTTimingSec},
                                                     QStringLiteral("100"),
                                                     {QStringLiteral("station number")}},
                                           StartCase{"NotCorrectlyClosed",
                                                     {files::kRunOVXCheck, files::kRunOVXim},
                                                     QStringLiteral("0"),
                                                     {QStringLiteral("already running")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the Play loop ---

TEST(Runner, PlaysTheScheduleRunByRunAndComesBackIdle) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    St::createMarker(files::kDaSTmr);
    writeTable(kN0, {entry(QStringLiteral("Second"), QStringLiteral("B"), now + 2 * kMinuteDays, 0, 0, 300),
                     entry(QStringLiteral("First"), QStringLiteral("A"), now + kMinuteDays, 0, 0, 300)});
    l.startUp();
    ASSERT_EQ(l.host.listedCount, 2);
    l.runner->Play();

    EXPECT_EQ(l.host.shown, (QStringList{"playing", "names First", "display 360 s", "names Second",
                                         "display 360 s", "idle"}));
    EXPECT_EQ(readTable(kK0).count(), 0);
    EXPECT_EQ(l.host.listedCount, 0);
    Memo log;
    log.load(files::dataPath(files::kRunLog));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].contains(QStringLiteral("First")));
    EXPECT_FALSE(l.runner->JeTiming());
    EXPECT_FALSE(l.runner->state().loopPerforming);
}

TEST(Runner, PlayWithoutAStationScheduleSaysErrorK2AndNeverPlays) {
    Logic l;
    l.startUp();
    QFile::remove(l.root.native(kK0));
    l.runner->Play();
    EXPECT_EQ(l.dialogs.messages, QStringList{QStringLiteral("Error K 2")});
    EXPECT_TRUE(l.host.shown.isEmpty());
}

TEST(Runner, AnAbandonedLoopLeavesNothingDueOrRunningAndPassesTheErrorOn) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    St::createMarker(files::kDaSTmr);
    writeTable(kN0, {entry(QStringLiteral("Failing"), QStringLiteral("F"), now + 20.0 / 86400)});
    l.startUp();
    // The station schedule cannot be written once the run is due: the run cannot be taken out of it.
    FullDisk full([&](const QString& path) { return path == kK0 && l.runner->JeTiming(); });
    EXPECT_THROW(l.runner->Play(), FileError);
    EXPECT_EQ(l.host.shown, (QStringList{"playing", "names Failing", "display abandoned"}));
    EXPECT_FALSE(l.runner->JeTiming());
    EXPECT_FALSE(l.runner->state().Z_Timer);
    EXPECT_FALSE(l.runner->state().loopPerforming);
}

// --- a full disk ---

// Notices go into the host's record too, so that a test sees them among what the window shows.
class OrderedDialogs : public ScriptedDialogs {
public:
    explicit OrderedDialogs(QStringList& order) : order_(order) {}
    void notice(const QString& text) override {
        ScriptedDialogs::notice(text);
        order_.append(QStringLiteral("notice ") + text.section(QLatin1Char('\n'), 0, 0));
    }

private:
    QStringList& order_;
};

QString noticeOf(int message, const QString& path, int language) {
    return FATisk(message, language) + QLatin1Char('\n') + path + QStringLiteral("\nNo space left on device");
}

Memo memoOf(const QString& path) {
    Memo memo;
    memo.loadIfExists(path);
    return memo;
}

// The lost-run log cannot be written at start-up: start-up and the refreshes go on, the runs stay in the
// station schedule and nothing claims they are in the lost data; once the log can be written a refresh
// logs them, once, with their protocols.
TEST(DiskFull, LostRunsThatCannotBeLoggedStayInTheScheduleAndAreLoggedOnceLater) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    St::createMarker(files::kProtokolSUMA);
    const KlientTiming later =
        clientEntry(QStringLiteral("Later"), QStringLiteral("L"), QStringLiteral("1960"), QString(),
                    QStringLiteral("LaterS"), QStringLiteral("Later 1960"), now + 1, 0, 0, 300);
    const KlientTiming missed =
        clientEntry(QStringLiteral("Missed"), QStringLiteral("M"), QStringLiteral("1960"), QString(),
                    QStringLiteral("MissedS"), QStringLiteral("Missed 1960"), now - 2.0 / 24, 0, 0, 300);
    writeTable(kN0, {later});
    writeTable(kK0, {later, missed});
    const QString lostLog = files::dataPath(files::kLostRunLog);
    {
        FullDisk full([&](const QString& path) { return path == lostLog; });
        l.startUp();
        l.runner->NaCtiData();
        EXPECT_GE(full.failures, 3);  // start-up's pass and both refreshes tried
    }
    ASSERT_FALSE(l.dialogs.notices.isEmpty());
    for (const QString& notice : l.dialogs.notices)
        EXPECT_EQ(notice,
                  noticeOf(protocols::kLostRunLogNotWrittenMessage, lostLog, l.runner->state().Languagem));
    EXPECT_TRUE(l.dialogs.messages.isEmpty()) << l.dialogs.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(fileExists(lostLog));
    EXPECT_EQ(l.host.listedCount, 2);
    EXPECT_EQ(readTable(kK0).count(), 2);

    l.dialogs.notices.clear();
    l.runner->NaCtiData();
    l.runner->NaCtiData();
    EXPECT_TRUE(l.dialogs.notices.isEmpty()) << l.dialogs.notices.join(QLatin1Char('\n')).toStdString();
    const QStringList lines = memoOf(lostLog).lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Missed")));
    EXPECT_EQ(readTable(kK0).count(), 1);
    const QStringList protocol =
        memoOf(files::kDefaultProtocolFolder + QStringLiteral("\\MissedS") + files::kProtocolSuffix).lines();
    EXPECT_EQ(protocol.filter(protocols::kLostPrefix).size(), 1);
}

// The run log cannot be written for one run: the loop performs it, takes it out of the schedule and goes
// on; the notice comes once the run is under way, and its line is written with the next one.
TEST(DiskFull, ARunLogThatCannotBeWrittenNeverStopsTheLoop) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    OrderedDialogs dialogs(l.host.shown);
    l.runner->services.dialogs = &dialogs;
    St::createMarker(files::kDaSTmr);
    writeTable(kN0, {entry(QStringLiteral("Second"), QStringLiteral("B"), now + 2 * kMinuteDays, 0, 0, 300),
                     entry(QStringLiteral("First"), QStringLiteral("A"), now + kMinuteDays, 0, 0, 300)});
    l.startUp();
    const QString runLog = files::dataPath(files::kRunLog);
    int runLogWrites = 0;
    FullDisk full([&](const QString& path) { return path == runLog && ++runLogWrites == 1; });
    l.runner->Play();

    const QString notice =
        QStringLiteral("notice ") + FATisk(protocols::kRunLogNotWrittenMessage, l.runner->state().Languagem);
    EXPECT_EQ(l.host.shown, (QStringList{"playing", "names First", "display 360 s", notice, "names Second",
                                         "display 360 s", "idle"}));
    EXPECT_EQ(dialogs.notices, QStringList{noticeOf(protocols::kRunLogNotWrittenMessage, runLog,
                                                    l.runner->state().Languagem)});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(readTable(kK0).count(), 0);
    const QStringList lines = memoOf(runLog).lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("First")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Second")));
}

// The loop is abandoned before the run (its schedule cannot be written): the notice of what failed on
// the way promises no therapy, and no line of the run log tells of the run, which stays in the schedule
// and is performed by the next Play.
TEST(DiskFull, NoticesBeforeAnAbandonedRunPromiseNothing) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    St::createMarker(files::kDaSTmr);
    St::createMarker(files::kEmaTim);
    writeTable(kN0, {clientEntry(QStringLiteral("Mail"), QStringLiteral("M"), QStringLiteral("1960"),
                                 QStringLiteral("jan.novak@example.cz"), QString(), QString(),
                                 now + kMinuteDays, 0, 0, 300)});
    l.startUp();
    const QString runLog = files::dataPath(files::kRunLog);
    const QString address = files::privatePath(files::kTimingEmailAdr);
    {
        FullDisk full([&](const QString& path) {
            return path == runLog || path == address || (path == kK0 && l.runner->JeTiming());
        });
        EXPECT_THROW(l.runner->Play(), FileError);
    }
    const int language = l.runner->state().Languagem;
    EXPECT_EQ(l.dialogs.notices,
              QStringList{noticeOf(protocols::kHandOffFailedNoRunMessage, address, language)});
    EXPECT_EQ(readTable(kK0).count(), 1);
    EXPECT_TRUE(memoOf(runLog).lines().isEmpty());  // no line tells of a run that did not take place

    l.host.shown.clear();
    l.runner->Play();
    EXPECT_EQ(l.host.shown, (QStringList{"playing", "names Mail", "display 360 s", "idle"}));
    EXPECT_EQ(memoOf(runLog).lines().size(), 1);
}

// --- the refresh and the editor ---

// The clock's daily reload falls due (just after midnight) while the editor holds refreshes: it waits
// for the editor's release and then runs once.
TEST(RefreshHold, TheClocksReloadDueDuringAHoldRunsOnceAfterIt) {
    const double day = dayCount(2024, 3, 14);
    Logic l(day + 0.75);
    l.startUp();
    l.runner->clockTick();  // an evening tick arms the daily reload
    const int before = l.host.refreshes;

    l.runner->holdRefreshes();
    l.runner->holdRefreshes();  // holds nest
    l.clock.set(day + 1 + 2.0 / 1440);
    l.runner->clockTick();
    l.runner->NaCtiData();  // any other refresh asked for meanwhile is the same one
    EXPECT_EQ(l.host.refreshes, before);
    EXPECT_TRUE(l.runner->refreshPending());
    l.runner->releaseRefreshes();
    EXPECT_EQ(l.host.refreshes, before);
    l.runner->releaseRefreshes();
    EXPECT_EQ(l.host.refreshes, before + 1);
    EXPECT_FALSE(l.runner->refreshPending());

    // Without a hold the next midnight's reload runs at its tick.
    l.clock.set(day + 1 + 0.75);
    l.runner->clockTick();
    l.clock.set(day + 2 + 2.0 / 1440);
    l.runner->clockTick();
    EXPECT_EQ(l.host.refreshes, before + 2);
}

// An editor operation asked for inside a refresh's pause waits for the refresh, and then runs from the
// event loop, with no refresh running, once.
TEST(RefreshHold, AnOperationAskedForDuringARefreshRunsAfterIt) {
    Logic l;
    l.startUp();
    int ran = 0;
    bool busyWhenRun = true;
    std::unique_ptr<PumpTimer> click;
    click = l.pump.createTimer([&] {
        click->stop();
        ASSERT_TRUE(l.runner->NaCtiDataBusy());
        l.runner->runWhenRefreshed([&] {
            ++ran;
            busyWhenRun = l.runner->NaCtiDataBusy();
        });
    });
    click->start(50);  // inside the refresh's pause of 100 ms
    l.runner->NaCtiData();
    EXPECT_EQ(ran, 0);
    l.pump.run(10);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(busyWhenRun);
    l.pump.run(1000);
    EXPECT_EQ(ran, 1);

    // With no refresh running it runs at the event loop's next turn.
    l.runner->runWhenRefreshed([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    l.pump.run(1);
    EXPECT_EQ(ran, 2);
}

// A refresh that finds nothing changed lists the runs without reading a schedule file; one after the
// station schedule was rewritten behind the chain's back reads it, and makes the run taken out anew
// (it is not due).
TEST(Refresh, NothingChangedListsTheRunsWithoutReadingAFile) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    Logic l(now);
    writeTable(kN0, {entry(QStringLiteral("Daily"), QStringLiteral("D"), now + 0.1, 7, 5, 300),
                     entry(QStringLiteral("Single"), QStringLiteral("S"), now + 0.2, 0, 0, 300)});
    l.startUp();
    const QStringList first = l.host.listed;
    ASSERT_EQ(l.host.listedCount, 9);  // eight daily runs and the single one

    qint64 read = 0;
    // The schedule files' bytes (a setting of a few bytes is read at every refresh).
    setReadProbeForTests([&](const QString& path, qint64 bytes) {
        if (path.contains(QStringLiteral("TTiming"))) read += bytes;
    });
    l.runner->NaCtiData();
    setReadProbeForTests({});
    EXPECT_EQ(read, 0);
    EXPECT_EQ(l.host.listed, first);

    ScheduleTable runs = readTable(kK0);
    runs[runs.count()].clear();
    runs.setCount(runs.count() - 1);
    writeScheduleFile(kK0, runs);
    l.clock.advanceMs(1000);
    read = 0;
    setReadProbeForTests([&](const QString& path, qint64 bytes) { read += path == kK0 ? bytes : 0; });
    l.runner->NaCtiData();
    setReadProbeForTests({});
    EXPECT_GT(read, 0);
    EXPECT_EQ(l.host.listed, first);
    EXPECT_EQ(readTable(kK0).count(), 9);
}

// --- the clock ---

TEST(Clock, ThePlayFrameShowsWhileIdleBlinksWhilePlayingAndPlayGoesOnASecondaryStation) {
    Logic l;
    QList<PlayFrame> frames;
    for (const bool idle : {true, true, true, false, false, false, false, true})
        frames.append(l.runner->tickPlayFrame(idle));
    EXPECT_EQ(frames,
              (QList<PlayFrame>{PlayFrame::Shown, PlayFrame::Shown, PlayFrame::Shown, PlayFrame::Shown,
                                PlayFrame::Hidden, PlayFrame::Shown, PlayFrame::Hidden, PlayFrame::Shown}));
    St::createMarker(files::kTTimingSec);
    EXPECT_EQ(l.runner->tickPlayFrame(true), PlayFrame::NoPlay);
    EXPECT_EQ(l.runner->tickPlayFrame(false), PlayFrame::NoPlay);
}

// --- the run display ---

QStringList stripPictures(std::initializer_list<int> pictures) {
    QStringList names;
    for (const int k : pictures) names.append(QStringLiteral("TherapyL%1.png").arg(k));
    return names;
}

// Strip pictures 0..28 in the picture folder, but `missing`.
void installStripPictures(const TempDriveRoot& root, int missing = -1) {
    QDir().mkpath(root.native(QStringLiteral("C:\\ZivUrIzo9\\PicWovx")));
    for (int k = 0; k <= 28; ++k)
        if (k != missing) writeWholeFile(play::stripPicturePath(k), QByteArray("png"));
}

const QString kEndShown = QStringLiteral("end       Therapy is over.");

TEST(RunDisplay, StepsThroughThePicturesOverTheRunThenShowsTheEndMessageForThreeSeconds) {
    // A missing picture is skipped: the strips keep the one before, the run keeps its length.
    for (const int missing : {-1, 3, 0}) {
        SCOPED_TRACE(missing);
        Logic l;
        l.runner->stateForTests().Languagem = 1;
        installStripPictures(l.root, missing);
        l.runner->stateForTests().timec = 360;
        l.runner->stateForTests().Z_Timer = true;
        const long long start = l.clock.elapsedMs();
        l.runner->Terapie();
        EXPECT_EQ(l.host.stepIntervalMs, 12414);
        while (l.runner->state().Z_Timer && l.clock.elapsedMs() - start < 400000) l.pump.run(50);
        EXPECT_FALSE(l.runner->state().Z_Timer);
        EXPECT_GE(l.clock.elapsedMs() - start, 29 * 12414 + 3000);
        EXPECT_LT(l.clock.elapsedMs() - start, 29 * 12414 + 3000 + 100);

        QStringList expected =
            QStringList{QStringLiteral("shown")} +
            stripPictures({0,  12, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                           26, 27, 28, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 11, 0}) +
            QStringList{kEndShown, QStringLiteral("hidden")};
        expected.removeAll(QStringLiteral("TherapyL%1.png").arg(missing));
        EXPECT_EQ(l.host.display, expected);
        // Nothing steps on after the end.
        l.pump.run(60000);
        EXPECT_EQ(l.host.display, expected);
    }
}

TEST(RunDisplay, StopEndsTheDisplayAtItsNextStep) {
    Logic l;
    l.runner->stateForTests().Languagem = 1;
    installStripPictures(l.root);
    l.runner->stateForTests().timec = 201;
    l.runner->stateForTests().Z_Timer = true;
    l.runner->Terapie();
    EXPECT_EQ(l.host.stepIntervalMs, 6931);
    while (l.runner->state().timercas < 5) l.pump.run(50);
    const long long stopped = l.clock.elapsedMs();
    const qsizetype shownBefore = l.host.display.size();
    l.runner->STOP();
    EXPECT_FALSE(l.runner->state().Z_Timer);
    l.pump.run(6931 + 3000);
    // The step after Stop shows the last picture, then the neutral one with the end message.
    EXPECT_EQ(l.host.display.mid(shownBefore),
              (stripPictures({11, 0}) + QStringList{kEndShown, QStringLiteral("hidden")}));
    EXPECT_LE(l.clock.elapsedMs() - stopped, 6931 + 3000);
    const QStringList ended = l.host.display;
    l.pump.run(60000);
    EXPECT_EQ(l.host.display, ended);
}

// --- the chooser step and the end of the program ---

struct SecondaryStation : Logic {
    SecondaryStation() {
        QDir().mkpath(root.native(QStringLiteral("D:\\Share")));
        St::writeLine(files::kCestaTime, QStringLiteral("D:\\Share"));
        St::createMarker(files::kTTimingSec);
        startUp();
        writeWholeFile(files::privatePath(files::kTimingEmailAdr), QByteArray("a@b.c"));
        writeWholeFile(files::privatePath(files::kWischesMeTim), QByteArray("x"));
    }
    const QString n100 = QStringLiteral("D:\\Share\\TTimingN100.dat");
    const QString k100 = QStringLiteral("C:\\ZivUrIzo9\\TTimingK100.dat");
};

TEST(StationChooserStep, WaitsForAUsableNumberThenClearsStation100AndEnds) {
    SecondaryStation l;
    ASSERT_EQ(l.runner->PCStanice(), QStringLiteral("100"));
    ASSERT_TRUE(fileExists(l.n100));
    ASSERT_TRUE(fileExists(l.k100));
    // A number that names no station is no choice yet.
    auto noStation = actAfter(l.pump, 1000, [] { St::writeLine(files::kTTNrPC, QStringLiteral("12")); });
    auto chosen = actAfter(l.pump, 3000, [] { St::writeLine(files::kTTNrPC, QStringLiteral("4")); });
    const long long start = l.clock.elapsedMs();
    l.runner->ZadatPCStanice([] { return true; });
    EXPECT_GE(l.clock.elapsedMs() - start, 3000);
    for (const QString& gone :
         {l.n100, l.k100, files::privatePath(files::kTimingEmailAdr), files::privatePath(files::kRunOVXim)})
        EXPECT_FALSE(fileExists(gone)) << gone.toStdString();
    EXPECT_TRUE(St::exists(files::kWischesMeTim));
    EXPECT_EQ(St::readLine(files::kTTNrPC), QStringLiteral("4"));
    EXPECT_EQ(l.lifetime.endRequests(), 1);
    EXPECT_FALSE(l.lifetime.restartRequested());
}

TEST(StationChooserStep, AChooserClosedWithoutAChoiceOrAnEndingProgramStopsTheWait) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "ending");
        SecondaryStation l;
        bool open = true;
        auto act = actAfter(l.pump, 2000, [&] {
            if (closed)
                open = false;
            else
                l.lifetime.endProgram();
        });
        const long long start = l.clock.elapsedMs();
        l.runner->ZadatPCStanice([&] { return open; });
        EXPECT_GE(l.clock.elapsedMs() - start, 2000);
        EXPECT_LT(l.clock.elapsedMs() - start, 3000);
        // The station goes on as "100" on its files.
        for (const QString& kept : {l.n100, l.k100, files::privatePath(files::kTimingEmailAdr),
                                    files::privatePath(files::kRunOVXim)})
            EXPECT_TRUE(fileExists(kept)) << kept.toStdString();
        EXPECT_EQ(l.lifetime.endRequests(), closed ? 0 : 1);
    }
}

TEST(Runner, EndAndClosingTheWindowEndTheProgramWithWhatEachRemoves) {
    const QString address = files::privatePath(files::kTimingEmailAdr);
    const QString wishes = files::privatePath(files::kWischesMeTim);
    const QString marker = files::privatePath(files::kRunOVXim);
    struct Case {
        const char* name;
        void (Runner::*end)();
        QStringList gone;
        QStringList kept;
    };
    for (const Case& c : {Case{"Konec", &Runner::Konec, {address, wishes, marker}, {}},
                          Case{"windowClosed", &Runner::windowClosed, {marker}, {address, wishes}}}) {
        SCOPED_TRACE(c.name);
        Logic l;
        l.startUp();
        writeWholeFile(address, QByteArray("a@b.c"));
        writeWholeFile(wishes, QByteArray("x"));
        ((*l.runner).*c.end)();
        for (const QString& gone : c.gone) EXPECT_FALSE(fileExists(gone)) << gone.toStdString();
        for (const QString& kept : c.kept) EXPECT_TRUE(fileExists(kept)) << kept.toStdString();
        EXPECT_EQ(l.lifetime.endRequests(), 1);
        EXPECT_FALSE(l.lifetime.restartRequested());
    }
}

TEST(Runner, LostOpensTheLostRunLogOnlyWhenThereIsOne) {
    Logic l;
    l.startUp();
    l.runner->Lost();
    EXPECT_TRUE(l.launcher.documents.isEmpty());
    writeWholeFile(files::dataPath(files::kLostRunLog), QByteArray("x"));
    l.runner->Lost();
    EXPECT_EQ(l.launcher.documents, QStringList{files::dataPath(files::kLostRunLog)});
}

}  // namespace
}  // namespace orvana
