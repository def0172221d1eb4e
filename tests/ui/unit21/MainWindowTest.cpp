/*
 * Drives the main window through MainWindowHarness and checks what it leaves behind in files,
 * schedule tables, stored settings and widgets. The harness also provides a clock whose elapsed
 * time tests read, an event pump that h.pump.run advances by given milliseconds, and recorded
 * dialogs and launched documents. Each test writes its settings and tables before h.start() builds
 * the window, because start-up reads them then. Later steps either advance time with the pump or
 * act from actAfter timers while a blocking call such as press(f, "Play") is still running. The
 * groups cover start-up, stations and the automatic Play, buttons, refreshes and the clock,
 * pauses, protocols, and the Station interface that other windows use.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cstring>

#include "Unit21.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "core/Station.h"
#include "l10n/Messages.h"
#include "mainwindow/Protocols.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

// The log to which start-up appends one line per run found already past due; the tests count its
// lines and the Lost button opens it.
const QString kLostLog = QStringLiteral("C:\\OrvanaTherapy\\Lost_DataTiming.txt");

// Reads a file through Memo so tests compare text line by line; the lost log is written with \r\n
// yet compares equal to strings without it, so the lines come back without their endings.
QStringList fileLines(const QString& path) {
    Memo m;
    m.load(path);
    return m.lines();
}

// ---------------------------------------------------------------------------------------------------------------
// Start-up

TEST(StartUp, FirstStartOnAnEmptyRootPreparesStationZero) {
    // With folders set to false nothing is created beforehand, so every folder and file checked
    // below must come from start() itself.
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0), /*folders=*/false);
    TForm21& f = h.start();
    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    for (const char* folder :
         {"C:\\OrvanaTherapy", "C:\\ZivUrIzo9", "C:\\ZivUrIzo9\\PrSum", "C:\\OrvanaTherapy\\ODBZ5"})
        EXPECT_TRUE(QFileInfo(DriveMap::toNative(QString::fromLatin1(folder))).isDir()) << folder;
    EXPECT_TRUE(fileExists(QStringLiteral("C:\\ZivUrIzo9\\RunOVXim.dat")));
    // With no station number stored, the window uses station 0 and the private folder as its
    // directory.
    EXPECT_EQ(f.runner().PCStanice(), QStringLiteral("0"));
    EXPECT_EQ(f.runner().AdrSmerP(), QStringLiteral("C:\\ZivUrIzo9\\"));
    EXPECT_EQ(readTable(kK0).count(), 0);
    EXPECT_EQ(readTable(kN0).count(), 0);
    // The timing data file exists but is empty, so start-up created it without writing a record.
    EXPECT_EQ(readWholeFile(QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt")), QByteArray());
    EXPECT_TRUE(listed(f).isEmpty());
    EXPECT_EQ(child<QLineEdit>(f, "Pocetzazn")->text(), QStringLiteral("0"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Orvana Timing 3.01"));
    EXPECT_FALSE(child<QWidget>(f, "Play")->isHidden());
    EXPECT_FALSE(child<QWidget>(f, "STOP")->isEnabled());
    EXPECT_FALSE(f.runner().NaCtiDataBusy());
    EXPECT_EQ(h.ended, 0);
}

// With now at 14.3 10:00, Novák is due the evening before and is therefore lost, while Dvorak is
// due the next morning and stays scheduled.
TEST(StartUp, LostRunIsLoggedOnceAndTheRefreshDropsIt) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    // The SUMA marker makes start-up also write a summary protocol for each lost run, named from
    // the entry's protocol field, here "Novak Jan".
    St::createMarker(files::kProtokolSUMA);
    const KlientTiming lost =
        clientEntry(QString::fromUtf8("Novák"), QStringLiteral("Jan"), QStringLiteral("1.2.1960"), {},
                    QStringLiteral("Novak Jan"), QStringLiteral("Novak 1960"), dayCount(2024, 3, 13, 18, 0));
    const KlientTiming coming = clientEntry(QStringLiteral("Dvorak"), QStringLiteral("Petr"),
                                            QStringLiteral("3.3.1970"), {}, QStringLiteral("Dvorak Petr"),
                                            QStringLiteral("Dvorak 1970"), dayCount(2024, 3, 15, 9, 0));
    writeTable(kN0, {coming, lost});
    writeTable(kK0, {coming, lost});
    // An older lost line stays in front.
    writeWholeFile(kLostLog, "1.1.2024 8:00     Old     Line          0     0/5\r\n");

    TForm21& f = h.start();
    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    // The old line stays first and the new one is appended after it, made from the lost entry's
    // due time, surname, first name and birth date.
    EXPECT_EQ(
        fileLines(kLostLog),
        (QStringList{QStringLiteral("1.1.2024 8:00     Old     Line          0     0/5"),
                     QString::fromUtf8("13.3.2024 18:00     Novák     Jan     1.2.1960     0     0/5")}));
    const QStringList summary = fileLines(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\Novak Jan SUMA.txt"));
    ASSERT_EQ(summary.size(), 7);
    EXPECT_EQ(summary[0], QString::fromUtf8("Jan Novák"));
    EXPECT_EQ(summary[5], protocols::kLostPrefix + QStringLiteral("13.3.2024 18:00"));
    // Only the lost run gets a summary; the coming run has not been performed or lost, so it has
    // none.
    EXPECT_FALSE(fileExists(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\Dvorak Petr SUMA.txt")));
    EXPECT_EQ(listed(f),
              QStringList{QStringLiteral("15.3.2024 9:00     Dvorak     Petr     3.3.1970     0     0/5")});
    // The lost run is dropped from kK0, which leaves only the coming run.
    EXPECT_EQ(readTable(kK0).count(), 1);
}

// Checks that a run start-up has already logged as lost is not logged again by later refreshes and
// is not performed by Play.
TEST(StartUp, ALostRunIsNeitherLoggedAgainByTheRefreshesNorPerformed) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    St::writeInt(files::kRefresh, 5);  // a refresh every 61 clock ticks
    St::createMarker(files::kDaSTmr);
    // Due 5 minutes before the start: within the reserve a refresh grants, but start-up logs it.
    const KlientTiming lost = entry(QStringLiteral("Lost"), QStringLiteral("L"), now - 5 * kMinuteDays);
    const KlientTiming coming = entry(QStringLiteral("Coming"), QStringLiteral("C"), now + 60 * kMinuteDays);
    writeTable(kN0, {coming, lost});
    writeTable(kK0, {coming, lost});
    TForm21& f = h.start();
    // Start-up logs the run that was due 5 minutes ago at once, and only the coming run stays
    // listed.
    ASSERT_EQ(fileLines(kLostLog).size(), 1);
    EXPECT_EQ(listed(f).size(), 1);

    // Five minutes cover about five refreshes of 61 ticks each; none of them adds a second line
    // for the run start-up already logged.
    h.pump.run(5 * 60'000);  // five refreshes
    // Play performs what is due: nothing, so Stop once it waits for the coming run.
    auto stop = actAfter(h.pump, 5000, [&] { child<QPushButton>(f, "STOP")->click(); });
    press(f, "Play");
    // After Play stops, the log still holds one line and DataTiming.txt stays empty, so the lost
    // run was neither logged again nor performed.
    EXPECT_EQ(fileLines(kLostLog).size(), 1);
    EXPECT_EQ(readWholeFile(QStringLiteral("C:\\OrvanaTherapy\\DataTiming.txt")), QByteArray());
    EXPECT_EQ(readTable(kK0).count(), 1);
}

// Checks that lost runs whose summary cannot be written are only reported, and the rest of
// start-up still completes.
TEST(StartUp, ALostRunWhoseProtocolCannotBeWrittenStopsNothing) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    St::createMarker(files::kProtokolSUMA);
    St::createMarker(files::kStartAutoCas);
    // The protocol folder lies on a share that is offline.
    St::writeLine(files::kCestaEx, QStringLiteral("Q:\\Offline\\Prot"));
    const std::vector<KlientTiming> lost{
        clientEntry(QStringLiteral("Lost"), QStringLiteral("A"), {}, {}, QStringLiteral("LostA"),
                    QStringLiteral("Lost A"), now - 120 * kMinuteDays),
        clientEntry(QStringLiteral("Lost"), QStringLiteral("B"), {}, {}, QStringLiteral("LostB"),
                    QStringLiteral("Lost B"), now - 60 * kMinuteDays)};
    const KlientTiming coming = entry(QStringLiteral("Coming"), QStringLiteral("C"), now + 60 * kMinuteDays);
    writeTable(kN0, {coming});
    // kK0 holds both lost runs, newest first, while kN0 holds only the coming one; both lost runs
    // must still be found, logged and reported.
    writeTable(kK0, {coming, lost[1], lost[0]});

    TForm21& f = h.start();
    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    // Reported in boxes that do not block, one for each lost run (the window shows one box per text).
    ASSERT_EQ(h.dialogs.notices.size(), 2);
    for (const QString& notice : h.dialogs.notices) {
        // Each notice begins with the same message text, with the language argument 0, and names
        // the unreachable folder so the user can see where writing failed.
        EXPECT_TRUE(notice.startsWith(FATisk(protocols::kLostSummaryNotWrittenMessage, 0)));
        EXPECT_TRUE(notice.contains(QStringLiteral("Q:\\Offline\\Prot")));
    }
    // The lost-run log, the first refresh and the automatic Play all came about.
    EXPECT_EQ(fileLines(kLostLog).size(), 2);
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("14.3.2024 11:00     Coming     C          0     0/5")});
    // Startcasovani being active shows that the automatic Play armed by kStartAutoCas was still
    // set up after both protocols failed.
    EXPECT_TRUE(f.Startcasovani().isActive());
}

// Checks that the table order Beta, Alfa, Gama is listed sorted by due time, with the count shown
// in Pocetzazn and kept in pcE.
TEST(StartUp, RunsAreListedEarliestFirstWithTheirTexts) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    writeTable(kN0, {entry(QStringLiteral("Beta"), QStringLiteral("B"), dayCount(2024, 3, 16, 8, 0)),
                     entry(QStringLiteral("Alfa"), QStringLiteral("A"), dayCount(2024, 3, 14, 14, 30)),
                     entry(QStringLiteral("Gama"), QStringLiteral("G"), dayCount(2024, 3, 20, 0, 0))});
    TForm21& f = h.start();
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("14.3.2024 14:30     Alfa     A          0     0/5"),
                                      QStringLiteral("16.3.2024 8:00     Beta     B          0     0/5"),
                                      QStringLiteral("20.3.2024 0:00     Gama     G          0     0/5")}));
    // The count 3 counts every entry, including those due days later.
    EXPECT_EQ(child<QLineEdit>(f, "Pocetzazn")->text(), QStringLiteral("3"));
    EXPECT_EQ(f.runner().state().pcE, 3);
}

