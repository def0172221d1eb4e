// The settings window's logic: filling it from the settings files, saving it back step by step, the two
// folders, moving the station's entered timings, clearing the station number and the restart request.

#include <QDir>
#include <QFile>
#include <QHash>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"
#include "l10n/Messages.h"
#include "settings/SettingsTestSupport.h"
#include "settings/SettingsWindow.h"

namespace orvana {
namespace {

using test::SettingsFixture;

const QString kTiming = QStringLiteral("D:\\Timing\\");
const QString kNewTiming = QStringLiteral("E:\\New\\");
const QString kDatabase = QStringLiteral("D:\\Clients\\");

QString privateFile(const QString& name) { return files::privatePath(name); }

QByteArray bytesOfFile(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The settings window of a workstation whose timing folder is D:\Timing\ (so a save that leaves it
// alone closes the window), filled as the main window fills it.
class SettingsWindowTest : public SettingsFixture {
protected:
    void SetUp() override {
        makeFolder(kTiming);
        Settings::write(Settings::kCestaTime, kTiming);
    }

    // The window filled on a program started with the settings files as they lie now.
    void fill() {
        values = ProgramValues::read();
        window.vyplnset();
    }
    SettingsWindowState& s() { return window.state(); }
    // The entered timings of station `station` in `folder`, with `n` timings.
    static void writeTimings(const QString& folder, const QString& station, int n) {
        std::vector<KlientTiming> entries;
        for (int i = 0; i < n; ++i)
            entries.push_back(
                test::entry(QStringLiteral("Novák%1").arg(i), QStringLiteral("Jan"), 45400 + i));
        test::writeTable(files::enteredTimings(folder, station), entries);
    }
    QString english(int number) const { return FATisk(number, kLanguageEnglish); }

    SettingsWindow window{dialogs, launcher, host, station, clock, values};
};

// --- fill ---

TEST_F(SettingsWindowTest, FillShowsEveryStoredSetting) {
    Settings::write(Settings::kEmlTXT, QStringLiteral("Dobrý den, terapie proběhla."));
    Settings::write(Settings::kFontScale, 10);
    Settings::write(Settings::kRefresh, 3);
    Settings::write(Settings::kLanguage, kLanguageRussian);
    SettingsStore::writeLine(files::kCestaTime, QStringLiteral("D:\\Timing   "));
    Settings::write(Settings::kCestaDBZ, kDatabase);
    for (const Settings::Marker& m : {Settings::kTTimingSec, Settings::kDarkColor, Settings::kScaleWindows})
        Settings::set(m, true);
    station.stationNumber = QStringLiteral("3");
    station.clientDatabase = QStringLiteral("D:\\Clients as used\\");
    station.overwrite = true;

    fill();

    EXPECT_EQ(s().PCStaniceCislo, QStringLiteral("3"));
    EXPECT_FALSE(s().CestaDBZVisible);
    EXPECT_TRUE(s().BtDBZVisible);
    EXPECT_TRUE(s().navyBackground);
    EXPECT_TRUE(s().scaled);
    EXPECT_EQ(s().language, kLanguageRussian);
    EXPECT_EQ(s().VelPism, 10);
    EXPECT_EQ(s().UkazatelPismo, QStringLiteral("10"));
    EXPECT_EQ(s().RefreshGroup, 3);
    EXPECT_EQ(station.refreshIndex, 3);
    EXPECT_EQ(s().CestaDBZ, QStringLiteral("D:\\Clients as used\\"));  // the main window's value
    EXPECT_EQ(s().Cesta, kTiming);
    EXPECT_EQ(window.AdrSmer(), kTiming);
    EXPECT_EQ(s().TextDoEml, QStringLiteral("Dobrý den, terapie proběhla."));
    EXPECT_TRUE(s().PrepisShodne);
    EXPECT_TRUE(s().ScaleWindows);
    EXPECT_TRUE(s().DarkColor);
    EXPECT_FALSE(s().CloudPC);
}

TEST_F(SettingsWindowTest, FillWithoutFilesShowsTheDefaults) {
    Settings::remove(Settings::kCestaTime);
    s().TextDoEml = QStringLiteral("left over");
    s().Cesta = QStringLiteral("left over");
    fill();
    EXPECT_EQ(s().Cesta, QString());
    EXPECT_EQ(window.AdrSmer(), files::kPrivateFolder);
    EXPECT_EQ(s().CestaDBZ, QString());
    EXPECT_EQ(s().TextDoEml, QString());
    EXPECT_EQ(s().VelPism, 8);
    EXPECT_EQ(s().RefreshGroup, 0);
    EXPECT_EQ(station.refreshIndex, 0);
    EXPECT_FALSE(s().BtDBZVisible);
    EXPECT_FALSE(s().navyBackground);
    EXPECT_FALSE(s().scaled);
    EXPECT_EQ(s().language, kLanguageCzech);
    for (const MarkerBox& box : kMarkerBoxes) EXPECT_FALSE(s().*box.checked) << box.control;
}

// Values no control can show are shown as the nearest one the control has.
TEST_F(SettingsWindowTest, FillBringsDamagedValuesIntoTheControlsRange) {
    writeWholeFile(Settings::path(Settings::kFontScale), "\x20");
    writeWholeFile(Settings::path(Settings::kRefresh), QByteArray("\x09\x00\x00\x00", 4));
    writeWholeFile(Settings::path(Settings::kCestaTime), "\r\n");
    fill();
    EXPECT_EQ(s().VelPism, 12);
    EXPECT_EQ(s().RefreshGroup, 0);
    EXPECT_EQ(s().Cesta, QString());  // an empty line is no folder
    EXPECT_EQ(window.AdrSmer(), files::kPrivateFolder);
}

// --- save, steps 2 to 5 ---

TEST_F(SettingsWindowTest, AnEmailTextIsStoredOnlyWhenLongerThanFiveCharacters) {
    struct Case {
        QString text;
        QByteArray stored;  // "<absent>" when deleted
    };
    const Case cases[] = {
        {QStringLiteral("12345"), "<absent>"},
        {QStringLiteral("123456"), "123456\r\n"},
        {QStringLiteral("ěščřž"), "<absent>"},  // five characters, ten bytes in UTF-8
        {QStringLiteral("ěščřžý"), "\xec\x9a\xe8\xf8\x9e\xfd\r\n"},
        {QString(), "<absent>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Settings::write(Settings::kEmlTXT, QStringLiteral("an older text"));
        fill();
        s().TextDoEml = c.text;
        window.Uloz();
        EXPECT_EQ(bytesOf(privateFile(files::kEmlTXT)), c.stored);
    }
}

TEST_F(SettingsWindowTest, TheFontSizeIsStoredAsOneByte) {
    fill();
    window.VelPismChange(12);
    window.Uloz();
    EXPECT_EQ(bytesOf(privateFile(files::kFontScale)), QByteArray("\x0c"));
}

TEST_F(SettingsWindowTest, TheRefreshIndexIsStoredExceptTheFirstAndTakenByTheMainWindowAtOnce) {
    struct Case {
        int index;
        QByteArray stored;
    };
    const Case cases[] = {
        {0, "<absent>"},                         // "24 hod./Hours"
        {5, QByteArray("\x05\x00\x00\x00", 4)},  // "1 min./Minutes"
        {1, QByteArray("\x01\x00\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Settings::write(Settings::kRefresh, 3);
        fill();
        s().RefreshGroup = c.index;
        window.Uloz();
        EXPECT_EQ(bytesOf(privateFile(files::kRefresh)), c.stored);
        EXPECT_EQ(station.refreshIndex, c.index);
    }
    EXPECT_EQ(QString::fromUtf16(kRefreshItems[0]), QStringLiteral("24 hod./Hours"));
    EXPECT_EQ(QString::fromUtf16(kRefreshItems[5]), QStringLiteral("1 min./Minutes"));
}

// Each check box shows its own marker and stores only its own marker.
TEST_F(SettingsWindowTest, EachMarkerFollowsItsCheckBox) {
    const struct {
        const char* control;
        QString file;
    } expected[] = {
        {"TimXXL", QStringLiteral("TimXXL.dat")},
        {"NewVesion", QStringLiteral("datNewVesion.dat")},
        {"DarkColor", QStringLiteral("DarkColor.dat")},
        {"CloudPC", QStringLiteral("CloudPC.dat")},
        {"StartAutoCas", QStringLiteral("StartAutoCas.dat")},
        {"PocNulOpak", QStringLiteral("PocNulOpak.dat")},
        {"ProtokolSUMA", QStringLiteral("ProtokolSUMA.dat")},
        {"SaveDataTimer", QStringLiteral("dDaSTmr.dat")},
        {"ScaleWindows", QStringLiteral("ScaleWindows.dat")},
        {"SlowPC", QStringLiteral("Slowpc.dat")},
        {"BezDiakrit", QStringLiteral("datBezDiakrit.dat")},
        {"EmailTiming", QStringLiteral("datEmaTim.dat")},
    };
    ASSERT_EQ(std::size(expected), kMarkerBoxes.size());
    for (std::size_t i = 0; i < kMarkerBoxes.size(); ++i) {
        const MarkerBox& box = kMarkerBoxes[i];
        SCOPED_TRACE(box.control);
        EXPECT_STREQ(box.control, expected[i].control);  // the order a save stores them in
        EXPECT_EQ(box.marker.file, expected[i].file);

        // Only this marker is there: only its box is ticked.
        for (const MarkerBox& other : kMarkerBoxes) Settings::set(other.marker, &other == &box);
        fill();
        for (const MarkerBox& other : kMarkerBoxes)
            EXPECT_EQ(s().*other.checked, &other == &box) << other.control;

        // Only this box is ticked: only its marker is stored, as an empty file.
        for (const MarkerBox& other : kMarkerBoxes) Settings::set(other.marker, true);
        for (const MarkerBox& other : kMarkerBoxes) s().*other.checked = &other == &box;
        window.Uloz();
        for (const MarkerBox& other : kMarkerBoxes)
            EXPECT_EQ(Settings::on(other.marker), &other == &box) << other.control;
        EXPECT_EQ(bytesOf(Settings::path(box.marker)), QByteArray());
    }
}

TEST_F(SettingsWindowTest, AnOrdinarySaveClosesTheWindowWithUlozHiddenMeanwhile) {
    fill();
    QList<bool> ulozWhileShown;
    host.onShowState = [&] { ulozWhileShown.append(s().UlozVisible); };
    window.Uloz();
    EXPECT_EQ(ulozWhileShown, QList<bool>{false});
    EXPECT_TRUE(s().UlozVisible);
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.restarts, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.confirmations.isEmpty());  // no 807 while the client database field is hidden
}

TEST_F(SettingsWindowTest, ASaveAbandonedByAFileErrorShowsUlozAgain) {
    fill();
    s().TextDoEml = QString();
    createFolder(privateFile(files::kEmlTXT));  // a folder, which no delete removes
    EXPECT_THROW(window.Uloz(), FileError);
    EXPECT_TRUE(s().UlozVisible);
    EXPECT_EQ(host.closed, 0);
}

// --- the client database folder ---

TEST_F(SettingsWindowTest, AnExistingClientDatabaseFolderIsStoredAndMessage807Asked) {
    makeFolder(kDatabase);
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    SettingsStore::writeLine(files::kAdresaAkt, QStringLiteral("C:\\x.txt"));
    SettingsStore::writeLine(files::kTimingEmailAdr, QStringLiteral("a@b.cz"));
    fill();
    window.BtDBZClick();
    EXPECT_TRUE(s().CestaDBZVisible);
    s().CestaDBZ = QStringLiteral("D:\\Clients  ");
    dialogs.answers = {true};
    window.Uloz();

    EXPECT_EQ(s().CestaDBZ, kDatabase);  // shown normalised
    EXPECT_EQ(SettingsStore::readLine(files::kCestaDBZ), kDatabase);
    EXPECT_FALSE(SettingsStore::exists(files::kAdresaAkt));
    EXPECT_EQ(dialogs.confirmations, QStringList{english(807)});
    EXPECT_FALSE(SettingsStore::exists(files::kTimingEmailAdr));
    EXPECT_EQ(host.restarts, 1);
}

// Message 807 is asked whenever the field is shown and valid, changed or not; No keeps the window open.
TEST_F(SettingsWindowTest, NoToMessage807KeepsTheWindowOpen) {
    makeFolder(kDatabase);
    Settings::write(Settings::kCestaDBZ, kDatabase);
    station.clientDatabase = kDatabase;
    fill();
    window.BtDBZClick();
    dialogs.answers = {false};
    window.Uloz();
    EXPECT_EQ(dialogs.confirmations, QStringList{FATisk(807, kLanguageCzech)});
    EXPECT_EQ(host.restarts, 0);
    EXPECT_EQ(host.closed, 0);
    EXPECT_TRUE(s().UlozVisible);
}

TEST_F(SettingsWindowTest, AClientDatabaseFolderThatDoesNotExistIsRefusedWithDBZ401) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    Settings::write(Settings::kCestaDBZ, kDatabase);
    SettingsStore::writeLine(files::kAdresaAkt, QStringLiteral("C:\\x.txt"));
    const QStringList refused = {QStringLiteral("D:\\Nowhere\\"), QStringLiteral("Clients\\")};
    for (const QString& folder : refused) {
        SCOPED_TRACE(folder.toStdString());
        dialogs.messages.clear();
        host.focused.clear();
        if (folder == refused.last()) makeFolder(QStringLiteral("C:\\ZivUrIzo9\\Clients\\"));
        fill();
        window.BtDBZClick();
        s().CestaDBZ = folder;
        window.Uloz();
        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("DBZ: ") + english(401)});
        EXPECT_EQ(SettingsStore::readLine(files::kCestaDBZ), kDatabase);  // unchanged
        EXPECT_EQ(s().CestaDBZ, kDatabase);                               // put back
        EXPECT_EQ(host.focused, QList<SettingsField>{SettingsField::CestaDBZ});
        EXPECT_TRUE(dialogs.confirmations.isEmpty());
        EXPECT_EQ(host.closed, 0);
        EXPECT_EQ(host.restarts, 0);
    }
    EXPECT_FALSE(SettingsStore::exists(files::kAdresaAkt));
}

TEST_F(SettingsWindowTest, AnEmptiedClientDatabaseFieldDeletesItsFile) {
    Settings::write(Settings::kCestaDBZ, kDatabase);
    fill();
    window.BtDBZClick();
    s().CestaDBZ = QString();
    dialogs.answers = {true};
    window.Uloz();
    EXPECT_FALSE(Settings::exists(Settings::kCestaDBZ));
    EXPECT_EQ(dialogs.confirmations.size(), 1);
    EXPECT_EQ(host.restarts, 1);
}

// --- the timing folder ---

TEST_F(SettingsWindowTest, ATimingFolderThatDoesNotExistGivesDIR401AndChangesNoFolderFile) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    station.stationNumber = QStringLiteral("3");
    Settings::set(Settings::kTTimingSec, true);
    Settings::write(Settings::kTTNrPC, QStringLiteral("3"));
    writeTimings(kTiming, QStringLiteral("3"), 2);
    const QStringList watched = {privateFile(files::kCestaTime), privateFile(files::kTTNrPC),
                                 files::enteredTimings(kTiming, QStringLiteral("3")),
                                 files::enteredTimings(QStringLiteral("D:\\Nowhere\\"), QStringLiteral("3"))};
    QList<QByteArray> before;
    for (const QString& f : watched) before.append(bytesOf(f));

    for (const QString& folder : {QStringLiteral("D:\\Nowhere"), QStringLiteral("Timing\\")}) {
        SCOPED_TRACE(folder.toStdString());
        dialogs.messages.clear();
        host.focused.clear();
        fill();
        s().Cesta = folder;
        s().TextDoEml = QStringLiteral("saved all the same");
        window.Uloz();

        EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("DIR: ") + english(401)});
        for (int i = 0; i < watched.size(); ++i)
            EXPECT_EQ(bytesOf(watched[i]), before[i]) << watched[i].toStdString();
        EXPECT_EQ(s().Cesta, kTiming);  // read again from its file
        EXPECT_EQ(window.AdrSmer(), kTiming);
        EXPECT_EQ(station.stationNumber, QStringLiteral("3"));
        EXPECT_EQ(host.focused, QList<SettingsField>{SettingsField::Cesta});
        EXPECT_TRUE(s().UlozVisible);
        EXPECT_EQ(host.closed, 0);
        EXPECT_EQ(host.restarts, 0);
        // The settings of steps 2 to 5 are written before the folders are examined.
        EXPECT_EQ(SettingsStore::readLine(files::kEmlTXT), QStringLiteral("saved all the same"));
    }
}

