// The language window: the chosen language is stored for every window and the program starts again in it;
// closed without a choice, nothing changes.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "RadioGroup.h"
#include "Unit9.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

const QColor kNavy(0, 0, 128);
const QColor kLightBlue(138, 197, 255);

TEST(LanguageWindow, TheWindowAsDesigned) {
    MainWindowHarness h;
    h.start();
    TForm9& w = h.languageWindow();
    EXPECT_FALSE(w.isVisible());  // only the main window is shown at start
    w.show();
    EXPECT_TRUE(w.windowTitle().isEmpty());
    EXPECT_EQ(w.size(), QSize(296, 420));
    struct Place {
        const char* control;
        QRect geometry;
    };
    for (const Place& p : {Place{"Language", {56, 24, 171, 305}}, Place{"OK", {56, 352, 75, 25}},
                           Place{"X", {152, 352, 75, 25}}}) {
        auto* control = child<QWidget>(w, p.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), p.geometry) << p.control;
    }
    EXPECT_EQ(child<QPushButton>(w, "OK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(child<QPushButton>(w, "X")->text(), QStringLiteral("X"));
    auto* language = child<RadioGroup>(w, "Language");
    EXPECT_TRUE(language->title().isEmpty());
    EXPECT_EQ(language->items(),
              (QStringList{QStringLiteral("Česky"), QStringLiteral("English"), QStringLiteral("Deutsche"),
                           QStringLiteral("Svenska"), QStringLiteral("Русский")}));
    EXPECT_EQ(language->itemIndex(), -1);
}

TEST(LanguageWindow, NavyWithTheDarkColourMarkerLightBlueWithout) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        MainWindowHarness h;
        if (dark) St::createMarker(files::kDarkColor);
        h.start();
        TForm9& w = h.languageWindow();
        w.show();
        const QColor expected = dark ? kNavy : kLightBlue;
        EXPECT_EQ(w.palette().color(QPalette::Window), expected);
        EXPECT_EQ(child<QWidget>(w, "Language")->palette().color(QPalette::Window), expected);
    }
}

// OK with a language chosen stores it, ends the program and asks for it to start again; the next start
// shows the main window in the chosen language.
TEST(LanguageWindow, TheChosenLanguageIsStoredAndTheProgramStartsAgainInIt) {
    for (int language = kLanguageCzech; language <= kLanguageRussian; ++language) {
        SCOPED_TRACE(language);
        MainWindowHarness h;
        St::writeInt(files::kLangv, language == kLanguageEnglish ? kLanguageGerman : kLanguageEnglish);
        h.start();
        TForm9& w = h.languageWindow();
        w.show();
        child<QRadioButton>(w, QStringLiteral("Language_%1").arg(language + 1).toLatin1().constData())
            ->setChecked(true);
        press(w, "OK");
        EXPECT_EQ(St::readInt(files::kLangv), language);
        EXPECT_EQ(h.ended, 1);
        EXPECT_TRUE(h.lifetime->restartRequested());
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(fileExists(files::privatePath(files::kRunOVXim)));

        TForm21& again = h.start();
        EXPECT_EQ(child<QPushButton>(again, "Konec")->text(), FATisk(2002, language));
    }
}

// Without a choice (or with a choice left from an opening closed with X) OK closes the window and
// nothing is stored; X never stores anything.
TEST(LanguageWindow, NothingIsStoredWithoutAChoice) {
    struct Case {
        const char* name;
        std::function<void(TForm9&)> act;
    };
    const auto choose = [](TForm9& w, const char* item) { child<QRadioButton>(w, item)->setChecked(true); };
    const Case cases[] = {
        {"OkWithoutAChoice", [](TForm9& w) { press(w, "OK"); }},
        {"XAfterAChoice",
         [&](TForm9& w) {
             choose(w, "Language_3");
             press(w, "X");
         }},
        {"OkAfterReopening",
         [&](TForm9& w) {
             choose(w, "Language_3");
             press(w, "X");
             w.show();
             EXPECT_EQ(child<RadioGroup>(w, "Language")->itemIndex(), -1);
             press(w, "OK");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowHarness h;
        St::writeInt(files::kLangv, kLanguageSwedish);
        const QByteArray stored = readWholeFile(files::privatePath(files::kLangv));
        h.start();
        TForm9& w = h.languageWindow();
        w.show();
        c.act(w);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(readWholeFile(files::privatePath(files::kLangv)), stored);
        EXPECT_EQ(h.ended, 0);
        EXPECT_FALSE(h.lifetime->restartRequested());
    }
}

}  // namespace
}  // namespace orvana
