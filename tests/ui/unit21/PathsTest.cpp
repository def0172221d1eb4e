// Where the main window puts its files (folder settings, links at file names) and how it shows its
// fields: the overwrite check box as designed, 12-hour clocks, texts wider than their fields, the
// small-screen window size.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "Unit21.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Memo.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/FileErrorText.h"
#include "l10n/Messages.h"
#include "mainwindow/StartUp.h"
#include "support/HostileFiles.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

// The program is started in a folder of its own, which nothing may be written into.
class WorkingFolder {
public:
    WorkingFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    QStringList contents() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// ---------------------------------------------------------------------------------------------------------------
// Folder settings

struct FolderCase {
    const char* name;
    QString settingFile;
    QString line;
    bool refused;
    QString used;  // the folder used instead, as the message names it
};

const FolderCase kFolderCases[] = {
    {"TimingFolderOnAShare", files::kCestaTime, QStringLiteral("\\\\server\\share"), false, {}},
    {"TimingFolderRelative", files::kCestaTime, QStringLiteral("relative\\dir"), true, files::kPrivateFolder},
    {"TimingFolderWithALeadingBlank", files::kCestaTime, QStringLiteral(" D:\\Share"), true,
     files::kPrivateFolder},
    {"ProtocolFolderRelative", files::kCestaEx, QStringLiteral("relative\\dir"), true,
     QStringLiteral("C:\\OrvanaTherapy\\Protocol\\")},
    {"ProtocolFolderOnAShare", files::kCestaEx, QStringLiteral("\\\\server\\share\\Prot"), false, {}},
    {"ClientDatabaseRelative", files::kCestaDBZ, QStringLiteral("ODBZ5\\"), true,
     files::kDefaultClientDatabase},
};

class FolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderCases, AFolderWithoutADriveIsRefusedAndAShareMapsBelowTheRoot) {
    const FolderCase& c = GetParam();
    WorkingFolder cwd;
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    St::writeLine(c.settingFile, c.line);
    // A run lost while the program was not running, with its protocol summary switched on.
    St::createMarker(files::kProtokolSUMA);
    const KlientTiming lost =
        clientEntry(QStringLiteral("Novak"), QStringLiteral("Jan"), {}, {}, QStringLiteral("Novak Jan"),
                    QStringLiteral("Novak 1960"), dayCount(2024, 3, 14, 8, 0));
    const bool timingFolder = c.settingFile == files::kCestaTime;
    const QString enteredInSetting =
        timingFolder && !c.refused ? QStringLiteral("\\\\server\\share\\TTimingN0.dat") : kN0;
    writeTable(enteredInSetting, {lost});
    writeTable(kK0, {lost});

