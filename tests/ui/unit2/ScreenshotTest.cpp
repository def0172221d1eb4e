#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "CardHarness.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

// Renders the card holding an opened client, in every language. The pictures are saved into
// ORVANA_SCREENSHOT_DIR when it is set (the docs keep the English one as client-card.png); without it
// nothing is written. On a real display the card is also taken from the screen with its frame.
TEST(Screenshot, ClientCardWithAClient) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        CardHarness c(language);
        const bool onScreen = QGuiApplication::platformName() != u"offscreen"_s;
        const QString path = kDatabase + u"Nováková-Dvořáčková Marie  04071975.txt"_s;
        CardHarness::writeLines(
            path, {u"Nováková-Dvořáčková"_s, u"Marie"_s, u"04.07.1975"_s,
                   u"Na Příkopě 1234/56, Nové Město, vchod z nádvoří"_s, u"110 00 Praha 1"_s,
                   u"Mornings only; prefers the long runs in spring and autumn"_s, QString(), QString(),
                   u"1.3.2024"_s, QString(), u"Nováková-Dvořáčková Marie  04071975"_s, QString(),
                   u"Nováková-Dvořáčková Marie  1975"_s, u"FNovM"_s, u"19750704ErrorSoubAdrdat"_s,
                   u"+420777123456"_s, u"marie.novakova-dvorackova@example.cz"_s});
        c.h.dialogs.files = {path};
        c.button("Edit")->click();
        EXPECT_TRUE(c.h.dialogs.errors.isEmpty()) << c.h.dialogs.errors.join(u'\n').toStdString();
        // The fields the card filled show their start.
        for (const char* name : {"Prijmeni", "Bydliste1", "Poznamka1", "Email"})
            EXPECT_EQ(c.edit(name)->cursorPosition(), 0) << name;
        c.edit("Bydliste1")->setFocus(Qt::TabFocusReason);

        if (onScreen) letTheWindowSystemDraw();
        const QPixmap shot = c.card().grab();
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.size(), c.card().size());
        const QString code = QString::fromLatin1(kLanguageCodes[language]);
        saveScreenshot(shot, u"client-card-%1.png"_s.arg(code));
        if (language == kLanguageEnglish) saveScreenshot(shot, u"client-card.png"_s);
        if (onScreen) saveFramedScreenshot(c.card(), u"client-card-%1-framed.png"_s.arg(code));
    }
}

}  // namespace
}  // namespace orvana
