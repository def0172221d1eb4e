// The Play loop, the run display and the e-mail hand-off, driven in virtual time: the clock and every
// timer and pause go through the fake clock and the virtual pump, so a run of minutes passes in a moment
// with the window's algorithm unchanged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Unit21.h"
#include "core/DayTime.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "mainwindow/EmailHandoff.h"
#include "mainwindow/ListLine.h"
#include "mainwindow/PlayLogic.h"
#include "mainwindow/Protocols.h"
#include "support/Fixtures.h"
#include "support/MainWindowHarness.h"
#include "support/ScriptedServices.h"

namespace orvana {
namespace {

using namespace test;

// Strip picture k of the tests: one colour per picture, so the shown picture can be told by a pixel.
QColor stripColour(int k) { return QColor(20 + 8 * k, 230 - 7 * k, 90); }

int pictureOf(const QLabel* strip) {
    const QPixmap pm = strip->pixmap();
    if (pm.isNull()) return -1;
    const QColor c = pm.toImage().pixelColor(0, 0);
    for (int k = 0; k <= 28; ++k)
        if (c == stripColour(k)) return k;
    return -2;
}

QStringList surnames(const ScheduleTable& table) {
    QStringList names;
    for (int i = 1; i <= table.count(); ++i) names.append(table[i].pp.text());
    return names;
}

// 14 March 2024, 10:00 (a function, so it is computed after the date helpers are ready).
double base() { return dayCount(2024, 3, 14, 10, 0); }
constexpr double kSecondDays = 1.0 / 86400.0;

class PlayWindow : public ::testing::Test {
protected:
    void SetUp() override {
        h.random = SeededRandom(11);
        QDir().mkpath(root.native(files::kPrivateFolderNoSlash));
        QDir().mkpath(root.native(files::kPictureFolder));
        SettingsStore::writeInt(files::kLangv, 1);  // English texts
        for (int k = 0; k <= 28; ++k) installStripPicture(k);
    }

    void TearDown() override {
        observers.clear();
        h.stop();
        form = nullptr;
    }

    void installStripPicture(int k) {
        QImage img(14, 615, QImage::Format_RGB32);
        img.fill(stripColour(k));
        ASSERT_TRUE(img.save(root.native(play::stripPicturePath(k)), "PNG"));
    }

    void marker(const QString& name) { SettingsStore::createMarker(name); }

    // Starts the program's windows; the main window's creation runs start-up.
    void open() { form = &h.start(); }

    // Single timings, latest first, as the station's entered timings; the refresh turns them into runs.
    void enter(const std::vector<KlientTiming>& timings) {
        writeTable(files::enteredTimings(files::kPrivateFolder, QStringLiteral("0")), timings);
    }

    static KlientTiming run(const QString& surname, double when, int pom = 168, const QString& email = {}) {
        return clientEntry(surname, QStringLiteral("Jan"), QStringLiteral("1.2.1960"), email,
                           surname + QStringLiteral("S"), surname + QStringLiteral(" 1960"), when, 0, 0, pom);
    }

    // Runs `fn` every `ms` of virtual time inside whatever waits.
    void every(int ms, std::function<void()> fn) {
        observers.push_back(pump.createTimer(std::move(fn)));
        observers.back()->start(ms);
    }

