/*
 * Sets up the harness's files before start(), so the window reads them as it starts; it then shows
 * the window, runs the event pump for a while and grabs it. The capture is taken and checked
 * whether or not a folder is given, so the test also catches a window that cannot be rendered.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPixmap>

#include "core/DriveMap.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

// The main window in English with a week of runs listed, as the user guide shows it: saved into
// ORVANA_SCREENSHOT_DIR as main-window-en.png when that is set. The captions are the English ones.
TEST(Screenshot, MainWindowInEnglishForTheUserGuide) {
    // A fixed clock keeps the listed dates and times the same between runs.
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    SettingsStore::writeInt(files::kLangv, kLanguageEnglish);
    // Three entries, the first two on the clock's day and one on the next, fill the entered table
    // of station 0.
    writeTable(files::enteredTimings(files::kPrivateFolder, QStringLiteral("0")),
               {clientEntry(QStringLiteral("Miller"), QStringLiteral("Anna"), QStringLiteral("4.7.1975"), {},
                            {}, {}, dayCount(2024, 3, 14, 14, 30), 7, 5),
                clientEntry(QStringLiteral("Novak"), QStringLiteral("Peter"), QStringLiteral("12.11.1958"),
                            {}, {}, {}, dayCount(2024, 3, 14, 18, 0), 10, 8),
                clientEntry(QStringLiteral("Bella"), QStringLiteral("Dog"), QStringLiteral("2019"), {}, {},
                            {}, dayCount(2024, 3, 15, 9, 10), 0, 0)});
    // Without ORVANA_PICTURES_DIR, no picture is copied and the picture folder is not created.
    if (qEnvironmentVariableIsSet("ORVANA_PICTURES_DIR")) {
        SettingsStore::createFolder(QStringLiteral("C:\\ZivUrIzo9\\PicWovx"));
        QFile::copy(qEnvironmentVariable("ORVANA_PICTURES_DIR") + QStringLiteral("/3Yellow.jpg"),
                    DriveMap::toNative(files::kPictureFolder + files::kPlayPicture));
    }
    TForm21& f = h.start();
    f.show();
    // Lets layout and painting finish before the window is grabbed.
    h.pump.run(1000);
    // Checks that the English captions are really loaded before the picture is taken.
    EXPECT_EQ(child<QAbstractButton>(f, "Konec")->text(), FATisk(2002, kLanguageEnglish));
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("ORVANA_SCREENSHOT_DIR");
    // Without a folder, the capture is only checked and not saved.
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("main-window-en.png"))));
    }
    f.hide();
}

}  // namespace
}  // namespace orvana
