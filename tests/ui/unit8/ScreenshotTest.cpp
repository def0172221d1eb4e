#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPixmap>

#include "Unit8.h"
#include "core/DriveMap.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

// Renders the settings window of a secondary station with its client database field shown, in every
// language. The pictures are saved into ORVANA_SCREENSHOT_DIR when it is set (the docs keep the English
// and the Russian one as settings-en.png and settings-ru.png); without it nothing is written.
TEST(Screenshot, SettingsWindow) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        MainWindowHarness h;
        St::writeInt(files::kLangv, language);
        St::createMarker(files::kTTimingSec);
        St::writeLine(files::kTTNrPC, u"2"_s);
        for (const QString& folder : {u"E:\\Timing\\"_s, u"E:\\Clients\\"_s}) {
            DriveMap::ensureDrive(folder);
            QDir().mkpath(DriveMap::toNative(folder));
        }
        St::writeLine(files::kCestaTime, u"E:\\Timing\\"_s);
        St::writeLine(files::kCestaDBZ, u"E:\\Clients\\"_s);
        St::writeLine(files::kEmlTXT, u"Your therapy run has been performed. Kind regards, the practice"_s);
        for (const auto& marker : {Settings::kEmaTim, Settings::kProtokolSUMA, Settings::kDaSTmr,
                                   Settings::kPocNulOpak, Settings::kStartAutoCas})
            Settings::set(marker, true);
        Settings::write(Settings::kRefresh, 3);
        Settings::write(Settings::kFontScale, std::uint8_t{10});
        h.start();
        press(h.form(), "Setting");
        TForm8& w = h.settingsWindow();
        press(w, "BtDBZ");
        EXPECT_TRUE(h.dialogs.errors.isEmpty()) << h.dialogs.errors.join(u'\n').toStdString();
        EXPECT_EQ(w.findChild<QLineEdit*>(u"Cesta"_s)->cursorPosition(), 0);

        const QPixmap shot = w.grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), w.size());
        saveScreenshot(shot, u"settings-%1.png"_s.arg(QString::fromLatin1(kLanguageCodes[language])));
    }
}

}  // namespace
}  // namespace orvana