    template <typename T>
    T* widget(const char* name) {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    double seconds() const { return clock.elapsedMs() / 1000.0; }

    void expectIdle() {
        EXPECT_TRUE(widget<QPushButton>("Play")->isEnabled());
        EXPECT_TRUE(widget<QPushButton>("Konec")->isEnabled());
        EXPECT_TRUE(widget<QPushButton>("Setting")->isEnabled());
        EXPECT_FALSE(widget<QPushButton>("STOP")->isEnabled());
        EXPECT_TRUE(widget<QLineEdit>("Prijmeni")->text().isEmpty());
        EXPECT_TRUE(widget<QLineEdit>("Jmeno")->text().isEmpty());
        EXPECT_TRUE(widget<QLineEdit>("Datum_Naroz")->text().isEmpty());
    }

    QStringList runLog() { return linesOf(files::dataPath(files::kRunLog)); }
    QStringList lostLog() { return linesOf(files::dataPath(files::kLostRunLog)); }

    static QStringList linesOf(const QString& path) {
        if (!fileExists(path)) return {};
        Memo memo;
        memo.load(path);
        return memo.lines();
    }

    void pressStopWhen(std::function<bool()> condition) {
        every(100, [this, condition = std::move(condition)] {
            auto* stop = form->findChild<QPushButton*>(QStringLiteral("STOP"));
            if (stop->isEnabled() && condition()) stop->click();
        });
    }

    MainWindowHarness h{base()};
    TempDriveRoot& root = h.root;
    FakeClock& clock = h.clock;
    VirtualPump& pump = h.pump;
    ScriptedDialogs& dialogs = h.dialogs;
    RecordingLauncher& launcher = h.launcher;
    TForm21* form = nullptr;
    std::vector<std::unique_ptr<PumpTimer>> observers;
};

// What an observer sees of the run display while the loop runs.
struct DisplayWatch {
    std::vector<int> pictures;   // the strip pictures in the order shown, each change once
    std::vector<double> starts;  // when the display became active (seconds of virtual time)
    QStringList names;           // the surname shown at each start
    std::optional<int> stationCountAtStart;
    QString addressAtStart;
    bool addressFileAtStart = false;
    QString endMessage;
    double endMessageFrom = -1, endMessageTo = -1;
    int intervalMs = 0;
    bool wasActive = false;
};

class WatchedPlay : public PlayWindow {
protected:
    // Samples the display every 100 ms of virtual time.
    void watch() {
        every(100, [this] {
            const auto* strip = form->findChild<QLabel*>(QStringLiteral("TherapyL1"));
            const auto* message = form->findChild<QLineEdit*>(QStringLiteral("MessageZkonc"));
            if (form->runner().state().Z_Timer && !w.wasActive) {
                w.starts.push_back(seconds());
                w.names.append(form->findChild<QLineEdit*>(QStringLiteral("Prijmeni"))->text());
                w.intervalMs = form->TimerTherap().interval();
                if (!w.stationCountAtStart)
                    w.stationCountAtStart = readTable(files::stationSchedule(QStringLiteral("0"))).count();
                const QString address = files::privatePath(files::kTimingEmailAdr);
                w.addressFileAtStart = fileExists(address) && !folderExists(address);
                if (w.addressFileAtStart) w.addressAtStart = QString::fromLatin1(readWholeFile(address));
            }
            w.wasActive = form->runner().state().Z_Timer;
            if (!strip->isHidden()) {
                const int k = pictureOf(strip);
                if (w.pictures.empty() || w.pictures.back() != k) w.pictures.push_back(k);
            }
            if (!message->isHidden()) {
                if (w.endMessageFrom < 0) w.endMessageFrom = seconds();
                w.endMessageTo = seconds();
                w.endMessage = message->text();
            }
        });
    }
    DisplayWatch w;
};

std::vector<int> fullSequence() {
    std::vector<int> v;
    for (int k = 12; k <= 28; ++k) v.push_back(k);
    for (int k = 1; k <= 11; ++k) v.push_back(k);
    v.push_back(0);
    return v;
}

// --- a whole run ---

TEST_F(WatchedPlay, AWholeRunFromDueToEndMessage) {
    marker(files::kProtokolSUMA);
    marker(files::kDaSTmr);
    // Half a second before 10:10: the loop's own list shows 10:09, the refresh's rounded list 10:10.
    enter({run(QStringLiteral("Later"), base() + 599.5 * kSecondDays),
           run(QStringLiteral("Novák"), base() + 120 * kSecondDays, 300)});
    open();
    watch();
    // Once the loop has rebuilt the list after the first run, Stop, so the later run stays.
    QString rebuiltList;
    every(100, [&] {
        auto* stop = form->findChild<QPushButton*>("STOP");
        if (w.endMessageTo > 0 && !form->runner().state().Z_Timer && form->runner().state().pcEe == 1 &&
            stop->isEnabled()) {
            const auto* list = form->findChild<QListWidget*>(QStringLiteral("Seznamprehled"));
            if (list->count() == 1) rebuiltList = list->item(0)->text();
            stop->click();
        }
    });
    form->findChild<QPushButton*>(QStringLiteral("Play"))->click();

    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Novák")});
    // Due 120 s after the clock's start: it starts within a poll (and the observer's 100 ms).
    EXPECT_GE(w.starts[0], 120.0);
    EXPECT_LE(w.starts[0], 120.3);
    // pom 300 runs 360 s in 29 steps of 12414 ms, then the end message for 3 s.
    EXPECT_EQ(w.intervalMs, 12414);
    EXPECT_EQ(w.pictures, fullSequence());
    EXPECT_EQ(w.endMessage, QStringLiteral("      Therapy is over."));
    EXPECT_NEAR(w.endMessageFrom - w.starts[0], 29 * 12.414, 0.3);
    EXPECT_NEAR(w.endMessageTo - w.endMessageFrom, 3.0, 0.25);

    // The performed run left the station schedule before its display started.
    ASSERT_TRUE(w.stationCountAtStart.has_value());
    EXPECT_EQ(*w.stationCountAtStart, 1);
    const ScheduleTable left = readTable(files::stationSchedule(QStringLiteral("0")));
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left[1].pp.text(), QStringLiteral("Later"));

