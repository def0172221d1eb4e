#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cmath>

#include "EditorHarness.h"
#include "core/Files.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;
namespace St = SettingsStore;

// Timings of several clients tomorrow, some sharing a slot, so the day overview shows runs in both forms.
void enterTimings(double tomorrow) {
    const auto at = [tomorrow](int slot) { return tomorrow + slot / 144.0; };
    createFolder(u"C:\\ZivUrIzo9"_s);
    writeTable(kEnteredTimings,
               {clientEntry(u"Dvořák"_s, u"Petr"_s, u"03.05.1978"_s, {}, {}, {}, at(51), 7, 5, 320),
                clientEntry(u"Svobodová"_s, u"Eva"_s, u"21.11.1962"_s, {}, {}, {}, at(51), 0, 0, 300),
                clientEntry(u"Novotný"_s, u"Karel"_s, u"09.09.1990"_s, {}, {}, {}, at(51), 10, 8, 350),
                clientEntry(u"Procházková"_s, u"Marie"_s, u"30.01.1985"_s, {}, {}, {}, at(57), 2, 1, 280),
                clientEntry(u"Krejčí"_s, u"Tomáš"_s, u"14.07.2001"_s, {}, {}, {}, at(60), 7, 11, 400),
                clientEntry(u"Horáková"_s, u"Jana"_s, u"12.04.1985"_s, {}, {}, {}, at(66), 7, 6, 360)});
}

// The editor with an opened client and tomorrow's planned runs, in every language. The pictures are
// saved into ORVANA_SCREENSHOT_DIR when it is set (the docs keep the English one as editor.png); without
// it nothing is written. On a real display the window is also taken from the screen with its frame.
TEST(Screenshot, EditorWithAClientAndPlannedRuns) {
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        EditorHarness e(language);
        const bool onScreen = QGuiApplication::platformName() != u"offscreen"_s;
        const double tomorrow = std::trunc(e.h.clock.now()) + 1;
        enterTimings(tomorrow);
        e.start();
        e.open();
        e.openClient(u"Horáková"_s, u"Jana"_s, u"12.04.1985"_s);
        e.pick("DnyPozadd", 1);
        e.clickSlot(66);
        e.pick("TKazdyden", 7);
        e.pick("DelkaDokud", 3);
        EXPECT_TRUE(e.h.dialogs.errors.isEmpty()) << show(e.h.dialogs.errors.join(u'\n'));
        EXPECT_TRUE(e.lines("Seznamprehled")[51].contains(u"Svobodová.Eva.62/ Novotn.Kl.90/ Dvořák.Pr.78/"_s))
            << show(e.lines("Seznamprehled")[51]);
        EXPECT_EQ(e.lines("SeznamprehlKr").size(), 6);
        for (const char* name : {"Prijmeni", "Email", "DnyzobrazPopis"})
            EXPECT_EQ(e.edit(name)->cursorPosition(), 0) << name;

        if (onScreen) letTheWindowSystemDraw();
        const QPixmap shot = e.editor().grab();
        ASSERT_FALSE(shot.isNull());
        const QString code = QString::fromLatin1(kLanguageCodes[language]);
        saveScreenshot(shot, u"editor-%1.png"_s.arg(code));
        if (language == kLanguageEnglish) saveScreenshot(shot, u"editor.png"_s);
        if (onScreen) saveFramedScreenshot(e.editor(), u"editor-%1-framed.png"_s.arg(code));
    }
}

}  // namespace
}  // namespace orvana
