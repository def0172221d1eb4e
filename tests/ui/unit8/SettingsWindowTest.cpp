// The settings window as the user meets it: opened by the main window's Setting, filled from the settings
// files, its controls stored by Save, and the changes that take effect at the next start ending the
// program and starting it again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "RadioGroup.h"
#include "Unit8.h"
#include "Unit9.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/KeyboardSteps.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

const QString kTiming = QStringLiteral("E:\\Timing\\");
const QString kNewTiming = QStringLiteral("E:\\New\\");
const QString kDatabase = QStringLiteral("E:\\Clients\\");

void makeFolder(const QString& folder) {
    DriveMap::ensureDrive(folder);
    ASSERT_TRUE(QDir().mkpath(DriveMap::toNative(folder)));
}

// A program started with its timing folder set (so that an ordinary save keeps it), in `language`.
struct SettingsHarness {
    explicit SettingsHarness(int language = kLanguageEnglish, std::function<void()> arrange = {}) {
        St::writeInt(files::kLangv, language);
        makeFolder(kTiming);
        St::writeLine(files::kCestaTime, kTiming);
        if (arrange) arrange();
        h.start();
    }

    // The main window's Setting, as the user presses it.
    TForm8& open() {
        press(h.form(), "Setting");
        return w();
    }
    TForm8& w() { return h.settingsWindow(); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(w(), name); }
    QCheckBox* box(const char* name) { return child<QCheckBox>(w(), name); }
    // The user replaces the field's text.
    void type(const char* name, const QString& text) { edit(name)->setText(text); }
    void save() { press(w(), "Uloz"); }

    MainWindowHarness h;
};

// --- the window ---