TEST_F(SettingsWindowTest, AChangedTimingFolderMovesTheStationsFileAndRestarts) {
    makeFolder(kNewTiming);
    station.stationNumber = QStringLiteral("3");
    writeTimings(kTiming, QStringLiteral("3"), 3);
    writeTimings(kTiming, QStringLiteral("4"), 1);  // another station's timings stay
    const QString source = files::enteredTimings(kTiming, QStringLiteral("3"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("3"));
    const QByteArray timings = readWholeFile(source);
    SettingsStore::writeLine(files::kTimingEmailAdr, QStringLiteral("a@b.cz"));
    SettingsStore::writeLine(files::kWischesMeTim, QStringLiteral("wish"));

    fill();
    s().Cesta = QStringLiteral("E:\\New  ");
    // When the restart is asked, everything is in place and the window is closed.
    host.onRestart = [&] {
        EXPECT_EQ(bytesOf(target), timings);
        EXPECT_FALSE(fileExists(source));
        EXPECT_EQ(SettingsStore::readLine(files::kCestaTime), kNewTiming);
        EXPECT_FALSE(SettingsStore::exists(files::kTimingEmailAdr));
        EXPECT_FALSE(SettingsStore::exists(files::kWischesMeTim));
        EXPECT_EQ(host.closed, 1);
        EXPECT_TRUE(s().UlozVisible);
    };
    window.Uloz();

    EXPECT_EQ(host.restarts, 1);
    EXPECT_EQ(host.closed, 1);  // nothing more after the restart request
    EXPECT_EQ(s().Cesta, kNewTiming);
    EXPECT_EQ(station.stationNumber, QStringLiteral("3"));
    EXPECT_TRUE(fileExists(files::enteredTimings(kTiming, QStringLiteral("4"))));
    EXPECT_EQ(test::readTable(target).count(), 3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A move that fails leaves the file where it was and the timing folder as it was, and says so.
TEST_F(SettingsWindowTest, AFailingMoveKeepsTheSourceAndTheFolder) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    makeFolder(kNewTiming);
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("0"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool targetAfter;  // what stands at the target's name afterwards
        int reason;        // the catalogue's reason, or 0 for the system's
    };
    const Case cases[] = {
        {"DamagedSource", [&] { writeWholeFile(source, QByteArray(1000, 'x')); }, false, 0},
        {"TargetNameTaken",
         [&] {
             writeTimings(kTiming, QStringLiteral("0"), 2);
             createFolder(target);  // a folder where the file should go
         },
         true, SettingsWindow::kNotReplacedReason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const QByteArray sourceBefore = readWholeFile(source);
        const QByteArray folderFile = readWholeFile(privateFile(files::kCestaTime));
        dialogs.messages.clear();
        fill();
        s().Cesta = kNewTiming;
        window.Uloz();

        EXPECT_EQ(readWholeFile(source), sourceBefore);
        EXPECT_EQ(fileExists(target), c.targetAfter);
        EXPECT_EQ(readWholeFile(privateFile(files::kCestaTime)), folderFile);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(
            dialogs.messages[0].startsWith(english(9240).arg(source, target, QString()).section('(', 0, 0)))
            << dialogs.messages[0].toStdString();
        if (c.reason != 0) {
            EXPECT_EQ(dialogs.messages[0], english(9240).arg(source, target, english(c.reason)));
        }
        EXPECT_EQ(host.restarts, 0);
        EXPECT_EQ(host.closed, 0);
        EXPECT_TRUE(s().UlozVisible);
    }
}

// A copy that does not read back as written (a share that lost part of it) is taken back, and the file
// stays where it was.
TEST_F(SettingsWindowTest, ACopyThatDoesNotReadBackEqualIsNotTrusted) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    makeFolder(kNewTiming);
    writeTimings(kTiming, QStringLiteral("0"), 2);
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("0"));
    const QByteArray timings = readWholeFile(source);
    fill();
    s().Cesta = kNewTiming;
    host.onShortWait = [&](int) {
        if (fileExists(target)) writeWholeFile(target, timings.left(4096));
    };
    window.Uloz();
    EXPECT_EQ(readWholeFile(source), timings);
    EXPECT_FALSE(fileExists(target));
    EXPECT_EQ(SettingsStore::readLine(files::kCestaTime), kTiming);
    EXPECT_EQ(dialogs.messages, QStringList{english(9240).arg(source, target, english(9241))});
    EXPECT_EQ(host.restarts, 0);
}

// The old file cannot be deleted (here: another program put a folder in its place meanwhile): the copy
// is taken back and the timing folder stays, so the station never works from two copies.
TEST_F(SettingsWindowTest, AnOldFileThatCannotBeDeletedKeepsTheFolderAsItWas) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    makeFolder(kNewTiming);
    writeTimings(kTiming, QStringLiteral("0"), 2);
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("0"));
    fill();
    s().Cesta = kNewTiming;
    host.onShortWait = [&](int wait) {
        if (wait != 1) return;
        deleteFile(source);
        createFolder(source);
    };
    window.Uloz();
    EXPECT_FALSE(fileExists(target));
    EXPECT_EQ(SettingsStore::readLine(files::kCestaTime), kTiming);
    EXPECT_EQ(dialogs.messages, QStringList{english(9240).arg(source, target, english(9242))});
    EXPECT_EQ(host.restarts, 0);
}