    // The run log holds its list line, the protocol summary a header and the entry.
    const QStringList log = runLog();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("14.3.2024 10:02     Novák     Jan     1.2.1960")))
        << log[0].toStdString();
    Memo summary;
    summary.load(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\NovákS SUMA.txt"));
    ASSERT_EQ(summary.lines().size(), 7);
    EXPECT_EQ(summary.lines()[0], QStringLiteral("Jan Novák"));
    EXPECT_TRUE(summary.lines()[5].startsWith(QStringLiteral("Orvana Therapy TIMING  14.3.2024 10:02:")));
    EXPECT_TRUE(summary.lines()[5].endsWith(QStringLiteral(" /6 min./"))) << summary.lines()[5].toStdString();

    // Back to idle, display hidden, the list rebuilt with the run left.
    expectIdle();
    EXPECT_FALSE(form->runner().state().Z_Timer);
    EXPECT_FALSE(form->runner().JeTiming());
    EXPECT_TRUE(widget<QLabel>("TherapyL1")->isHidden());
    EXPECT_TRUE(widget<QLabel>("TherapyL2")->isHidden());
    EXPECT_TRUE(widget<QLabel>("Image1")->isHidden());
    EXPECT_TRUE(widget<QLineEdit>("MessageZkonc")->isHidden());
    EXPECT_TRUE(rebuiltList.startsWith(QStringLiteral("14.3.2024 10:09     Later")))
        << rebuiltList.toStdString();
    ASSERT_EQ(widget<QListWidget>("Seznamprehled")->count(), 1);
    EXPECT_TRUE(widget<QListWidget>("Seznamprehled")
                    ->item(0)
                    ->text()
                    .startsWith(QStringLiteral("14.3.2024 10:10     Later")));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WatchedPlay, TwoRunsAtTheSameMinuteArePlayedOneAfterTheOtherHigherSlotFirst) {
    marker(files::kDaSTmr);
    const double at = base() + 60 * kSecondDays;
    // Equal times keep their order: slot 1 "First", slot 2 "Second"; the loop takes the higher slot first.
    enter({run(QStringLiteral("First"), at), run(QStringLiteral("Second"), at)});
    open();
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, (QStringList{QStringLiteral("Second"), QStringLiteral("First")}));
    ASSERT_EQ(w.starts.size(), 2u);
    // pom 168 runs 201 s; the second run starts right after the first display with its end message.
    const double firstEnd = w.starts[0] + 29 * 6.931 + 3.0;
    EXPECT_GE(w.starts[1], firstEnd - 0.2);
    EXPECT_LE(w.starts[1], firstEnd + 1.5);
    const QStringList log = runLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Second")));
    EXPECT_TRUE(log[1].contains(QStringLiteral("First")));
    expectIdle();
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
}

TEST_F(WatchedPlay, ARunAlreadyDueWhenTheLoopReadsTheScheduleStartsAtOnce) {
    open();
    watch();
    // The schedule the loop reads after the refresh at Play holds a run from 10 minutes ago, as a
    // refresh in another window could have left it.
    double written = -1;
    every(10, [&] {
        if (written < 0 && form->findChild<QPushButton*>("STOP")->isEnabled() &&
            !form->runner().state().RefreshNacti) {
            writeTable(files::stationSchedule(QStringLiteral("0")),
                       {run(QStringLiteral("Past"), clock.now() - 600 * kSecondDays)});
            written = seconds();
        }
    });
    press(*form, "Play");

    ASSERT_GE(written, 0);
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Past")});
    EXPECT_LE(w.starts[0] - written, 0.5);
    expectIdle();
}

TEST_F(WatchedPlay, TheAutomaticStartPressesPlay) {
    marker(files::kStartAutoCas);
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Auto"), base() + 30 * kSecondDays)});
    open();
    watch();
    pump.run(11000);  // the start-up one-shot fires after 10 s and the loop runs inside it
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Auto")});
    EXPECT_EQ(runLog().size(), 1);
    expectIdle();
}

TEST_F(WatchedPlay, TheAutomaticStartStartsNoSecondLoopInsideARunningOne) {
    marker(files::kStartAutoCas);
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Early"), base() + 5 * kSecondDays, 300)});
    open();
    watch();
    // The user presses Play before the automatic start; it comes 10 s after start-up, during the run.
    bool idleDuringRun = false;
    every(100, [&] {
        if (form->runner().state().Z_Timer && !form->findChild<QPushButton*>("STOP")->isEnabled())
            idleDuringRun = true;
    });
    press(*form, "Play");

    EXPECT_FALSE(idleDuringRun);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Early")});
    EXPECT_EQ(runLog().size(), 1);
    EXPECT_FALSE(form->Startcasovani().isActive());
    expectIdle();
}

TEST_F(WatchedPlay, TheAutomaticStartDoesNotPlayOnASecondaryStation) {
    marker(files::kTTimingSec);
    SettingsStore::writeLine(files::kTTNrPC, QStringLiteral("1"));
    marker(files::kStartAutoCas);
    marker(files::kDaSTmr);
    writeTable(files::enteredTimings(files::kPrivateFolder, QStringLiteral("1")),
               {run(QStringLiteral("Elsewhere"), base() + 30 * kSecondDays)});
    open();
    ASSERT_EQ(form->runner().PCStanice(), QStringLiteral("1"));
    watch();
    bool stopEnabled = false;
    every(100, [&] { stopEnabled = stopEnabled || form->findChild<QPushButton*>("STOP")->isEnabled(); });
    pump.run(11000 + 240000);

    EXPECT_FALSE(stopEnabled);
    EXPECT_TRUE(w.starts.empty());
    EXPECT_TRUE(runLog().isEmpty());
    EXPECT_FALSE(form->Startcasovani().isActive());
}

// --- a refresh while a run starts ---

TEST_F(WatchedPlay, ARefreshWhileTheRunStartsKeepsTheScheduleItWrote) {
    enter({run(QStringLiteral("Now"), base() + 20 * kSecondDays)});
    open();
    watch();
    bool refreshed = false;
    every(10, [&] {
        if (!refreshed && form->runner().JeTiming()) {
            // Timings that came in meanwhile (from another station, say) are taken in by a refresh of the
            // clock while the run starts; that refresh drops the run now due.
            enter({run(QStringLiteral("Added"), base() + 3600 * kSecondDays),
                   run(QStringLiteral("Now"), base() + 20 * kSecondDays)});
            form->NaCtiData();
            refreshed = true;
        }
        // Stop once the display's start has been seen.
        if (form->runner().state().Z_Timer && w.wasActive) form->findChild<QPushButton*>("STOP")->click();
    });
    press(*form, "Play");

    ASSERT_TRUE(refreshed);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Now")});
    // The loop's own table was out of date: it wrote nothing over the refreshed schedule.
    ASSERT_TRUE(w.stationCountAtStart.has_value());
    EXPECT_EQ(*w.stationCountAtStart, 1);
    const ScheduleTable left = readTable(files::stationSchedule(QStringLiteral("0")));
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left[1].pp.text(), QStringLiteral("Added"));
}