TEST(SettingsWindow, SettingOpensTheWindowAsDesigned) {
    SettingsHarness s;
    TForm8& w = s.w();
    EXPECT_FALSE(w.isVisible());  // only the main window is shown at start
    s.open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setting"));
    EXPECT_EQ(w.size(), QSize(520, 515));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(147, 147, 255));

    struct Place {
        const char* control;
        QRect geometry;
    };
    const Place places[] = {
        {"Edit2", {11, 8, 190, 21}},  // wider, for its caption in every language      {"Edit3", {304, 8, 200,
                                      // 21}},        {"BtDBZ", {473, 7, 31, 22}},
        {"Cesta", {11, 32, 493, 21}},
        {"Edit1", {11, 57, 138, 21}},
        {"TextDoEml", {11, 80, 493, 21}},
        {"Image1", {10, 107, 111, 23}},
        {"CestaDBZ", {178, 107, 326, 21}},
        {"SettingInfo", {8, 141, 114, 25}},
        {"RefreshGroup", {376, 177, 125, 179}},
        {"VelPism", {8, 435, 111, 18}},
        {"Uloz", {8, 467, 68, 32}},
        {"Konec", {82, 467, 67, 32}},
        {"PCStaniceCislo", {468, 472, 20, 21}},
        {"VymazatPCStanice", {487, 471, 23, 23}},
    };
    for (const Place& p : places) {
        auto* control = child<QWidget>(w, p.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.geometry) << p.control;
    }
    // The check boxes stand where designed; they reach to the refresh group so that the longer captions
    // of the other languages fit.
    const Place boxes[] = {
        {"EmailTiming", {13, 172, 0, 19}},  {"CloudPC", {13, 189, 0, 19}},
        {"ProtokolSUMA", {13, 206, 0, 19}}, {"SaveDataTimer", {13, 225, 0, 17}},
        {"PrepisShodne", {13, 243, 0, 17}}, {"PocNulOpak", {13, 259, 0, 19}},
        {"StartAutoCas", {13, 277, 0, 19}}, {"ScaleWindows", {11, 300, 0, 19}},
        {"DarkColor", {11, 318, 0, 19}},    {"BezDiakrit", {11, 335, 0, 19}},
        {"SlowPC", {11, 353, 0, 19}},       {"TimXXL", {11, 370, 0, 19}},
    };
    for (const Place& p : boxes) {
        auto* control = s.box(p.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), p.geometry.topLeft()) << p.control;
        EXPECT_EQ(control->height(), p.geometry.height()) << p.control;
        EXPECT_GE(control->width(), 177) << p.control;
        EXPECT_LT(control->geometry().right(), 376) << p.control;
    }
    for (const auto& [label, place] :
         {std::pair{"Label3", QPoint(207, 13)}, std::pair{"Citlivos_popis2", QPoint(8, 419)},
          std::pair{"UkazatelPismo", QPoint(108, 420)}})
        EXPECT_EQ(child<QLabel>(w, label)->pos(), place) << label;

    // Captions, English here, the literal ones in every language.
    EXPECT_EQ(s.edit("Edit2")->text(), QStringLiteral("Directory Path: (Timing)"));
    EXPECT_EQ(child<QLabel>(w, "Label3")->text(), QStringLiteral("Example:"));
    EXPECT_EQ(s.edit("Edit3")->text(), QStringLiteral("C:\\OrvanaTherapy\\"));
    EXPECT_EQ(s.edit("Edit1")->text(), QStringLiteral("Email text:"));
    EXPECT_EQ(s.box("StartAutoCas")->text(), QStringLiteral("Timing: AUTO"));
    EXPECT_EQ(s.box("SaveDataTimer")->text(), QStringLiteral("Backup items"));
    EXPECT_EQ(child<QLabel>(w, "Citlivos_popis2")->text(), QStringLiteral("Velikost písma:"));
    EXPECT_EQ(child<QPushButton>(w, "Uloz")->text(), QStringLiteral("Save"));
    EXPECT_EQ(child<QPushButton>(w, "Konec")->text(), QStringLiteral("Close"));
    auto* refresh = child<RadioGroup>(w, "RefreshGroup");
    EXPECT_EQ(refresh->title(), QStringLiteral("Refreshing"));
    EXPECT_EQ(refresh->items(),
              (QStringList{QStringLiteral("24 hod./Hours"), QStringLiteral("12 hod./Hours"),
                           QStringLiteral("6 hod./Hours"), QStringLiteral("1 hod./Hours"),
                           QStringLiteral("10 min./Minutes"), QStringLiteral("1 min./Minutes")}));
    EXPECT_EQ(refresh->itemIndex(), 0);

    // A primary station: no client database button, the field hidden, the hidden check box hidden.
    EXPECT_TRUE(child<QWidget>(w, "BtDBZ")->isHidden());
    EXPECT_TRUE(child<QWidget>(w, "CestaDBZ")->isHidden());
    EXPECT_TRUE(child<QWidget>(w, "NewVesion")->isHidden());
    EXPECT_EQ(s.edit("PCStaniceCislo")->text(), QStringLiteral("0"));
    EXPECT_EQ(s.edit("Cesta")->text(), kTiming);
    auto* font = child<QScrollBar>(w, "VelPism");
    EXPECT_EQ(font->minimum(), 8);
    EXPECT_EQ(font->maximum(), 12);
    EXPECT_EQ(font->singleStep(), 2);
    EXPECT_EQ(font->value(), 8);
    EXPECT_EQ(child<QLabel>(w, "UkazatelPismo")->text(), QStringLiteral("8"));
}

// The smaller windows: 85/96 of the design on every opening, never smaller; back to the design when off.
TEST(SettingsWindow, SmallerWindowsScaleTheWindowBy85Over96OnEveryOpening) {
    SettingsHarness s(kLanguageEnglish, [] { St::createMarker(files::kScaleWindows); });
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        TForm8& w = s.open();
        EXPECT_EQ(w.size(), QSize(460, 456));
        EXPECT_EQ(child<QWidget>(w, "Cesta")->geometry(), QRect(10, 28, 437, 19));
        EXPECT_EQ(child<QWidget>(w, "Uloz")->geometry(), QRect(7, 413, 60, 28));
        EXPECT_NEAR(child<QWidget>(w, "Uloz")->font().pointSizeF(), 8.0 * 85 / 96, 0.01);
        press(w, "Konec");
        EXPECT_FALSE(w.isVisible());
    }
    s.open();
    s.box("ScaleWindows")->setChecked(false);
    s.save();
    TForm8& w = s.open();
    EXPECT_EQ(w.size(), QSize(520, 515));
    EXPECT_EQ(child<QWidget>(w, "Cesta")->geometry(), QRect(11, 32, 493, 21));
    EXPECT_EQ(child<QWidget>(w, "Uloz")->font().pointSizeF(), 8.0);
}