// Checks that a file in the older KlientTimingOld layout is converted into the entered table kN0
// at start-up.
TEST(StartUp, OlderFormatBecomesTheEnteredTimings) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    // Every slot is zeroed first so that only the two filled entries and the header value differ
    // from empty.
    std::vector<KlientTimingOld> old(ScheduleTable::kAllSlots);
    std::memset(old.data(), 0, old.size() * sizeof(KlientTimingOld));
    old[0].pp.setText(QStringLiteral("Stara"));
    old[0].jj.setText(QStringLiteral("Eva"));
    old[0].POZDAT = dayCount(2024, 3, 15, 11, 0);
    old[1].pp.setText(QStringLiteral("Stary"));
    old[1].jj.setText(QStringLiteral("Adam"));
    old[1].POZDAT = dayCount(2024, 3, 14, 12, 0);
    // The header slot's pom is set to 2, matching the two filled entries.
    old[ScheduleTable::kHeaderSlot - 1].pom = 2;
    const QString d12 = QStringLiteral("C:\\ZivUrIzo9\\TTimingD12.dat");
    writeWholeFile(d12, QByteArray(reinterpret_cast<const char*>(old.data()),
                                   static_cast<qsizetype>(old.size() * sizeof(KlientTimingOld))));

    TForm21& f = h.start();
    // Start-up converts the old file and deletes it, so a later start cannot convert it a second
    // time.
    EXPECT_FALSE(fileExists(d12));
    const ScheduleTable entered = readTable(kN0);
    ASSERT_EQ(entered.count(), 2);
    EXPECT_EQ(entered[1].pp.text(), QStringLiteral("Stara"));
    // The listing is sorted by due time: Stary at 12:00 on the 14th comes before Stara at 11:00 on
    // the 15th, although Stara was written first.
    EXPECT_EQ(listed(f),
              (QStringList{QStringLiteral("14.3.2024 12:00     Stary     Adam          0     0/5"),
                           QStringLiteral("15.3.2024 11:00     Stara     Eva          0     0/5")}));
}