// A file with unusable entries moves without them, as every writer of entered timings writes it back:
// they are reported once, and the file as it was is kept aside first.
TEST_F(SettingsWindowTest, AMoveLeavesUnusableEntriesOutAndKeepsTheFileAsItWas) {
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    makeFolder(kNewTiming);
    KlientTiming bad = test::entry(QStringLiteral("Bad"), QStringLiteral("Jan"), 45400);
    bad.opak = 99;
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("0"));
    test::writeTable(source, {test::entry(QStringLiteral("Good"), QStringLiteral("Jan"), 45401), bad});
    const QByteArray before = readWholeFile(source);
    fill();
    s().Cesta = kNewTiming;
    window.Uloz();

    EXPECT_EQ(host.restarts, 1);
    EXPECT_FALSE(fileExists(source));
    const ScheduleTable moved = test::readTable(target);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[1].pp.text(), QStringLiteral("Good"));
    EXPECT_EQ(SettingsStore::readLine(files::kCestaTime), kNewTiming);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(source)) << dialogs.messages[0].toStdString();
    // The copy kept aside holds the file as it was.
    const QStringList kept = QDir(DriveMap::toNative(files::kPrivateFolderNoSlash))
                                 .entryList({QStringLiteral("Kept_*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readWholeFile(files::kPrivateFolder + kept[0]), before);
}

// A new folder that is the old one reached another way holds the same file: nothing is moved, and
// nothing deleted.
TEST_F(SettingsWindowTest, ANewFolderLeadingToTheOldOneKeepsTheFile) {
    writeTimings(kTiming, QStringLiteral("0"), 2);
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QByteArray timings = readWholeFile(source);
    DriveMap::ensureDrive(kNewTiming);
    ASSERT_TRUE(QFile::link(DriveMap::toNative(kTiming), DriveMap::toNative(QStringLiteral("E:\\Link"))));
    fill();
    s().Cesta = QStringLiteral("E:\\Link");
    window.Uloz();
    EXPECT_EQ(readWholeFile(source), timings);
    EXPECT_EQ(SettingsStore::readLine(files::kCestaTime), QStringLiteral("E:\\Link\\"));
    EXPECT_EQ(host.restarts, 1);
}

// Without 0cestaTime.txt the field is empty and AdrSmer the private folder, so a save takes the
// changed-folder path: the station is the workstation's own again and the program restarts.
TEST_F(SettingsWindowTest, WithoutATimingFolderFileASaveTakesTheChangedFolderPath) {
    struct Case {
        const char* name;
        bool secondary;
        QString station, after;
    };
    const Case cases[] = {{"Primary", false, QStringLiteral("0"), QStringLiteral("0")},
                          {"Secondary", true, QStringLiteral("3"), QStringLiteral("100")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::remove(Settings::kCestaTime);
        Settings::set(Settings::kTTimingSec, c.secondary);
        if (c.secondary) Settings::write(Settings::kTTNrPC, c.station);
        station.stationNumber = c.station;
        host.restarts = 0;
        writeTimings(files::kPrivateFolder, c.station, 2);
        const QString own = files::enteredTimings(files::kPrivateFolder, c.station);
        const QByteArray timings = readWholeFile(own);

        fill();
        EXPECT_EQ(s().Cesta, QString());
        window.Uloz();

        EXPECT_EQ(station.stationNumber, c.after);
        EXPECT_FALSE(Settings::exists(Settings::kTTNrPC));
        EXPECT_FALSE(Settings::exists(Settings::kCestaTime));
        EXPECT_EQ(readWholeFile(own), timings);  // nothing moved
        EXPECT_EQ(host.restarts, 1);
    }
}

// An emptied folder field brings the station's timings to the private folder under the number they were
// entered with; a secondary station then asks for its number again, and finds them when it takes it.
TEST_F(SettingsWindowTest, AnEmptiedTimingFolderBringsTheTimingsBackToThePrivateFolder) {
    struct Case {
        const char* name;
        bool secondary;
        QString station, after;
    };
    const Case cases[] = {{"Primary", false, QStringLiteral("0"), QStringLiteral("0")},
                          {"Secondary", true, QStringLiteral("3"), QStringLiteral("100")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::write(Settings::kCestaTime, kTiming);
        Settings::set(Settings::kTTimingSec, c.secondary);
        if (c.secondary) Settings::write(Settings::kTTNrPC, c.station);
        station.stationNumber = c.station;
        host.restarts = 0;
        writeTimings(kTiming, c.station, 2);
        const QByteArray timings = readWholeFile(files::enteredTimings(kTiming, c.station));
        fill();
        s().Cesta = QString();
        window.Uloz();
        EXPECT_EQ(readWholeFile(files::enteredTimings(files::kPrivateFolder, c.station)), timings);
        EXPECT_FALSE(fileExists(files::enteredTimings(kTiming, c.station)));
        EXPECT_FALSE(Settings::exists(Settings::kCestaTime));
        EXPECT_FALSE(Settings::exists(Settings::kTTNrPC));
        EXPECT_EQ(station.stationNumber, c.after);
        EXPECT_EQ(host.restarts, 1);
    }
}

// --- the other controls ---

TEST_F(SettingsWindowTest, ClearingTheStationNumberAsksMessage808) {
    struct Case {
        QString field;
        bool answer;
        bool asked, cleared;
    };
    const Case cases[] = {
        {QStringLiteral("0"), true, false, false},
        {QStringLiteral("3"), false, true, false},
        {QStringLiteral("3"), true, true, true},
        {QStringLiteral("100"), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString() + (c.answer ? " yes" : " no"));
        for (const QString& f : {files::kTTNrPC, files::kTimingEmailAdr, files::kWischesMeTim})
            SettingsStore::writeLine(f, QStringLiteral("3"));
        dialogs.confirmations.clear();
        host.restarts = 0;
        fill();
        s().PCStaniceCislo = c.field;
        dialogs.answers = {c.answer};
        window.VymazatPCStanice();
        EXPECT_EQ(dialogs.confirmations.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(dialogs.confirmations[0], FATisk(808, kLanguageCzech));
        }
        for (const QString& f : {files::kTTNrPC, files::kTimingEmailAdr, files::kWischesMeTim})
            EXPECT_EQ(SettingsStore::exists(f), !c.cleared) << f.toStdString();
        EXPECT_EQ(host.restarts, c.cleared ? 1 : 0);
    }
}

TEST_F(SettingsWindowTest, TheOverwriteSwitchGoesThroughTheMainWindowsCheckBox) {
    fill();
    s().PrepisShodne = true;
    window.PrepisShodneClick();
    EXPECT_EQ(station.overwriteSet, 1);
    EXPECT_EQ(host.shortWaits, 1);
    EXPECT_TRUE(station.overwrite);
    EXPECT_TRUE(Settings::on(Settings::kPrepisShod));
    EXPECT_TRUE(s().PrepisShodne);

    // The main window kept its own state: this check box takes it back.
    station.overwriteLocked = true;
    s().PrepisShodne = false;
    window.PrepisShodneClick();
    EXPECT_TRUE(s().PrepisShodne);
}

TEST_F(SettingsWindowTest, TheFontSizeScrollBarStoresNothingBeforeASave) {
    fill();
    window.VelPismChange(11);
    EXPECT_EQ(s().UkazatelPismo, QStringLiteral("11"));
    window.VelPismChange(40);
    EXPECT_EQ(s().VelPism, 12);
    EXPECT_FALSE(Settings::exists(Settings::kFontScale));
    window.Konec();
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(Settings::exists(Settings::kFontScale));
}

TEST_F(SettingsWindowTest, TheInformationDocumentIsTheWindowsLanguages) {
    for (int language : {0, 3, 4}) {
        Settings::write(Settings::kLanguage, language);
        fill();
        window.SettingInfo();
        EXPECT_EQ(launcher.documents.last(),
                  QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\SettingInf%1.pdf").arg(language));
    }
    window.Image1Click();
    EXPECT_EQ(host.languageWindows, 1);
}

// --- text the code page cannot hold ---

// Every file of the private folder with its bytes.
QHash<QString, QByteArray> privateFolder(const test::TempDriveRoot& root) {
    QHash<QString, QByteArray> files;
    const QDir folder(root.native(files::kPrivateFolder));
    for (const QString& name : folder.entryList(QDir::Files)) files.insert(name, bytesOfFile(folder, name));
    return files;
}

// A text field holding characters the code page lacks is named with them before anything is stored; the
// text stays in its field, the focus goes there, and once it is changed the save goes through.
TEST_F(SettingsWindowTest, TextTheCodePageCannotHoldIsNamedAndNothingIsStored) {
    struct Case {
        const char* name;
        QString SettingsWindowState::*field;
        SettingsField focus;
        QString caption;
        QString typed, missing, storable;
    };
    const Case cases[] = {
        {"EmailText", &SettingsWindowState::TextDoEml, SettingsField::TextDoEml,
         FATisk(435, kLanguageEnglish), QStringLiteral("Здравствуйте, přátelé"),
         QStringLiteral("З д р а в с т у й е"), QStringLiteral("Dobrý den, přátelé")},
        {"TimingFolder", &SettingsWindowState::Cesta, SettingsField::Cesta, QStringLiteral("DIR:"),
         QStringLiteral("D:\\Время\\"), QStringLiteral("В р е м я"), kTiming},
        {"ClientDatabase", &SettingsWindowState::CestaDBZ, SettingsField::CestaDBZ, QStringLiteral("DBZ:"),
         QStringLiteral("D:\\Клиенты 😀\\"), QStringLiteral("К л и е н т ы 😀"), kDatabase},
    };
    Settings::write(Settings::kLanguage, kLanguageEnglish);
    makeFolder(kDatabase);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::write(Settings::kEmlTXT, QStringLiteral("an older text"));
        dialogs.messages.clear();
        dialogs.answers = {true};
        host.focused.clear();
        host.closed = host.restarts = 0;
        fill();
        window.BtDBZClick();
        s().CestaDBZ = kDatabase;
        s().*c.field = c.typed;
        s().DarkColor = !s().DarkColor;
        const QHash<QString, QByteArray> before = privateFolder(root);
        window.Uloz();

        EXPECT_EQ(dialogs.messages,
                  QStringList{english(SettingsWindow::kCodePageMessage).arg(c.caption, c.missing)});
        EXPECT_EQ(privateFolder(root), before);  // not a marker, not the e-mail text
        EXPECT_EQ(s().*c.field, c.typed);
        EXPECT_EQ(host.focused, QList<SettingsField>{c.focus});
        EXPECT_TRUE(s().UlozVisible);
        EXPECT_EQ(host.closed + host.restarts, 0);

        // Changed into what the code page holds, it is stored.
        s().*c.field = c.storable;
        window.Uloz();
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_NE(privateFolder(root), before);
        if (c.field == &SettingsWindowState::TextDoEml) {
            EXPECT_EQ(Settings::read(Settings::kEmlTXT), c.storable);
        }
    }
}

// --- Cloud PC ---

// The cloud mode is taken at start: a save that changes it starts the program again, as a changed folder
// does. A secondary station works in cloud mode whatever the box says, so its box changes nothing.
TEST_F(SettingsWindowTest, AChangedCloudModeStartsTheProgramAgain) {
    struct Case {
        const char* name;
        bool secondary, before, ticked, restarts;
    };
    const Case cases[] = {
        {"SwitchedOn", false, false, true, true},        {"SwitchedOff", false, true, false, true},
        {"StaysOn", false, true, true, false},           {"StaysOff", false, false, false, false},
        {"SecondaryUnticked", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::set(Settings::kTTimingSec, c.secondary);
        Settings::set(Settings::kCloudPC, c.before);
        SettingsWindow fresh{dialogs, launcher, host, station, clock, values};  // as at a start of the program
        host.closed = host.restarts = 0;
        SettingsStore::writeLine(files::kTimingEmailAdr, QStringLiteral("a@b.cz"));
        fresh.vyplnset();
        fresh.state().CloudPC = c.ticked;
        fresh.Uloz();
        EXPECT_EQ(Settings::on(Settings::kCloudPC), c.ticked);
        EXPECT_EQ(host.restarts, c.restarts ? 1 : 0);
        EXPECT_EQ(host.closed, c.restarts ? 0 : 1);
        EXPECT_EQ(SettingsStore::exists(files::kTimingEmailAdr), !c.restarts);
    }
}

// A save that stopped at a folder after storing the box still owes the new start: the next one gives it,
// even after the window was closed and filled again.
TEST_F(SettingsWindowTest, ACloudChangeStoredBeforeARefusedFolderRestartsAtTheNextSave) {
    fill();
    s().CloudPC = true;
    s().Cesta = QStringLiteral("D:\\Nowhere\\");
    window.Uloz();
    EXPECT_TRUE(Settings::on(Settings::kCloudPC));
    EXPECT_EQ(host.restarts, 0);
    window.Konec();
    fill();
    EXPECT_TRUE(s().CloudPC);
    window.Uloz();
    EXPECT_EQ(host.restarts, 1);
}

TEST(SettingsCaptions, EveryCaptionInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const ControlCaption& c : settingsCaptions(language)) {
            EXPECT_FALSE(c.text.contains(kUnknownMessage)) << c.control.toStdString() << " " << language;
            EXPECT_FALSE(c.text.trimmed().isEmpty()) << c.control.toStdString() << " " << language;
        }
    }
    QHash<QString, QString> english;
    for (const ControlCaption& c : settingsCaptions(kLanguageEnglish)) english.insert(c.control, c.text);
    EXPECT_EQ(english.value(QStringLiteral("Edit2")), QStringLiteral("Directory Path: (Timing)"));
    EXPECT_EQ(english.value(QStringLiteral("StartAutoCas")), QStringLiteral("Timing: AUTO"));
    EXPECT_EQ(english.value(QStringLiteral("TForm8")), QStringLiteral("Setting"));
    EXPECT_EQ(english.value(QStringLiteral("Edit3")), QStringLiteral("C:\\OrvanaTherapy\\"));
    for (const MarkerBox& box : kMarkerBoxes) {
        if (QLatin1String(box.control) != QLatin1String("NewVesion")) {
            EXPECT_TRUE(english.contains(QLatin1String(box.control))) << box.control;
        }
    }
}

}  // namespace
}  // namespace orvana