// --- no run vanishes ---

// The refresh period does not matter: without one, Play's own refresh is the first to see the run due.
class DueWhileIdle : public WatchedPlay, public ::testing::WithParamInterface<int> {};

TEST_P(DueWhileIdle, ARunThatFellDueWhilePlayWasOffIsPerformedWhenPlayIsPressedWithinTwentyMinutes) {
    SettingsStore::writeInt(files::kRefresh, GetParam());
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Later"), base() + 3600 * kSecondDays),
           run(QStringLiteral("Missed"), base() + 60 * kSecondDays)});
    open();  // at 10:00; the run falls due at 10:01
    pump.run(5 * 60'000LL);
    ASSERT_TRUE(lostLog().isEmpty());
    const double pressed = seconds();
    pressStopWhen([this] { return w.starts.size() == 1 && !form->runner().state().Z_Timer; });
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, QStringList{QStringLiteral("Missed")});
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_LE(w.starts[0] - pressed, 1.0);
    ASSERT_EQ(runLog().size(), 1);
    EXPECT_TRUE(runLog()[0].startsWith(QStringLiteral("14.3.2024 10:01     Missed")));
    EXPECT_TRUE(lostLog().isEmpty());
    EXPECT_EQ(surnames(readTable(files::stationSchedule(QStringLiteral("0")))), QStringList{"Later"});
}