// Runs once with no picture folder and once with a file that has a picture's name but not its
// content; in both cases start-up shows no error and lists the one run.
TEST(StartUp, AMissingOrBrokenPictureDoesNotKeepTheScheduleFromLoading) {
    for (const bool broken : {false, true}) {
        MainWindowHarness h;
        if (broken) {
            createFolder(QStringLiteral("C:\\ZivUrIzo9\\PicWovx"));
            writeWholeFile(QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\3Yellow.jpg"), "not a picture");
        }
        writeTable(kN0, {entry(QStringLiteral("A"), QStringLiteral("B"), dayCount(2024, 3, 15, 9, 0))});
        TForm21& f = h.start();
        EXPECT_TRUE(h.dialogs.errors.isEmpty()) << broken;
        EXPECT_EQ(listed(f).size(), 1) << broken;
    }
}

TEST(StartUp, SettingsShapeTheWindow) {
    {
        MainWindowHarness h;
        // Font scale 12 without kScaleWindows: Konec takes 12 points while HodiAkti keeps 10.
        St::writeByte(files::kFontScale, 12);
        St::writeInt(files::kLangv, kLanguageSwedish);
        TForm21& f = h.start();
        EXPECT_EQ(child<QWidget>(f, "Konec")->font().pointSize(), 12);
        EXPECT_EQ(child<QWidget>(f, "HodiAkti")->font().pointSize(), 10);
        EXPECT_EQ(child<QPushButton>(f, "Pridat")->text(), QStringLiteral("Redigera"));
        EXPECT_EQ(child<QPushButton>(f, "Konec")->text(), FATisk(2002, kLanguageSwedish));
    }
    {
        MainWindowHarness h;
        St::writeByte(files::kFontScale, 12);
        // With kScaleWindows the same scale 12 gives a 10-point Konec, an 8-point PrepisShodne and
        // a window of 858 by 530.
        St::createMarker(files::kScaleWindows);
        St::createMarker(files::kDarkColor);
        St::writeLine(files::kCestaTime, QStringLiteral("D:\\Share   "));
        createFolder(QStringLiteral("D:\\Share"));
        TForm21& f = h.start();
        EXPECT_EQ(child<QWidget>(f, "Konec")->font().pointSize(), 10);
        EXPECT_EQ(child<QWidget>(f, "PrepisShodne")->font().pointSize(), 8);
        EXPECT_EQ(f.size(), QSize(858, 530));
        // The field keeps its scaled place and width; it reaches down into the gap below it as far as its
        // 10-point name needs.
        const QRect jmeno = child<QWidget>(f, "Jmeno")->geometry();
        EXPECT_EQ(jmeno.topLeft(), QPoint(22, 19));
        EXPECT_EQ(jmeno.width(), 120);
        EXPECT_GE(jmeno.height(), 16);
        EXPECT_LT(jmeno.bottom(), child<QWidget>(f, "Prijmeni")->y());
        // kDarkColor gives a window background of RGB 0, 0, 128.
        EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0, 0, 128));
        EXPECT_EQ(f.runner().AdrSmerP(), QStringLiteral("D:\\Share\\"));
        EXPECT_TRUE(fileExists(QStringLiteral("D:\\Share\\TTimingN0.dat")));
    }
    {
        // Swedish in the smaller window with font size 10: the long captions are drawn smaller, not cut.
        MainWindowHarness h;
        St::writeByte(files::kFontScale, 10);
        St::writeInt(files::kLangv, kLanguageSwedish);
        St::createMarker(files::kScaleWindows);
        TForm21& f = h.start();
        for (const char* name : {"ZabrazStare", "Lost", "Setting", "Pridat", "Konec"}) {
            auto* button = child<QPushButton>(f, name);
            // A caption fits when its text width plus the style's button margin does not exceed
            // the button's width.
            const int style = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + style, button->width())
                << name;
        }
    }
    {
        // A language written by hand outside 0..4 is kept: every caption reads "?????????".
        MainWindowHarness h;
        St::writeInt(files::kLangv, 7);
        TForm21& f = h.start();
        EXPECT_EQ(child<QPushButton>(f, "Konec")->text(), QStringLiteral("?????????"));
        EXPECT_EQ(child<QLabel>(f, "PersonL")->text(), QStringLiteral("?????????"));
    }
}

