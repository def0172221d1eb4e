#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPixmap>

#include "core/DriveMap.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

// Renders the main window with a few runs listed. The picture is saved into ORVANA_SCREENSHOT_DIR when it
// is set (the docs keep it as main-window.png); without it nothing is written. With ORVANA_PICTURES_DIR
// naming the drawn pictures (build/PicWovx), the frame behind Play shows its picture as installed.
TEST(Screenshot, MainWindowWithRunsListed) {
    MainWindowHarness h(dayCount(2024, 3, 14, 10, 0));
    writeTable(files::enteredTimings(files::kPrivateFolder, QStringLiteral("0")),
               {clientEntry(QString::fromUtf8("Nováková"), QStringLiteral("Marie"),
                            QStringLiteral("4.7.1975"), {}, {}, {}, dayCount(2024, 3, 14, 14, 30), 7, 5),
                clientEntry(QStringLiteral("Svoboda"), QStringLiteral("Karel"), QStringLiteral("12.11.1958"),
                            {}, {}, {}, dayCount(2024, 3, 14, 18, 0), 10, 8),
                clientEntry(QStringLiteral("Rex"), QStringLiteral("Pes"), QStringLiteral("2019"), {}, {}, {},
                            dayCount(2024, 3, 15, 9, 10), 0, 0)});
    if (qEnvironmentVariableIsSet("ORVANA_PICTURES_DIR")) {
        SettingsStore::createFolder(QStringLiteral("C:\\ZivUrIzo9\\PicWovx"));
        QFile::copy(qEnvironmentVariable("ORVANA_PICTURES_DIR") + QStringLiteral("/3Yellow.jpg"),
                    DriveMap::toNative(files::kPictureFolder + files::kPlayPicture));
    }
    TForm21& f = h.start();
    f.show();
    h.pump.run(1000);
    const QPixmap shot = f.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), f.size());
    const QString dir = qEnvironmentVariable("ORVANA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("main-window.png"))));
    }
    f.hide();
}

}  // namespace
}  // namespace orvana