TEST_P(DueWhileIdle, ARunMoreThanTwentyMinutesOverdueIsLoggedAsLostOnceAndNotPerformed) {
    SettingsStore::writeInt(files::kRefresh, GetParam());
    marker(files::kDaSTmr);
    marker(files::kProtokolSUMA);
    enter({run(QStringLiteral("Missed"), base() + 60 * kSecondDays)});
    open();
    pump.run(25 * 60'000LL);
    watch();
    press(*form, "Play");  // nothing left to play: the loop ends at once
    pump.run(3 * 60'000LL);
    press(*form, "Play");

    EXPECT_TRUE(w.starts.empty());
    EXPECT_TRUE(runLog().isEmpty());
    ASSERT_EQ(lostLog().size(), 1);
    EXPECT_TRUE(lostLog()[0].startsWith(QStringLiteral("14.3.2024 10:01     Missed     Jan     1.2.1960")));
    const QStringList summary = linesOf(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\MissedS SUMA.txt"));
    ASSERT_EQ(summary.size(), 7);
    EXPECT_EQ(summary[5],
              QString::fromUtf8("Orvana Timing: !! NEPROBĚHLA Orvana Therapy / NO Orvana Therapy: ") +
                  QStringLiteral("14.3.2024 10:01"));
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Play, DueWhileIdle, ::testing::Values(0, 5),
                         [](const auto& info) { return "RefreshCode" + std::to_string(info.param); });

TEST_F(WatchedPlay, StopAndPlayAgainPerformsARunThatFellDueMeanwhile) {
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Later"), base() + 3600 * kSecondDays),
           run(QStringLiteral("Missed"), base() + 600 * kSecondDays)});
    open();
    watch();
    bool firstStop = false;
    pressStopWhen([&] { return !firstStop && (firstStop = seconds() >= 300); });  // Stop at 10:05
    press(*form, "Play");
    ASSERT_TRUE(firstStop);
    ASSERT_TRUE(w.starts.empty());
    pump.run(10 * 60'000LL);  // 10:15: the run of 10:10 has fallen due meanwhile
    const double pressed = seconds();
    pressStopWhen([this] { return w.starts.size() == 1 && !form->runner().state().Z_Timer; });
    press(*form, "Play");

    EXPECT_EQ(w.names, QStringList{QStringLiteral("Missed")});
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_LE(w.starts[0] - pressed, 1.0);
    EXPECT_EQ(runLog().size(), 1);
    EXPECT_TRUE(lostLog().isEmpty());
}

TEST_F(WatchedPlay, RunsAtTheSameMinuteAreAllPerformedUnderAPeriodicRefreshHoweverLongTheyTake) {
    SettingsStore::writeInt(files::kRefresh, 5);  // a refresh every 61 clock ticks
    marker(files::kDaSTmr);
    const double at = base() + 60 * kSecondDays;
    // Five runs of 6 minutes each: the last one starts about 24 minutes after its time.
    std::vector<KlientTiming> runs;
    for (const char* name : {"E", "D", "C", "B", "A"})
        runs.push_back(run(QString::fromLatin1(name), at, 300));
    enter(runs);
    open();
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, (QStringList{"A", "B", "C", "D", "E"}));
    ASSERT_EQ(w.starts.size(), 5u);
    EXPECT_GT(w.starts[4] - 60, 20 * 60.0);
    EXPECT_EQ(runLog().size(), 5);
    EXPECT_TRUE(lostLog().isEmpty());
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
    expectIdle();
}

TEST_F(WatchedPlay, ARunThatFallsDueWhileARefreshRunsDuringPlayIsPerformedOnce) {
    marker(files::kDaSTmr);
    const double due = base() + 60 * kSecondDays;
    enter({run(QStringLiteral("Later"), base() + 3600 * kSecondDays), run(QStringLiteral("Edge"), due)});
    open();
    watch();
    // The clock's refresh, say, starts in the very millisecond the run falls due, inside the loop's poll
    // pause: the loop last saw the run not yet due, and the refresh prunes its timing as past.
    double refreshAt = -1;
    PumpTimer* everyMs = nullptr;
    every(1, [&] {
        if (clock.now() >= due && form->findChild<QPushButton*>("STOP")->isEnabled()) {
            everyMs->stop();
            refreshAt = clock.now();
            EXPECT_FALSE(form->runner().JeTiming());
            form->NaCtiData();
        }
    });
    everyMs = observers.back().get();
    pressStopWhen([this] { return w.starts.size() == 1 && !form->runner().state().Z_Timer; });
    press(*form, "Play");

    ASSERT_GT(refreshAt, 0);
    EXPECT_LT((refreshAt - due) * 86400.0, 0.0015);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Edge")});
    EXPECT_EQ(runLog().size(), 1);
    EXPECT_TRUE(lostLog().isEmpty());
    EXPECT_EQ(surnames(readTable(files::stationSchedule(QStringLiteral("0")))), QStringList{"Later"});
}

TEST_F(WatchedPlay, ARefreshWhileARunStartsLeavesItPerformedOnce) {
    marker(files::kDaSTmr);
    marker(files::kProtokolSUMA);
    const double at = base() + 60 * kSecondDays;
    enter({run(QStringLiteral("Second"), at), run(QStringLiteral("First"), at)});
    open();
    watch();
    // A refresh inside the protocol writer's pause, after the run has been taken from the loop's table.
    bool refreshed = false;
    every(10, [&] {
        if (!refreshed && form->runner().JeTiming() && !form->runner().state().PRSAdresaProtAktt.isEmpty()) {
            refreshed = true;
            form->NaCtiData();
        }
    });
    press(*form, "Play");

    ASSERT_TRUE(refreshed);
    EXPECT_EQ(w.names, (QStringList{"First", "Second"}));
    EXPECT_EQ(runLog().size(), 2);
    EXPECT_TRUE(lostLog().isEmpty());
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
}

// --- side products that fail ---

struct SummaryFault {
    const char* name;
    std::function<void()> arrange;
    friend void PrintTo(const SummaryFault& fault, std::ostream* os) { *os << fault.name; }
};

class ProtocolFault : public WatchedPlay, public ::testing::WithParamInterface<SummaryFault> {};

TEST_P(ProtocolFault, AProtocolThatCannotBeWrittenNeverStopsARun) {
    marker(files::kDaSTmr);
    marker(files::kProtokolSUMA);
    GetParam().arrange();
    enter({run(QStringLiteral("Two"), base() + 40 * kSecondDays),
           run(QStringLiteral("One"), base() + 20 * kSecondDays)});
    open();
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, (QStringList{"One", "Two"}));
    EXPECT_EQ(runLog().size(), 2);
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
    ASSERT_FALSE(dialogs.notices.isEmpty());
    for (const QString& notice : dialogs.notices)
        EXPECT_TRUE(notice.startsWith(FATisk(protocols::kSummaryNotWrittenMessage, kLanguageEnglish)))
            << notice.toStdString();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    expectIdle();
}

// A folder with a file in it stands where a file should be: it can be neither replaced nor deleted.
void blockWithFolder(const QString& storedPath) {
    QDir().mkpath(DriveMap::toNative(storedPath));
    writeWholeFile(storedPath + QStringLiteral("\\held.txt"), QByteArray("held"));
}