// Checks where the columns sit, computed from the frame width W. If W were 1210, Seznamprehled
// would sit at lround(689.7) = 690 and Lost 110 further at 800, Konec at lround(278.3) = 278, and
// Image1 would be int(641.3) = 641 wide. Image1's width is truncated, while the positions are
// rounded.
TEST(StartUp, TheResizeRuleMovesTheColumns) {
    MainWindowHarness h;
    TForm21& f = h.start();
    f.show();
    f.resize(1200, 700);
    const int W = f.frameGeometry().width();
    EXPECT_EQ(child<QWidget>(f, "Seznamprehled")->x(), static_cast<int>(std::lround(W * 0.57)));
    EXPECT_EQ(child<QWidget>(f, "Lost")->x(), static_cast<int>(std::lround(W * 0.57)) + 110);
    EXPECT_EQ(child<QWidget>(f, "Konec")->x(), static_cast<int>(std::lround(W * 0.23)));
    EXPECT_EQ(child<QWidget>(f, "Image1")->width(), static_cast<int>(W * 0.53));
    // ZabrazStare keeps a 35-pixel gap from the right edge of the frame, whatever its own width.
    EXPECT_EQ(child<QWidget>(f, "ZabrazStare")->x(), W - child<QWidget>(f, "ZabrazStare")->width() - 35);
    f.hide();
}

// ---------------------------------------------------------------------------------------------------------------
// Stations, the already-running question, the automatic Play

TEST(Stations, APrimaryStationDropsALeftoverNumber) {
    MainWindowHarness h;
    // A number file holding 4 is left over from an earlier start; start-up keeps station 0,
    // deletes the file, and leaves CloudPC off.
    St::writeLine(files::kTTNrPC, QStringLiteral("4"));
    TForm21& f = h.start();
    EXPECT_EQ(f.runner().PCStanice(), QStringLiteral("0"));
    EXPECT_FALSE(St::exists(files::kTTNrPC));
    EXPECT_FALSE(f.runner().CloudPC());
}

// Checks the already-running question for each answer. Both markers together make start-up ask,
// though not before start() returns. The question comes within 5 s, a "no" ends the program, a
// "yes" keeps it running, and no second question follows in the next 10 s.
TEST(StartUp, AlreadyRunningQuestion) {
    for (const bool yes : {false, true}) {
        MainWindowHarness h;
        St::createMarker(files::kRunOVXCheck);
        St::createMarker(files::kRunOVXim);
        h.dialogs.answers = {yes};
        h.start();
        EXPECT_TRUE(h.dialogs.confirmations.isEmpty());
        h.pump.run(5000);
        EXPECT_EQ(h.dialogs.confirmations, QStringList{FATisk(100, 0)});
        EXPECT_EQ(h.ended, yes ? 0 : 1);
        h.pump.run(10000);
        EXPECT_EQ(h.dialogs.confirmations.size(), 1);
    }
    // Without kRunOVXCheck the running marker alone brings no question, even after 6 s.
    MainWindowHarness h;
    St::createMarker(files::kRunOVXim);  // left by a crash, but nobody asked to check
    h.start();
    h.pump.run(6000);
    EXPECT_TRUE(h.dialogs.confirmations.isEmpty());
}