TEST(SettingsWindow, TheFillShowsTheStoredSettings) {
    SettingsHarness s(kLanguageEnglish, [] {
        St::createMarker(files::kDarkColor);
        St::createMarker(files::kSlowpc);
        St::writeLine(files::kEmlTXT, QStringLiteral("Hello from the practice"));
        Settings::write(Settings::kRefresh, 4);
        Settings::write(Settings::kFontScale, std::uint8_t{10});
    });
    TForm8& w = s.open();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(s.box("DarkColor")->isChecked());
    EXPECT_TRUE(s.box("SlowPC")->isChecked());
    EXPECT_FALSE(s.box("CloudPC")->isChecked());
    EXPECT_EQ(s.edit("TextDoEml")->text(), QStringLiteral("Hello from the practice"));
    EXPECT_EQ(s.edit("TextDoEml")->cursorPosition(), 0);
    EXPECT_EQ(child<RadioGroup>(w, "RefreshGroup")->itemIndex(), 4);
    EXPECT_EQ(s.h.form().runner().state().Refreshsh, 4);
    EXPECT_EQ(child<QScrollBar>(w, "VelPism")->value(), 10);
    EXPECT_EQ(child<QLabel>(w, "UkazatelPismo")->text(), QStringLiteral("10"));
}

// --- saving ---