INSTANTIATE_TEST_SUITE_P(
    Play, ProtocolFault,
    ::testing::Values(
        // The base folder lies on a share that is offline: its parent is not there.
        SummaryFault{"BaseFolderOffline",
                     [] { SettingsStore::writeLine(files::kCestaEx, QStringLiteral("Q:\\Offline\\Prot")); }},
        // A file takes the client folder's name.
        SummaryFault{"ClientFolderIsAFile",
                     [] {
                         SettingsStore::writeLine(files::kCestaEx, QStringLiteral("D:\\Prot"));
                         createFolder(QStringLiteral("D:\\Prot"));
                         writeWholeFile(QStringLiteral("D:\\Prot\\One 1960"), QByteArray("x"));
                         writeWholeFile(QStringLiteral("D:\\Prot\\Two 1960"), QByteArray("x"));
                     }},
        // The summaries exist, but their local working copy cannot be made.
        SummaryFault{"WorkingCopyCannotBeMade",
                     [] {
                         QDir().mkpath(DriveMap::toNative(files::kDefaultProtocolFolder));
                         for (const char* stem : {"OneS", "TwoS"})
                             writeWholeFile(files::kDefaultProtocolFolder + QStringLiteral("\\") +
                                                QString::fromLatin1(stem) + files::kProtocolSuffix,
                                            QByteArray("old\r\n"));
                         blockWithFolder(files::privatePath(files::kSUMAsumTim));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatchedPlay, AnAddressFileThatCannotBeWrittenNeverStopsARun) {
    marker(files::kDaSTmr);
    marker(files::kEmaTim);
    blockWithFolder(files::privatePath(files::kTimingEmailAdr));
    enter({run(QStringLiteral("Mail"), base() + 20 * kSecondDays, 168,
               QStringLiteral("jan.novak@example.cz"))});
    open();
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, QStringList{QStringLiteral("Mail")});
    EXPECT_EQ(runLog().size(), 1);
    EXPECT_TRUE(launcher.programs.isEmpty());
    ASSERT_EQ(dialogs.notices.size(), 1);
    EXPECT_TRUE(dialogs.notices[0].startsWith(FATisk(EmailHandoff::kHandOffFailedMessage, kLanguageEnglish)));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    expectIdle();
}

// --- messages while Play runs ---

TEST_F(WatchedPlay, MessagesOfARefreshDuringPlayComeInBoxesThatDoNotHoldTheLoop) {
    SettingsStore::writeInt(files::kRefresh, 5);
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Run"), base() + 150 * kSecondDays)});
    open();
    // From now on every refresh stops at its diagnostic checkpoints.
    writeWholeFile(files::dataPath(files::kCKontrol), QByteArray());
    bool modalWhilePlaying = false;
    dialogs.onMessage = [&](const QString&) {
        modalWhilePlaying = modalWhilePlaying || form->findChild<QPushButton*>("STOP")->isEnabled();
    };
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, QStringList{QStringLiteral("Run")});
    EXPECT_FALSE(modalWhilePlaying);
    // Play's own refresh and the clock's two during the wait, each with its checkpoints.
    EXPECT_GE(dialogs.notices.count(QStringLiteral("Kon5 KontrolaNekonver 1")), 3);
    // The refresh after the loop has ended stops at them as before.
    EXPECT_EQ(dialogs.messages.count(QStringLiteral("Kon5 KontrolaNekonver 1")), 1);
    expectIdle();
}

// --- Stop ---

TEST_F(PlayWindow, StopDuringTheWaitEndsTheLoopWithinAPoll) {
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Waiting"), base() + 600 * kSecondDays)});
    open();
    double pressed = -1, loopEnded = -1;
    every(5000, [&] {
        auto* stop = form->findChild<QPushButton*>("STOP");
        if (pressed < 0 && stop->isEnabled()) {
            stop->click();
            pressed = seconds();
        }
    });
    press(*form, "Play");
    loopEnded = seconds();

    ASSERT_GE(pressed, 0);
    EXPECT_LT(loopEnded - pressed, 5.0);  // the poll, the pauses and the closing refresh
    EXPECT_TRUE(runLog().isEmpty());
    EXPECT_FALSE(form->runner().JeTiming());
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 1);
    expectIdle();
}

TEST_F(PlayWindow, ClosingTheWindowDuringTheWaitEndsTheLoop) {
    enter({run(QStringLiteral("Waiting"), base() + 600 * kSecondDays)});
    open();
    form->show();
    bool closed = false;
    every(5000, [&] {
        if (!closed && form->findChild<QPushButton*>("STOP")->isEnabled()) {
            closed = true;
            form->close();
        }
    });
    press(*form, "Play");

    EXPECT_TRUE(closed);
    EXPECT_FALSE(SettingsStore::exists(files::kRunOVXim));
    expectIdle();
}

TEST_F(WatchedPlay, StopDuringARunEndsTheDisplayAtItsNextStep) {
    enter({run(QStringLiteral("Stopped"), base() + 20 * kSecondDays, 300)});
    open();
    watch();
    double pressed = -1;
    every(100, [&] {
        auto* stop = form->findChild<QPushButton*>("STOP");
        if (pressed < 0 && form->runner().state().Z_Timer && form->runner().state().timercas == 5 &&
            stop->isEnabled()) {
            stop->click();
            pressed = seconds();
        }
    });
    press(*form, "Play");

    // The loop has ended at once; the display still shows step 4's picture until its next step.
    ASSERT_GE(pressed, 0);
    expectIdle();
    EXPECT_FALSE(form->runner().state().Z_Timer);
    EXPECT_EQ(form->runner().state().timercas, play::kStopStep);
    EXPECT_FALSE(widget<QLabel>("TherapyL1")->isHidden());
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);

    pump.run(12414 + 3000 + 500);
    EXPECT_EQ(w.endMessage, QStringLiteral("      Therapy is over."));
    EXPECT_LE(w.endMessageFrom - pressed, 12.414 + 0.2);
    EXPECT_NEAR(w.endMessageTo - w.endMessageFrom, 3.0, 0.25);
    const std::vector<int> expected{12, 13, 14, 15, 0};  // steps 1..4, then the end at step 5
    EXPECT_EQ(w.pictures, expected);
    EXPECT_TRUE(widget<QLabel>("TherapyL1")->isHidden());
    EXPECT_TRUE(widget<QLabel>("Image1")->isHidden());
    EXPECT_TRUE(widget<QLineEdit>("MessageZkonc")->isHidden());
    EXPECT_FALSE(widget<QPushButton>("Konec")->isHidden());
    EXPECT_FALSE(form->runner().state().Z_Timer);
}

// --- refresh during the wait ---