    TForm21& f = h.start();

    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(u'\n').toStdString();
    EXPECT_TRUE(cwd.contents().isEmpty()) << cwd.contents().join(u' ').toStdString();
    if (c.refused) {
        EXPECT_EQ(h.dialogs.notices,
                  QStringList{FATisk(startup::kRefusedFolderMessage, kLanguageCzech)
                                  .arg(files::privatePath(c.settingFile), c.line.trimmed(), c.used)});
    } else {
        EXPECT_TRUE(h.dialogs.notices.isEmpty()) << h.dialogs.notices.join(u'\n').toStdString();
    }
    const QString drives = DriveMap::driveRoot();
    if (timingFolder) {
        EXPECT_EQ(f.runner().AdrSmerP(),
                  c.refused ? files::kPrivateFolder : QStringLiteral("\\\\server\\share\\"));
        EXPECT_EQ(QFileInfo::exists(drives + QStringLiteral("/UNC/server/share/TTimingN0.dat")), !c.refused);
    }
    if (c.settingFile == files::kCestaEx) {
        const QString summary =
            c.refused ? QStringLiteral("C:\\OrvanaTherapy\\Protocol\\Novak Jan SUMA.txt")
                      : QStringLiteral("\\\\server\\share\\Prot\\Novak 1960\\Novak Jan SUMA.txt");
        EXPECT_TRUE(fileExists(summary)) << summary.toStdString();
    }
    if (c.settingFile == files::kCestaDBZ) {
        EXPECT_EQ(f.runner().PRSAdresaDBZ(), files::kDefaultClientDatabase);
        EXPECT_TRUE(folderExists(files::kDefaultClientDatabase));
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, FolderCases, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder setting that is no text file (a pipe, a device, a huge file, a line of megabytes, a record) is
// told once and treated as missing: start-up goes on with the folder's default.
TEST(StartUp, AFolderSettingThatIsNoTextIsToldAndTheDefaultUsed) {
    for (const QString& setting : {files::kCestaDBZ, files::kCestaTime, files::kCestaEx}) {
        for (Hostile kind : kAllHostile) {
            SCOPED_TRACE(setting.toStdString() + " " + hostileName(kind));
            MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
            HostileFile file(files::privatePath(setting), kind);
            TForm21& f = h.start();
            EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(u'\n').toStdString();
            ASSERT_EQ(h.dialogs.notices.size(), 1) << h.dialogs.notices.join(u'\n').toStdString();
            EXPECT_TRUE(h.dialogs.notices[0].startsWith(FATisk(kFileNotUsedMessage, kLanguageCzech)
                                                            .arg(files::privatePath(setting), QString())
                                                            .chopped(1)))
                << h.dialogs.notices[0].toStdString();
            EXPECT_LT(h.dialogs.notices[0].size(), 400);
            EXPECT_EQ(f.runner().PRSAdresaDBZ(), files::kDefaultClientDatabase);
            EXPECT_EQ(f.runner().AdrSmerP(), files::kPrivateFolder);
        }
    }
}

// A refused folder quotes the line it refused, cut to a readable length.
TEST(StartUp, ARefusedFolderIsQuotedCut) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    St::writeLine(files::kCestaDBZ, QString(3000, QLatin1Char('x')));
    h.start();
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_EQ(h.dialogs.notices[0],
              FATisk(startup::kRefusedFolderMessage, kLanguageCzech)
                  .arg(files::privatePath(files::kCestaDBZ), QString(120, QLatin1Char('x')) + QChar(u'…'),
                       files::kDefaultClientDatabase));
}

// ---------------------------------------------------------------------------------------------------------------
// Links at the names of the files start-up writes

TEST(StartUp, LinksAtTheNamesOfItsFilesLeadNothingOutOfTheDriveRoot) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    const KlientTiming lost = entry(QStringLiteral("Lost"), QStringLiteral("L"), dayCount(2024, 3, 14, 8, 0));
    writeTable(kN0, {lost});
    writeTable(kK0, {lost});
    QTemporaryDir outside;
    const QString existing = outside.filePath(QStringLiteral("existing.txt"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone else's");
    }
    struct Link {
        QString stored;
        QString target;
    };
    const Link links[] = {
        {files::privatePath(files::kRunOVXim), outside.filePath(QStringLiteral("running"))},
        {files::dataPath(files::kRunLog), outside.filePath(QStringLiteral("runlog"))},
        {files::dataPath(files::kLostRunLog), existing},
    };
    for (const Link& l : links) ASSERT_TRUE(QFile::link(l.target, DriveMap::toNative(l.stored)));

    h.start();

    EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(u'\n').toStdString();
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"existing.txt"});
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("someone else's"));
    for (const Link& l : links) {
        const QFileInfo atName(DriveMap::toNative(l.stored));
        EXPECT_TRUE(atName.isFile() && !atName.isSymbolicLink()) << l.stored.toStdString();
    }
    Memo lostLog;
    lostLog.load(files::dataPath(files::kLostRunLog));
    EXPECT_EQ(lostLog.lines().last(), QStringLiteral("14.3.2024 8:00     Lost     L          0     0/5"));
}

// ---------------------------------------------------------------------------------------------------------------
// The overwrite check box