TEST(SettingsWindow, AnEmailTextIsStoredOnlyWhenLongerThanFiveCharacters) {
    struct Case {
        QString text;
        bool stored;
    };
    for (const Case& c : {Case{QStringLiteral("12345"), false}, Case{QStringLiteral("123456"), true}}) {
        SCOPED_TRACE(c.text.toStdString());
        SettingsHarness s(kLanguageEnglish,
                          [] { St::writeLine(files::kEmlTXT, QStringLiteral("old text")); });
        TForm8& w = s.open();
        s.type("TextDoEml", c.text);
        s.save();
        EXPECT_EQ(St::exists(files::kEmlTXT), c.stored);
        if (c.stored) {
            EXPECT_EQ(St::readLine(files::kEmlTXT), c.text);
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(s.h.ended, 0);
    }
}

TEST(SettingsWindow, TheRefreshChoiceIsStoredAndTakenByTheMainWindowAtOnce) {
    SettingsHarness s(kLanguageEnglish, [] { Settings::write(Settings::kRefresh, 2); });
    TForm8& w = s.open();
    child<QRadioButton>(w, "RefreshGroup_6")->click();  // "1 min./Minutes"
    s.save();
    EXPECT_EQ(Settings::refreshCode().value, 5);
    EXPECT_EQ(St::readInt(files::kRefresh), 5);
    EXPECT_EQ(s.h.form().runner().state().Refreshsh, 5);

    s.open();
    child<QRadioButton>(w, "RefreshGroup_1")->click();  // "24 hod./Hours"
    s.save();
    EXPECT_FALSE(St::exists(files::kRefresh));
    EXPECT_EQ(s.h.form().runner().state().Refreshsh, 0);
}

TEST(SettingsWindow, EachMarkerFollowsItsCheckBox) {
    SettingsHarness s;
    for (const MarkerBox& marker : kMarkerBoxes) {
        SCOPED_TRACE(marker.control);
        for (const bool on : {true, false}) {
            TForm8& w = s.open();
            for (const MarkerBox& other : kMarkerBoxes) s.box(other.control)->setChecked(false);
            s.box(marker.control)->setChecked(on);
            s.save();
            EXPECT_FALSE(w.isVisible());
            for (const MarkerBox& other : kMarkerBoxes)
                EXPECT_EQ(Settings::on(other.marker), on && &other == &marker) << other.control;
        }
    }
    // Only the cloud mode needs a new start: switching it on ends the program to start it again, and
    // switching it back off then restores what the program runs with.
    EXPECT_EQ(s.h.ended, 1);
}

// The switches a save stores are the program's at once, without a new start: the pauses take their slow
// lengths, and the windows prepared after the save the dark colour.
TEST(SettingsWindow, ASavedSwitchTakesEffectWithoutANewStart) {
    SettingsHarness s;
    const auto casovacSleepMs = [&s] {
        const long long before = s.h.clock.elapsedMs();
        s.h.form().CasovacSleep();
        return s.h.clock.elapsedMs() - before;
    };
    EXPECT_EQ(casovacSleepMs(), 100);
    s.open();
    s.box("SlowPC")->setChecked(true);
    s.box("DarkColor")->setChecked(true);
    s.save();
    EXPECT_EQ(casovacSleepMs(), 400);
    EXPECT_EQ(s.open().palette().color(QPalette::Window), QColor(0, 0, 128));
    press(s.w(), "Konec");
    s.h.editorWindow().Nastav();
    EXPECT_EQ(s.h.editorWindow().palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST(SettingsWindow, TheFontSizeIsShownAtOnceAndStoredBySave) {
    SettingsHarness s;
    TForm8& w = s.open();
    auto* font = child<QScrollBar>(w, "VelPism");
    font->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(font->value(), 10);
    EXPECT_EQ(child<QLabel>(w, "UkazatelPismo")->text(), QStringLiteral("10"));
    EXPECT_FALSE(St::exists(files::kFontScale));
    s.save();
    EXPECT_EQ(readWholeFile(files::privatePath(files::kFontScale)), QByteArray(1, char(10)));
}

TEST(SettingsWindow, CloseStoresNothing) {
    SettingsHarness s;
    TForm8& w = s.open();
    s.box("DarkColor")->setChecked(true);
    s.type("TextDoEml", QStringLiteral("a longer text"));
    press(w, "Konec");
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(St::exists(files::kDarkColor));
    EXPECT_FALSE(St::exists(files::kEmlTXT));
}

// The overwrite check box is the main window's: it stores its marker there and comes back with its state.
TEST(SettingsWindow, TheOverwriteSwitchGoesThroughTheMainWindow) {
    SettingsHarness s;
    TForm8& w = s.open();
    auto* mine = s.box("PrepisShodne");
    auto* main = child<QCheckBox>(s.h.form(), "PrepisShodne");
    EXPECT_EQ(mine->isChecked(), main->isChecked());
    const bool before = main->isChecked();
    mine->click();
    EXPECT_EQ(main->isChecked(), !before);
    EXPECT_EQ(mine->isChecked(), !before);
    EXPECT_EQ(St::exists(files::kPrepisShod), !before);
    EXPECT_TRUE(w.isVisible());
}

// The settings window's overwrite switch runs the main window's reaction once: its marker, its message and
// one refresh, with the main window's check box showing the new state afterwards.
TEST(SettingsWindow, TheOverwriteSwitchRunsTheMainWindowsReactionOnce) {
    SettingsHarness s(kLanguageEnglish, [] {
        writeTable(files::enteredTimings(kTiming, QStringLiteral("0")),
                   {entry(QStringLiteral("Later"), QStringLiteral("L"), dayCount(2024, 3, 14, 18, 0))});
    });
    s.open();
    auto* mine = s.box("PrepisShodne");
    auto* main = child<QCheckBox>(s.h.form(), "PrepisShodne");
    ASSERT_FALSE(main->isChecked());
    // Every refresh lists the station schedule anew: the lines it puts into the list count the refreshes.
    int listed = 0;
    QObject::connect(child<QListWidget>(s.h.form(), "Seznamprehled")->model(),
                     &QAbstractItemModel::rowsInserted, [&listed] { ++listed; });
    s.h.form().NaCtiData();
    const int oneRefresh = listed;
    ASSERT_GT(oneRefresh, 0);

    struct Case {
        bool on;
        int message;
    };
    for (const Case c : {Case{true, 2081}, Case{false, 2082}}) {
        SCOPED_TRACE(c.on);
        listed = 0;
        s.h.dialogs.messages.clear();
        mine->click();
        EXPECT_EQ(St::exists(files::kPrepisShod), c.on);
        EXPECT_EQ(s.h.dialogs.messages, QStringList{FATisk(c.message, kLanguageEnglish)});
        EXPECT_EQ(listed, oneRefresh);
        EXPECT_EQ(main->isChecked(), c.on);
        EXPECT_EQ(mine->isChecked(), c.on);
    }
    EXPECT_TRUE(s.h.dialogs.errors.isEmpty());
}

// --- folders and the station: the program starts again ---

// A program that ended for a restart: asked once, cleanly, the running marker gone.
void expectRestart(SettingsHarness& s) {
    EXPECT_EQ(s.h.ended, 1);
    EXPECT_TRUE(s.h.lifetime->restartRequested());
    EXPECT_FALSE(fileExists(files::privatePath(files::kRunOVXim)));
    EXPECT_FALSE(s.w().isVisible());
}

void expectNoRestart(SettingsHarness& s) {
    EXPECT_EQ(s.h.ended, 0);
    EXPECT_FALSE(s.h.lifetime->restartRequested());
    EXPECT_TRUE(fileExists(files::privatePath(files::kRunOVXim)));
}

TEST(SettingsWindow, ATimingFolderThatDoesNotExistGivesDIR401AndChangesNoFile) {
    SettingsHarness s;
    TForm8& w = s.open();
    const QByteArray folderFile = readWholeFile(files::privatePath(files::kCestaTime));
    s.type("Cesta", QStringLiteral("E:\\Nowhere"));
    s.save();
    EXPECT_EQ(s.h.dialogs.messages, QStringList{QStringLiteral("DIR: ") + FATisk(401, kLanguageEnglish)});
    EXPECT_EQ(readWholeFile(files::privatePath(files::kCestaTime)), folderFile);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(s.edit("Cesta")->text(), kTiming);
    EXPECT_TRUE(s.edit("Cesta")->hasFocus() || !w.isActiveWindow());
    EXPECT_EQ(w.focusWidget(), s.edit("Cesta"));
    EXPECT_TRUE(child<QWidget>(w, "Uloz")->isVisible());
    expectNoRestart(s);
}

TEST(SettingsWindow, AChangedTimingFolderMovesTheStationsFileAndRestarts) {
    SettingsHarness s;
    makeFolder(kNewTiming);
    const QString source = files::enteredTimings(kTiming, QStringLiteral("0"));
    const QString target = files::enteredTimings(kNewTiming, QStringLiteral("0"));
    writeTable(source,
               {entry(QStringLiteral("Dvorak"), QStringLiteral("Petr"), dayCount(2024, 3, 20, 9, 0))});
    const QByteArray timings = readWholeFile(source);

    s.open();
    s.type("Cesta", QStringLiteral("E:\\New"));
    s.save();
    EXPECT_EQ(St::readLine(files::kCestaTime), kNewTiming);
    EXPECT_EQ(readWholeFile(target), timings);
    EXPECT_FALSE(fileExists(source));
    EXPECT_TRUE(s.h.dialogs.messages.isEmpty());
    expectRestart(s);

    // The new start works with the new folder.
    TForm21& again = s.h.start();
    EXPECT_EQ(again.runner().AdrSmerP(), kNewTiming);
}

// Without 0cestaTime.txt the folder field is empty but AdrSmer is the private folder: a save takes the
// changed-folder path, the station is the workstation's own again and the program starts again.
TEST(SettingsWindow, WithoutATimingFolderFileASaveRestartsAsTheWorkstationsOwnStation) {
    SettingsHarness s(kLanguageEnglish, [] { St::remove(files::kCestaTime); });
    s.open();
    EXPECT_TRUE(s.edit("Cesta")->text().isEmpty());
    s.save();
    EXPECT_EQ(s.h.form().runner().PCStanice(), QStringLiteral("0"));
    EXPECT_FALSE(St::exists(files::kCestaTime));
    EXPECT_FALSE(St::exists(files::kTTNrPC));
    expectRestart(s);
}

// A secondary station shows DBZ; the client database field, shown and valid, always asks message 807.
TEST(SettingsWindow, TheClientDatabaseFieldAsksMessage807) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SettingsHarness s(kLanguageGerman, [] {
            St::createMarker(files::kTTimingSec);
            St::writeLine(files::kTTNrPC, QStringLiteral("3"));
        });
        makeFolder(kDatabase);
        TForm8& w = s.open();
        EXPECT_EQ(s.edit("PCStaniceCislo")->text(), QStringLiteral("3"));
        ASSERT_FALSE(child<QWidget>(w, "BtDBZ")->isHidden());
        EXPECT_TRUE(child<QWidget>(w, "CestaDBZ")->isHidden());
        press(w, "BtDBZ");
        EXPECT_FALSE(child<QWidget>(w, "CestaDBZ")->isHidden());
        s.type("CestaDBZ", QStringLiteral("E:\\Clients"));
        s.h.dialogs.answers = {yes};
        s.save();
        EXPECT_EQ(s.h.dialogs.confirmations, QStringList{FATisk(807, kLanguageGerman)});
        EXPECT_EQ(St::readLine(files::kCestaDBZ), kDatabase);
        if (yes) {
            expectRestart(s);
        } else {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(child<QWidget>(w, "Uloz")->isVisible());
            expectNoRestart(s);
        }
    }
}

TEST(SettingsWindow, AClientDatabaseFolderThatDoesNotExistGivesDBZ401) {
    SettingsHarness s(kLanguageEnglish, [] {
        St::createMarker(files::kTTimingSec);
        St::writeLine(files::kTTNrPC, QStringLiteral("2"));
    });
    TForm8& w = s.open();
    press(w, "BtDBZ");
    s.type("CestaDBZ", QStringLiteral("E:\\Nowhere"));
    s.save();
    EXPECT_EQ(s.h.dialogs.messages, QStringList{QStringLiteral("DBZ: ") + FATisk(401, kLanguageEnglish)});
    EXPECT_TRUE(s.h.dialogs.confirmations.isEmpty());
    EXPECT_FALSE(St::exists(files::kCestaDBZ));
    EXPECT_EQ(w.focusWidget(), s.edit("CestaDBZ"));
    EXPECT_TRUE(w.isVisible());
    expectNoRestart(s);
}

TEST(SettingsWindow, XDoesNothingForStationZero) {
    SettingsHarness s;
    TForm8& w = s.open();
    press(w, "VymazatPCStanice");
    EXPECT_TRUE(s.h.dialogs.confirmations.isEmpty());
    EXPECT_TRUE(w.isVisible());
    expectNoRestart(s);
}

TEST(SettingsWindow, XClearsASecondaryStationsNumberAfterMessage808) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SettingsHarness s(kLanguageRussian, [] {
            St::createMarker(files::kTTimingSec);
            St::writeLine(files::kTTNrPC, QStringLiteral("4"));
        });
        TForm8& w = s.open();
        s.h.dialogs.answers = {yes};
        press(w, "VymazatPCStanice");
        EXPECT_EQ(s.h.dialogs.confirmations, QStringList{FATisk(808, kLanguageRussian)});
        EXPECT_EQ(St::exists(files::kTTNrPC), !yes);
        if (yes)
            expectRestart(s);
        else
            expectNoRestart(s);
    }
}