TEST_F(WatchedPlay, AClockRefreshDuringTheWaitMakesTheLoopReadTheScheduleAgain) {
    SettingsStore::writeInt(files::kRefresh, 5);  // a refresh every 61 clock ticks
    enter({run(QStringLiteral("Ten"), base() + 600 * kSecondDays)});
    open();
    watch();
    bool added = false;
    every(1000, [&] {
        if (!added && seconds() >= 20 && form->findChild<QPushButton*>("STOP")->isEnabled()) {
            // The editor adds an earlier run meanwhile; only the clock's refresh brings it in.
            enter({run(QStringLiteral("Ten"), base() + 600 * kSecondDays),
                   run(QStringLiteral("Three"), base() + 180 * kSecondDays)});
            added = true;
        }
        if (form->runner().state().Z_Timer) form->findChild<QPushButton*>("STOP")->click();
    });
    press(*form, "Play");

    ASSERT_TRUE(added);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Three")});
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_GE(w.starts[0], 180.0);
    EXPECT_LE(w.starts[0], 180.3);
}

TEST_F(WatchedPlay, PlayPressedDuringARefreshStartsAfterItAndLaterRefreshesStillRun) {
    SettingsStore::writeInt(files::kRefresh, 5);  // a refresh every 61 clock ticks
    enter({run(QStringLiteral("Ten"), base() + 600 * kSecondDays)});
    open();
    watch();
    double pressedAt = -1, addedAt = -1;
    every(10, [&] {
        auto* play = form->findChild<QPushButton*>("Play");
        // The user presses Play while the clock's refresh pauses.
        if (pressedAt < 0 && form->runner().NaCtiDataBusy() && play->isEnabled()) {
            pressedAt = seconds();
            play->click();
        }
    });
    every(1000, [&] {
        if (addedAt < 0 && pressedAt > 0 && form->findChild<QPushButton*>("STOP")->isEnabled()) {
            // An earlier run comes in; only a later refresh of the clock brings it to the loop.
            enter({run(QStringLiteral("Ten"), base() + 600 * kSecondDays),
                   run(QStringLiteral("Three"), base() + 200 * kSecondDays)});
            addedAt = seconds();
        }
        if (form->runner().state().Z_Timer && w.wasActive) form->findChild<QPushButton*>("STOP")->click();
    });
    pump.run(70000);

    ASSERT_GT(pressedAt, 60.0);
    ASSERT_GT(addedAt, 0);
    EXPECT_EQ(w.names, QStringList{QStringLiteral("Three")});
    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_GE(w.starts[0], 200.0);
    EXPECT_LE(w.starts[0], 200.3);
    expectIdle();
    EXPECT_FALSE(form->runner().NaCtiDataBusy());
}

// --- e-mail hand-off ---

struct HandoffCase {
    const char* name;
    bool switchOn;
    const char* email;
    bool handedOff;
};

class PlayHandoff : public WatchedPlay, public ::testing::WithParamInterface<HandoffCase> {};

TEST_P(PlayHandoff, TheAddressFileAndTheMailerFollowTheSwitchAndTheAddress) {
    const auto c = GetParam();
    if (c.switchOn) marker(files::kEmaTim);
    enter({run(QStringLiteral("Mail"), base() + 20 * kSecondDays, 168, QString::fromUtf8(c.email))});
    open();
    watch();
    press(*form, "Play");

    ASSERT_EQ(w.starts.size(), 1u);
    EXPECT_EQ(w.addressFileAtStart, c.handedOff);
    if (c.handedOff) {
        EXPECT_EQ(w.addressAtStart, QString::fromUtf8(c.email) + QStringLiteral("\r\n"));
        EXPECT_EQ(launcher.programs, QStringList{QStringLiteral("c:\\WinOVX\\Orvana Email.exe")});
        // Started by the station on its own: a mailer that is missing is told once, not over every run.
        EXPECT_EQ(launcher.startedBy, QList<Launcher::StartedBy>{Launcher::StartedBy::Station});
        EXPECT_EQ(form->runner().state().EmailOdeslat, QString::fromUtf8(c.email));
    } else {
        EXPECT_TRUE(launcher.programs.isEmpty());
    }
    // The file lives only while its run is under way.
    EXPECT_FALSE(fileExists(files::privatePath(files::kTimingEmailAdr)));
}

