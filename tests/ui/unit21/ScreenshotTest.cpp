#include <gtest/gtest.h>

#include <QFile>
#include <QPixmap>
#include <vector>

#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;

// The main window started with three runs of station 0 listed, shown and settled. With
// ORVANA_PICTURES_DIR naming the drawn pictures (build/PicWovx), the frame behind Play shows its picture
// as installed.
TForm21& startWithRuns(MainWindowHarness& h, const std::vector<KlientTiming>& entries) {
    writeTable(files::enteredTimings(files::kPrivateFolder, QStringLiteral("0")), entries);
    if (qEnvironmentVariableIsSet("ORVANA_PICTURES_DIR")) {
        createFolder(QStringLiteral("C:\\ZivUrIzo9\\PicWovx"));
        QFile::copy(qEnvironmentVariable("ORVANA_PICTURES_DIR") + QStringLiteral("/3Yellow.jpg"),
                    DriveMap::toNative(files::kPictureFolder + files::kPlayPicture));
    }
    TForm21& f = h.start();
    f.show();
    h.pump.run(1000);
    return f;
}

// Renders the main window with a few runs listed. The picture is saved into ORVANA_SCREENSHOT_DIR when it
// is set (the docs keep it as main-window.png); without it nothing is written.
TEST(Screenshot, MainWindowWithRunsListed) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    TForm21& f = startWithRuns(
        h, {clientEntry(QString::fromUtf8("Nováková"), QStringLiteral("Marie"), QStringLiteral("4.7.1975"),
                        {}, {}, {}, dayCount(2024, 3, 14, 14, 30), 7, 5),
            clientEntry(QString::fromUtf8("Řezníček Žďárský"), QStringLiteral("Karel"),
                        QStringLiteral("12.11.1958"), {}, {}, {}, dayCount(2024, 3, 14, 18, 0), 10, 8),
            clientEntry(QStringLiteral("Rex"), QStringLiteral("Pes"), QStringLiteral("2019"), {}, {}, {},
                        dayCount(2024, 3, 15, 9, 10), 0, 0)});
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), f.size());
    saveScreenshot(shot, QStringLiteral("main-window.png"));
    f.hide();
}

// The same window made smaller (ScaleWindows.dat), in Czech: saved as main-window-small.png.
TEST(Screenshot, MainWindowSmallerInCzech) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    SettingsStore::createMarker(files::kScaleWindows);
    TForm21& f = startWithRuns(
        h, {clientEntry(QString::fromUtf8("Řezníček Žďárský"), QStringLiteral("Karel"),
                        QStringLiteral("12.11.1958"), {}, {}, {}, dayCount(2024, 3, 14, 18, 0), 10, 8),
            clientEntry(QString::fromUtf8("Nováková"), QStringLiteral("Marie"), QStringLiteral("4.7.1975"),
                        {}, {}, {}, dayCount(2024, 3, 15, 14, 30), 7, 5)});
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, QStringLiteral("main-window-small.png"));
    f.hide();
}

// The main window in English with a week of runs listed, as the user guide shows it: saved into
// ORVANA_SCREENSHOT_DIR as main-window-en.png when that is set. The captions are the English ones.
TEST(Screenshot, MainWindowInEnglishForTheUserGuide) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    SettingsStore::writeInt(files::kLangv, kLanguageEnglish);
    TForm21& f = startWithRuns(
        h, {clientEntry(QStringLiteral("Miller"), QStringLiteral("Anna"), QStringLiteral("4.7.1975"), {}, {},
                        {}, dayCount(2024, 3, 14, 14, 30), 7, 5),
            clientEntry(QStringLiteral("Novak"), QStringLiteral("Peter"), QStringLiteral("12.11.1958"), {},
                        {}, {}, dayCount(2024, 3, 14, 18, 0), 10, 8),
            clientEntry(QStringLiteral("Bella"), QStringLiteral("Dog"), QStringLiteral("2019"), {}, {}, {},
                        dayCount(2024, 3, 15, 9, 10), 0, 0)});
    EXPECT_EQ(child<QAbstractButton>(f, "Konec")->text(), FATisk(2002, kLanguageEnglish));
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, QStringLiteral("main-window-en.png"));
    f.hide();
}

}  // namespace
}  // namespace orvana