// --- the picture and the information document ---

TEST(SettingsWindow, ThePictureShowsTheLanguageWindow) {
    SettingsHarness s;
    TForm8& w = s.open();
    auto* picture = child<QLabel>(w, "Image1");
    ASSERT_FALSE(picture->pixmap().isNull());
    const QPointF inside(picture->width() / 2.0, picture->height() / 2.0);
    QMouseEvent pressed(QEvent::MouseButtonPress, inside, picture->mapToGlobal(inside), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QMouseEvent released(QEvent::MouseButtonRelease, inside, picture->mapToGlobal(inside), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &pressed);
    QCoreApplication::sendEvent(picture, &released);
    EXPECT_TRUE(s.h.languageWindow().isVisible());
    EXPECT_EQ(child<RadioGroup>(s.h.languageWindow(), "Language")->itemIndex(), -1);
}

TEST(SettingsWindow, InfoOpensTheDocumentOfTheWindowsLanguage) {
    for (int language = kLanguageCzech; language <= kLanguageRussian; ++language) {
        SCOPED_TRACE(language);
        SettingsHarness s(language);
        TForm8& w = s.open();
        press(w, "SettingInfo");
        EXPECT_EQ(s.h.launcher.documents,
                  QStringList{QStringLiteral("C:\\ZivUrIzo9\\PicWovx\\SettingInf%1.pdf").arg(language)});
    }
}

// The edit fields that serve as labels show their captions whole in every language.
TEST(SettingsWindow, TheLabelFieldsShowTheirCaptionsWhole) {
    for (int language = kLanguageCzech; language <= kLanguageRussian; ++language) {
        SCOPED_TRACE(language);
        SettingsHarness s(language);
        for (const bool smaller : {false, true}) {
            Settings::set(Settings::kScaleWindows, smaller);
            TForm8& w = s.open();
            for (const char* name : {"Edit1", "Edit2", "Edit3"}) {
                QLineEdit* field = s.edit(name);
                const int needed = QFontMetrics(field->font()).horizontalAdvance(field->text()) + 4;
                EXPECT_LE(needed, field->width()) << name << " \"" << field->text().toStdString() << "\"";
            }
            // The example does not run under the label's neighbour.
            EXPECT_LT(child<QLabel>(w, "Label3")->geometry().right(), s.edit("Edit3")->x()) << smaller;
        }
    }
}

// --- the keyboard ---

// The font size is reached by Tab after the refresh choice and moved by the arrow, page, Home and End
// keys, two points a step; Return on Save stores it.
TEST(SettingsWindow, TheFontSizeByKeyboard) {
    SettingsHarness s;
    TForm8& w = s.open();
    activate(w);
    child<RadioGroup>(w, "RefreshGroup")->itemButton(0)->setFocus();
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("VelPism"));
    const auto shown = [&w] { return child<QLabel>(w, "UkazatelPismo")->text(); };
    pressKey(Qt::Key_Right);
    EXPECT_EQ(child<QScrollBar>(w, "VelPism")->value(), 10);
    EXPECT_EQ(shown(), QStringLiteral("10"));
    pressKey(Qt::Key_Left);
    EXPECT_EQ(shown(), QStringLiteral("8"));
    pressKey(Qt::Key_Up);
    pressKey(Qt::Key_Up);
    EXPECT_EQ(shown(), QStringLiteral("12"));
    pressKey(Qt::Key_Home);
    EXPECT_EQ(shown(), QStringLiteral("8"));
    pressKey(Qt::Key_End);
    EXPECT_EQ(shown(), QStringLiteral("12"));
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("Uloz"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(readWholeFile(files::privatePath(files::kFontScale)), QByteArray(1, char(12)));
    EXPECT_FALSE(w.isVisible());
}

// Escape closes the window as Close does: nothing is stored.
TEST(SettingsWindow, EscapeClosesWithoutStoring) {
    SettingsHarness s;
    TForm8& w = s.open();
    activate(w);
    s.box("DarkColor")->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(s.box("DarkColor")->isChecked());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(St::exists(files::kDarkColor));
}

// The language picture is a stop of Tab, and Return, Enter or Space on it opens the language window.
TEST(SettingsWindow, ThePictureOpensTheLanguageWindowByKeyboard) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SettingsHarness s;
        TForm8& w = s.open();
        activate(w);
        s.edit("TextDoEml")->setFocus();
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(focused(), QStringLiteral("Image1"));
        pressKey(key);
        EXPECT_TRUE(s.h.languageWindow().isVisible()) << key;
    }
}

}  // namespace
}  // namespace orvana