INSTANTIATE_TEST_SUITE_P(Play, PlayHandoff,
                         ::testing::Values(HandoffCase{"On", true, "jan.novak@example.cz", true},
                                           HandoffCase{"NoDot", true, "jan@examplecz", false},
                                           HandoffCase{"Empty", true, "", false},
                                           HandoffCase{"SwitchOff", false, "jan.novak@example.cz", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayWindow, TheEditorsTestHandOffWritesTheFileAndStartsTheMailer) {
    open();
    form->station().ZkouskaEMail(QStringLiteral("test@example.org"));
    EXPECT_EQ(readWholeFile(files::privatePath(files::kTimingEmailAdr)), QByteArray("test@example.org\r\n"));
    EXPECT_EQ(launcher.programs, QStringList{files::kMailer});
    EXPECT_EQ(launcher.startedBy, QList<Launcher::StartedBy>{Launcher::StartedBy::User});
}

// --- the run display on its own ---

struct DisplayCase {
    int timec;
    int intervalMs;
};

class RunDisplay : public WatchedPlay, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(RunDisplay, StepsAtItsIntervalAndEndsAfterTheEndMessage) {
    const auto c = GetParam();
    open();
    watch();
    const double start = seconds();
    form->runner().stateForTests().timec = c.timec;
    form->runner().stateForTests().Z_Timer = true;
    form->Terapie();
    EXPECT_EQ(form->TimerTherap().interval(), c.intervalMs);
    EXPECT_EQ(pictureOf(widget<QLabel>("TherapyL1")), 12);
    EXPECT_EQ(pictureOf(widget<QLabel>("TherapyL2")), 12);
    EXPECT_FALSE(widget<QLabel>("Image1")->isHidden());
    EXPECT_TRUE(widget<QPushButton>("Konec")->isHidden());

    pump.run(29LL * c.intervalMs + 3000 + 200);
    EXPECT_FALSE(form->runner().state().Z_Timer);
    EXPECT_EQ(w.pictures, fullSequence());
    EXPECT_NEAR(w.endMessageFrom - start, 29 * c.intervalMs / 1000.0, 0.15);
    EXPECT_TRUE(widget<QLabel>("TherapyL1")->isHidden());
    EXPECT_FALSE(widget<QPushButton>("Konec")->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Play, RunDisplay,
                         ::testing::Values(DisplayCase{201, 6931}, DisplayCase{360, 12414},
                                           DisplayCase{458, 15793}));

TEST_F(WatchedPlay, UnreadableOrMissingStripPicturesAreSkipped) {
    QFile damaged(root.native(play::stripPicturePath(13)));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    QFile::remove(root.native(play::stripPicturePath(20)));
    QFile::remove(root.native(play::stripPicturePath(0)));
    open();
    watch();
    form->runner().stateForTests().timec = 201;
    form->runner().stateForTests().Z_Timer = true;
    form->Terapie();
    pump.run(29LL * 6931 + 3000 + 200);

    // 12 stays through the damaged 13, 19 through the missing 20, and without picture 0 the last step
    // picture stays during the end message.
    std::vector<int> expected;
    for (int k : fullSequence())
        if (k != 13 && k != 20 && k != 0) expected.push_back(k);
    EXPECT_EQ(w.pictures, expected);
    EXPECT_FALSE(form->runner().state().Z_Timer);
    EXPECT_EQ(w.endMessage, QStringLiteral("      Therapy is over."));
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// --- errors ---

// A run log that cannot be written never stops an unattended station: the run is performed and taken out
// of the schedule, and a notice that does not block says so once the run is under way.
TEST_F(WatchedPlay, ALogThatCannotBeWrittenNeverStopsTheRun) {
    marker(files::kDaSTmr);
    // The run log's name is taken by a folder, so it can be neither read nor written.
    QDir().mkpath(root.native(files::dataPath(files::kRunLog)));
    enter({run(QStringLiteral("Logless"), base() + 20 * kSecondDays)});
    open();
    dialogs.errors.clear();
    watch();
    press(*form, "Play");

    EXPECT_EQ(w.names, QStringList{QStringLiteral("Logless")});
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(dialogs.notices.size(), 1);
    EXPECT_TRUE(dialogs.notices[0].startsWith(FATisk(protocols::kRunLogNotWrittenMessage, kLanguageEnglish)));
    EXPECT_EQ(readTable(files::stationSchedule(QStringLiteral("0"))).count(), 0);
    EXPECT_FALSE(form->runner().JeTiming());
    expectIdle();
}

TEST_F(PlayWindow, PlayWithoutAStationScheduleSaysErrorK2AndStaysIdle) {
    open();
    QFile::remove(root.native(files::stationSchedule(QStringLiteral("0"))));
    press(*form, "Play");
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Error K 2"));
    expectIdle();
}

// --- the screenshot of a run ---

TEST_F(PlayWindow, TheMainWindowDuringARunShowsTheStripsAndThePicture) {
    // With ORVANA_PICTURES_DIR the installed pictures are used, so the screenshot shows the real ones.
    const QString pictures = qEnvironmentVariable("ORVANA_PICTURES_DIR");
    if (!pictures.isEmpty()) {
        for (const QString& name : QDir(pictures).entryList(QDir::Files)) {
            const QString to = root.native(files::kPictureFolder + name);
            QFile::remove(to);
            QFile::copy(QDir(pictures).filePath(name), to);
        }
    }
    marker(files::kDaSTmr);
    enter({run(QStringLiteral("Later"), base() + 900 * kSecondDays),
           clientEntry(QStringLiteral("Dvořáková"), QStringLiteral("Jana"), QStringLiteral("3.4.1975"), {},
                       {}, {}, base() + 60 * kSecondDays, 0, 0, 300)});
    open();
    form->show();
    QImage shot;
    every(500, [&] {
        if (shot.isNull() && form->runner().state().Z_Timer && form->runner().state().timercas == 12) {
            shot = form->grab().toImage();
            form->findChild<QPushButton*>("STOP")->click();
        }
    });
    press(*form, "Play");

    ASSERT_FALSE(shot.isNull());
    const QLabel* strip = widget<QLabel>("TherapyL1");
    const QPoint inStrip = strip->geometry().center();
    if (pictures.isEmpty()) {
        EXPECT_EQ(shot.pixelColor(inStrip), stripColour(play::stepPicture(11)));
    }
    const QString out = qEnvironmentVariable("ORVANA_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(out).filePath(QStringLiteral("main-window-run.png"))));
    }
}

}  // namespace
}  // namespace orvana