// A start-up abandoned before the check box is set from dPrepisShod.dat leaves it as designed: unticked,
// so the next refresh keeps runs at the same time one after the other.
TEST(PrepisShodne, UntickedUnlessItsFileSaysOtherwise) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0), false);
    createFolder(files::kDataFolderNoSlash);
    writeWholeFile(files::kPrivateFolderNoSlash, QByteArray("a file where the private folder belongs"));

    TForm21& f = h.start();

    // The private folder cannot be made: start-up stops there and says so in a box that does not block.
    ASSERT_EQ(h.dialogs.notices.size(), 1);
    EXPECT_TRUE(h.dialogs.errors.isEmpty());
    EXPECT_FALSE(child<QCheckBox>(f, "PrepisShodne")->isChecked());

    ASSERT_TRUE(deleteFile(files::kPrivateFolderNoSlash));
    createFolder(files::kPrivateFolderNoSlash);
    const double at = dayCount(2024, 3, 15, 9, 0);
    writeTable(kN0, {entry(QStringLiteral("First"), QStringLiteral("A"), at),
                     entry(QStringLiteral("Second"), QStringLiteral("B"), at)});
    f.NaCtiData();
    EXPECT_EQ(listed(f).size(), 2);
}

// ---------------------------------------------------------------------------------------------------------------
// Texts as the fields show them

TEST(Clock, ATwelveHourClockKeepsItsMarkerInTheClockAndTheList) {
    MainWindowHarness h(dayCount(2024, 3, 14, 14, 30));
    writeTable(kN0, {entry(QStringLiteral("Evening"), QStringLiteral("E"), dayCount(2024, 3, 15, 21, 30)),
                     entry(QStringLiteral("Morning"), QStringLiteral("M"), dayCount(2024, 3, 15, 9, 30))});
    h.format = DateTimeFormat(QStringLiteral("M/d/yyyy"), QStringLiteral("h:mm:ss AP"), QStringLiteral("."));
    TForm21& f = h.start();
    h.pump.run(1000);

    EXPECT_EQ(child<QLineEdit>(f, "HodiAkti")->text(), QStringLiteral("  2:30 PM"));
    EXPECT_EQ(listed(f),
              (QStringList{QStringLiteral("3/15/2024 9:30 AM     Morning     M          0     0/5"),
                           QStringLiteral("3/15/2024 9:30 PM     Evening     E          0     0/5")}));
}

// Every field the program fills shows its text from the first character, however narrow the field and
// large the font; the one the user types in keeps the cursor where the typing leaves it.
TEST(Fields, TextsFilledByTheProgramShowFromTheirFirstCharacter) {
    MainWindowHarness h(dayCount(2026, 12, 12, 10, 0));
    St::writeByte(files::kFontScale, 12);
    TForm21& f = h.start();
    h.pump.run(1000);

    auto* date = child<QLineEdit>(f, "DatiAkti");
    EXPECT_EQ(date->text(), QStringLiteral("12.12.2026"));
    EXPECT_EQ(date->cursorPosition(), 0);
    const QString longName = QStringLiteral("Pospíšilová-Nováková-Dvořáková");
    for (QLineEdit* field : f.findChildren<QLineEdit*>()) {
        field->setText(longName);
        EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString();
        field->setText(longName);  // the same text again: Qt moves the cursor without a change
        EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString();
    }
    h.pump.run(1000);
    EXPECT_EQ(date->cursorPosition(), 0);

    f.show();
    f.activateWindow();
    QApplication::processEvents();
    auto* name = child<QLineEdit>(f, "Jmeno");
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->clear();
    name->insert(QStringLiteral("Jan"));
    EXPECT_EQ(name->cursorPosition(), 3);
    f.hide();
}

TEST(StartUp, TheSmallScreenSizeIsTheWholeWindow) {
    MainWindowHarness h;
    St::createMarker(files::kScaleWindows);
    TForm21& f = h.start();
    f.show();
    EXPECT_EQ(f.frameGeometry().size(), QSize(858, 530));
    f.hide();
}

}  // namespace
}  // namespace orvana