TEST(StartUp, AutomaticPlayIsArmedOnlyByItsSwitch) {
    for (const bool on : {false, true}) {
        MainWindowHarness h;
        if (on) St::createMarker(files::kStartAutoCas);
        TForm21& f = h.start();
        // Startcasovani is active only when kStartAutoCas exists; when armed it waits 10000 ms
        // before Play starts.
        EXPECT_EQ(f.Startcasovani().isActive(), on);
        if (on) {
            EXPECT_EQ(f.Startcasovani().interval(), 10000);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Buttons, the overwrite check box

TEST(Buttons, EndDeletesTheHandOverFilesAndEnds) {
    // Konec deletes the email and wishes files together with the running marker, then ends the
    // program exactly once.
    MainWindowHarness h;
    TForm21& f = h.start();
    // The files are written after start() so the test sees that Konec removes them, not start-up.
    St::writeLine(files::kTimingEmailAdr, QStringLiteral("a@b.c"));
    St::writeLine(files::kWischesMeTim, QStringLiteral("x"));
    child<QPushButton>(f, "Konec")->click();
    EXPECT_FALSE(St::exists(files::kTimingEmailAdr));
    EXPECT_FALSE(St::exists(files::kWischesMeTim));
    EXPECT_FALSE(St::exists(files::kRunOVXim));
    EXPECT_EQ(h.ended, 1);
}

// Closing the window, not only Konec, removes the running marker, so the next start does not take
// it for a crash.
TEST(Buttons, ClosingTheWindowDeletesTheRunningMarker) {
    MainWindowHarness h;
    TForm21& f = h.start();
    f.show();
    f.close();
    EXPECT_FALSE(St::exists(files::kRunOVXim));
}

// Lost opens nothing while the log is missing; once the log exists it goes to the launcher by its
// path.
TEST(Buttons, LostOpensTheLostRunLogWhenThereIsOne) {
    MainWindowHarness h;
    TForm21& f = h.start();
    child<QPushButton>(f, "Lost")->click();
    EXPECT_TRUE(h.launcher.documents.isEmpty());
    writeWholeFile(kLostLog, "x\r\n");
    child<QPushButton>(f, "Lost")->click();
    EXPECT_EQ(h.launcher.documents, QStringList{kLostLog});
}

// Checks the overwrite check box with two entries 30 s apart. Ticking stores the marker as an
// empty file, shows FATisk(2081, 0) and reloads, and the two entries collapse into one. Unticking
// deletes the marker, shows FATisk(2082, 0) and lists both again.
TEST(PrepisShodne, TickingAndUntickingStoresShowsAndReloads) {
    MainWindowHarness h;
    const double t = dayCount(2024, 3, 15, 10, 0);
    writeTable(kN0, {entry(QStringLiteral("A"), QStringLiteral("A"), t + 30.0 / 86400),
                     entry(QStringLiteral("B"), QStringLiteral("B"), t)});
    TForm21& f = h.start();
    auto* box = child<QCheckBox>(f, "PrepisShodne");
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    EXPECT_EQ(listed(f).size(), 2);

    box->click();
    EXPECT_TRUE(St::exists(files::kPrepisShod));
    EXPECT_EQ(readWholeFile(QStringLiteral("C:\\ZivUrIzo9\\dPrepisShod.dat")), QByteArray());
    EXPECT_EQ(h.dialogs.messages, QStringList{FATisk(2081, 0)});
    EXPECT_EQ(listed(f).size(), 1);  // runs 30 s apart collapse

    box->click();
    EXPECT_FALSE(St::exists(files::kPrepisShod));
    EXPECT_EQ(h.dialogs.messages, (QStringList{FATisk(2081, 0), FATisk(2082, 0)}));
    EXPECT_EQ(listed(f).size(), 2);
}

// When start-up ticks the box from its file, no message is shown, unlike a tick by the user.
TEST(PrepisShodne, StartUpSetsItFromItsFileWithoutAMessage) {
    MainWindowHarness h;
    St::createMarker(files::kPrepisShod);
    TForm21& f = h.start();
    EXPECT_TRUE(child<QCheckBox>(f, "PrepisShodne")->isChecked());
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
    EXPECT_FALSE(f.Startovani());
}

// ---------------------------------------------------------------------------------------------------------------
// Refresh, clock, pauses

TEST(Refresh, ARequestDuringARefreshRunsOnceAfterIt) {
    // Checks that refresh requests made while a refresh is running wait and run once afterwards,
    // reading the refresh code anew.
    MainWindowHarness h;
    TForm21& f = h.start();
    int asked = 0;
    bool sawBusy = false;
    // While the refresh pauses, the refresh code changes and two more refreshes are asked for; the code is
    // read at the start of a refresh, so only a refresh run after the first one sees it.
    auto inner = actAfter(h.pump, 50, [&] {
        sawBusy = f.runner().NaCtiDataBusy();
        St::writeInt(files::kRefresh, 3);
        f.NaCtiData();
        f.NaCtiData();
        asked = 2;
    });
    // The outer refresh pauses and runs the inner callback while still busy; the two requests made
    // there merge into a single refresh after it, which reads code 3.
    f.NaCtiData();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(sawBusy);
    EXPECT_EQ(f.runner().state().Refreshsh, 3);
    EXPECT_FALSE(f.runner().NaCtiDataBusy());
    // No request is left pending once the merged refresh has run.
    EXPECT_FALSE(f.runner().refreshPending());
}

// A wholly damaged kN0 makes the refresh started by the check box fail. The error names the file
// and the busy mark is cleared, so the later refresh with a repaired, empty table runs without a
// second error.
TEST(Refresh, AnAbandonedRefreshShowsTheFileAndClearsTheBusyMark) {
    MainWindowHarness h;
    TForm21& f = h.start();
    writeWholeFile(kN0, "x");  // this station's timings damaged as a whole: the chain stops
    child<QCheckBox>(f, "PrepisShodne")->click();
    ASSERT_EQ(h.dialogs.errors.size(), 1);
    EXPECT_TRUE(h.dialogs.errors[0].contains(QStringLiteral("TTimingN0.dat")));
    EXPECT_FALSE(f.runner().NaCtiDataBusy());
    writeTable(kN0, {});
    f.NaCtiData();
    EXPECT_EQ(h.dialogs.errors.size(), 1);
}

// Checks that refreshes failing during Play are only reported and do not stop the loop.
TEST(Refresh, AClockRefreshThatFailsDuringPlayLeavesTheLoopPerforming) {
    const double now = dayCount(2024, 3, 14, 10, 0);
    MainWindowHarness h(now);
    St::writeInt(files::kRefresh, 5);  // a refresh every 61 clock ticks
    writeTable(kN0, {entry(QStringLiteral("Later"), QStringLiteral("L"), now + 5 * kMinuteDays)});
    TForm21& f = h.start();
    // Once Play runs, this station's timings become unreadable: every periodic refresh from then on fails.
    auto damage = actAfter(h.pump, 5000, [] { writeWholeFile(kN0, "x"); });
    bool playingAfterTheFailure = false;
    // At 120 s, well after the damage at 5 s and the refresh due every 61 ticks, the loop must
    // still be running, with STOP enabled and Play disabled.
    auto look = actAfter(h.pump, 120'000, [&] {
        playingAfterTheFailure =
            child<QWidget>(f, "STOP")->isEnabled() && !child<QWidget>(f, "Play")->isEnabled();
    });
    press(f, "Play");  // returns when the loop ends: the run performed, the schedule empty
    // Each failed refresh during Play was reported in a box that does not hold the loop up; only the
    // refresh after the loop has ended reports in the usual error box.
    ASSERT_GE(h.dialogs.notices.size(), 2);
    EXPECT_TRUE(h.dialogs.notices[0].contains(QStringLiteral("TTimingN0.dat")));
    ASSERT_EQ(h.dialogs.errors.size(), 1);
    EXPECT_TRUE(h.dialogs.errors[0].contains(QStringLiteral("TTimingN0.dat")));
    EXPECT_TRUE(playingAfterTheFailure);
    // kK0 is empty because the run due at 10:05 was performed despite the failing refreshes.
    EXPECT_EQ(readTable(kK0).count(), 0);
    // The loop's own end goes back to idle as usual.
    EXPECT_TRUE(child<QWidget>(f, "Play")->isEnabled());
    EXPECT_FALSE(child<QWidget>(f, "STOP")->isEnabled());
    EXPECT_FALSE(f.runner().NaCtiDataBusy());
}

// Checks that one clock tick shows the date and the time and empties the cursor field.
TEST(Clock, TicksShowDateAndTimeAndClearTheCursorField) {
    MainWindowHarness h(dayCount(2024, 3, 14, 14, 30));
    TForm21& f = h.start();
    child<QLineEdit>(f, "Editkurzor")->setText(QStringLiteral("x"));
    h.pump.run(1000);
    EXPECT_EQ(child<QLineEdit>(f, "DatiAkti")->text(), QStringLiteral("14.3.2024"));
    // The time is shown as two spaces followed by H:MM.
    EXPECT_EQ(child<QLineEdit>(f, "HodiAkti")->text(), QStringLiteral("  14:30"));
    EXPECT_TRUE(child<QLineEdit>(f, "Editkurzor")->text().isEmpty());
}

// Checks that the ImgBehcas frame stays shown while Play and Konec are enabled. When both are
// disabled it toggles each second, so samples one second apart differ and samples two seconds
// apart match.
TEST(Clock, TheFrameBlinksOnlyWhilePlayAndEndAreDisabled) {
    MainWindowHarness h;
    TForm21& f = h.start();
    auto* frame = child<QWidget>(f, "ImgBehcas");
    for (int i = 0; i < 3; ++i) {
        h.pump.run(1000);
        EXPECT_FALSE(frame->isHidden());
    }
    child<QWidget>(f, "Play")->setEnabled(false);
    child<QWidget>(f, "Konec")->setEnabled(false);
    QList<bool> shown;
    for (int i = 0; i < 4; ++i) {
        h.pump.run(1000);
        shown.append(!frame->isHidden());
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_EQ(shown[1], shown[3]);
}

// Checks that the daily reload runs once after midnight. Starting at 23:58, the first minute
// reaches 23:59 without a reload, so the entry written after start-up is not listed yet.
// RefreshNacti is cleared by hand so the test can see whether a later tick sets it.
TEST(Clock, DailyReloadAfterMidnightOnce) {
    MainWindowHarness h(dayCount(2024, 3, 14, 23, 58, 0));
    TForm21& f = h.start();
    writeTable(kN0, {entry(QStringLiteral("Night"), QStringLiteral("N"), dayCount(2024, 3, 15, 9, 0))});
    h.pump.run(60'000);  // 23:59: armed, no reload
    EXPECT_TRUE(listed(f).isEmpty());
    f.runner().stateForTests().RefreshNacti = false;
    // Four more minutes pass midnight: the reload runs once, sets RefreshNacti and lists the entry
    // due the next morning.
    h.pump.run(4 * 60'000);  // past midnight
    EXPECT_TRUE(f.runner().state().RefreshNacti);
    EXPECT_EQ(listed(f).size(), 1);
    f.runner().stateForTests().RefreshNacti = false;
    // Eight more minutes, up to 00:11, bring no second reload.
    h.pump.run(8 * 60'000);  // up to 00:11
    EXPECT_FALSE(f.runner().state().RefreshNacti);
}

// With refresh code 5 no refresh happens in the first 50 s and one comes by 65 s, matching the 61
// ticks. A window without a stored code does not refresh on its own even after 700 s.
TEST(Clock, PeriodicRefreshByTheRefreshCode) {
    MainWindowHarness h;
    St::writeInt(files::kRefresh, 5);
    TForm21& f = h.start();
    EXPECT_EQ(f.runner().state().Refreshsh, 5);
    f.runner().stateForTests().RefreshNacti = false;
    h.pump.run(50'000);
    EXPECT_FALSE(f.runner().state().RefreshNacti);
    h.pump.run(15'000);
    EXPECT_TRUE(f.runner().state().RefreshNacti);

    MainWindowHarness off;
    TForm21& g = off.start();
    g.runner().stateForTests().RefreshNacti = false;
    off.pump.run(700'000);
    EXPECT_FALSE(g.runner().state().RefreshNacti);
}

// Checks each pause's length and that it restores a minimized window. CasovacSleep takes 100 ms,
// or 400 ms with kSlowpc. CekaniNaTimgTl and TimerSouborAll take the Slower1 value of 25 ms, or
// the Slower2 value of 250 ms with kSlowpc.
TEST(Pauses, LengthsAndTheMinimizedWindow) {
    const struct {
        bool slow;
        void (TForm21::*pause)();
        long long ms;
    } cases[] = {{false, &TForm21::CasovacSleep, 100},  {true, &TForm21::CasovacSleep, 400},
                 {false, &TForm21::CekaniNaTimgTl, 25}, {true, &TForm21::CekaniNaTimgTl, 250},
                 {false, &TForm21::TimerSouborAll, 25}, {true, &TForm21::TimerSouborAll, 250}};
    for (const auto& c : cases) {
        MainWindowHarness h;
        St::writeLine(files::kSlower1, QStringLiteral("25"));
        St::writeLine(files::kSlower2, QStringLiteral("250"));
        if (c.slow) St::createMarker(files::kSlowpc);
        TForm21& f = h.start();
        f.show();
        f.setWindowState(Qt::WindowMinimized);
        const long long before = h.clock.elapsedMs();
        (f.*c.pause)();
        EXPECT_EQ(h.clock.elapsedMs() - before, c.ms);
        // After each pause the window is no longer minimized.
        EXPECT_FALSE(f.windowState() & Qt::WindowMinimized);
        f.hide();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Protocols through the window

TEST(Protocols, LostRunsWithHostileNamesStayInTheProtocolFolder) {
    // Checks that summary protocols for lost runs whose client fields contain path parts stay
    // under D:\Prot. The second entry lands at D:\Prot\F\Protocol\S SUMA.txt. In the first, the
    // folder ".." becomes "__" and the backslashes in the name become underscores, while its dots
    // remain. The third has an empty folder field and writes no file.
    MainWindowHarness h;
    St::createMarker(files::kProtokolSUMA);
    St::writeLine(files::kCestaEx, QStringLiteral("D:\\Prot   "));
    St::createMarker(files::kPodadr);
    const double past = dayCount(2024, 3, 14, 8, 0);
    const std::vector<KlientTiming> runs{
        clientEntry(QStringLiteral("A"), QStringLiteral("A"), {}, {},
                    QStringLiteral("..\\..\\..\\C\\ZivUrIzo9\\TTimingK0"), QStringLiteral(".."), past),
        clientEntry(QStringLiteral("B"), QStringLiteral("B"), {}, {}, QStringLiteral("S"),
                    QStringLiteral("F"), past),
        clientEntry(QStringLiteral("C"), QStringLiteral("C"), {}, {}, QStringLiteral("stem"), QString(),
                    past)};
    writeTable(kN0, runs);
    writeTable(kK0, runs);
    h.start();
    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fileLines(kLostLog).size(), 3);
    // The trailing spaces of the stored protocol path are dropped, as with the shared folder.
    EXPECT_TRUE(fileExists(QStringLiteral("D:\\Prot\\F\\Protocol\\S SUMA.txt")));
    EXPECT_TRUE(
        fileExists(QStringLiteral("D:\\Prot\\__\\Protocol\\.._.._.._C_ZivUrIzo9_TTimingK0 SUMA.txt")));
    QDirIterator it(DriveMap::toNative(QStringLiteral("D:\\")), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        it.next();
        ++files;
    }
    EXPECT_EQ(files, 2);  // the run without a client folder writes none
}

// Checks the summary written for the run in the Play slot and the wishes memo.
TEST(Protocols, PerformedEntryForThePlaySlot) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    TForm21& f = h.start();
    f.runner().stateForTests().KlientSznPlay = tableOf(
        {clientEntry(QStringLiteral("Pes"), QStringLiteral("Alik"), QStringLiteral("2015"), {},
                     QStringLiteral("Alik"), QStringLiteral("Alik 2015"), dayCount(2024, 3, 14, 10, 0))});
    // The slot, the time and both protocol fields are set directly, so the print functions run
    // without a Play loop.
    f.runner().stateForTests().prenoscislo = 1;
    f.runner().stateForTests().timec = 200;
    f.runner().stateForTests().PRSAdresaProtAktt = QStringLiteral("Alik");
    f.runner().stateForTests().PRSAdresaProtDirPod = QStringLiteral("Alik 2015");
    const QString now = DateTimeFormat::czech().dateTimeText(h.clock.now());
    f.runner().ProcolSUMprint();
    const QStringList lines = fileLines(QStringLiteral("C:\\OrvanaTherapy\\Protocol\\Alik SUMA.txt"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Alik Pes"));
    // A timec of 200 appears as 3,3 min, which is 200 / 60 shown with one decimal and a comma.
    EXPECT_EQ(lines[5], QStringLiteral("Orvana Therapy TIMING  ") + now + QStringLiteral(" /3,3 min./"));
    f.runner().MemoWishPrint();
    EXPECT_EQ(f.runner().state().MemoWish.lines().size(), 23);
}

// ---------------------------------------------------------------------------------------------------------------
// The station and the link: what the other windows use of the main window

TEST(Station, TheOverwriteSwitchSetThroughTheStationRunsTheWindowsOwnReaction) {
    // Checks that setting the overwrite switch through the Station runs the same reaction as a
    // click on the box.
    MainWindowHarness h;
    const double t = dayCount(2024, 3, 15, 10, 0);
    writeTable(kN0, {entry(QStringLiteral("A"), QStringLiteral("A"), t + 30.0 / 86400),
                     entry(QStringLiteral("B"), QStringLiteral("B"), t)});
    TForm21& f = h.start();
    Station& station = f.station();

    // Setting the switch through the Station ticks the box, stores the marker, shows the message
    // and reloads, just as a click does.
    station.setPrepisShodne(true);
    EXPECT_TRUE(station.PrepisShodne());
    EXPECT_TRUE(child<QCheckBox>(f, "PrepisShodne")->isChecked());
    EXPECT_TRUE(St::exists(files::kPrepisShod));
    EXPECT_EQ(h.dialogs.messages, QStringList{FATisk(2081, 0)});
    EXPECT_EQ(listed(f).size(), 1);

    // A failure of the reaction is the main window's to show; the window that asked goes on.
    writeWholeFile(kN0, "x");
    station.setPrepisShodne(false);
    EXPECT_FALSE(St::exists(files::kPrepisShod));
    ASSERT_EQ(h.dialogs.errors.size(), 1);
    EXPECT_TRUE(h.dialogs.errors[0].contains(QStringLiteral("TTimingN0.dat")));
    // The failed reload still clears the busy mark seen through the Station.
    EXPECT_FALSE(station.NaCtiDataBusy());
}

// Checks that values other windows set through the Station or the program's values act at once.
TEST(Station, ValuesSetThroughTheStationTakeEffectAtOnce) {
    MainWindowHarness h;
    St::writeLine(files::kSlower1, QStringLiteral("25"));
    TForm21& f = h.start();
    Station& station = f.station();
    EXPECT_EQ(station.PCStanice(), QStringLiteral("0"));
    EXPECT_EQ(station.AdrSmerP(), files::kPrivateFolder);
    EXPECT_EQ(station.PRSAdresaDBZ(), files::kDefaultClientDatabase);
    EXPECT_FALSE(station.JeTiming());

    // The poll pause follows the program's values, Slower2 taking the editor's default once the editor
    // window exists.
    EXPECT_EQ(h.values.Slower1(), 25);
    // Changing slower1 through h.values takes effect at the very next poll pause, which lasts 30
    // ms instead of 25.
    h.values.slower1.value = 30;
    const long long before = h.clock.elapsedMs();
    f.CekaniNaTimgTl();
    EXPECT_EQ(h.clock.elapsedMs() - before, 30);
    EXPECT_EQ(h.values.Slower2(), Settings::kSlower2OnceTheEditorExists);

    // The editor's PC/Cloud switch.
    EXPECT_FALSE(station.CloudPC());
    station.setCloudPC(true);
    EXPECT_TRUE(station.CloudPC());

    // The settings window's refresh index: the clock refreshes within the period from now on.
    f.runner().stateForTests().RefreshNacti = false;
    // Refresh index 5 set through the Station makes the clock refresh within 65 s, covering the 61
    // ticks of that code.
    station.setRefreshsh(5);
    h.pump.run(65'000);
    EXPECT_TRUE(f.runner().state().RefreshNacti);
}

}  // namespace
}  // namespace orvana
