// The language window's logic: the chosen language is stored in dLangv.dat and the program restarts in
// it; without a choice nothing is stored.

#include "l10n/Messages.h"
#include "settings/LanguageWindow.h"
#include "settings/SettingsTestSupport.h"

namespace orvana {
namespace {

class LanguageWindowTest : public test::SettingsFixture {
protected:
    // The index of an item, found by its text as the user sees it.
    static int item(const QString& text) {
        for (std::size_t i = 0; i < kLanguageItems.size(); ++i)
            if (QString::fromUtf16(kLanguageItems[i]) == text) return static_cast<int>(i);
        return -1;
    }
    QByteArray stored() const { return bytesOf(Settings::path(Settings::kLanguage)); }

    LanguageWindow window{host, values};
};

TEST_F(LanguageWindowTest, SvenskaIsStoredAsThreeAndTheProgramRestarts) {
    window.Nastav();
    window.state().Language = item(QStringLiteral("Svenska"));
    host.onRestart = [&] { EXPECT_EQ(stored(), QByteArray("\x03\x00\x00\x00", 4)); };
    window.OK();
    EXPECT_EQ(stored(), QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_EQ(host.restarts, 1);
}

TEST_F(LanguageWindowTest, EveryItemStoresItsIndex) {
    const char16_t* items[] = {u"Česky", u"English", u"Deutsche", u"Svenska", u"Русский"};
    for (int i = 0; i < 5; ++i) {
        window.Nastav();
        window.state().Language = item(QString::fromUtf16(items[i]));
        window.OK();
        EXPECT_EQ(Settings::read(Settings::kLanguage), i);
    }
    EXPECT_EQ(host.restarts, 5);
}

// OK without a choice closes the window; X closes it whatever was chosen. Nothing is stored either way.
TEST_F(LanguageWindowTest, NothingIsStoredWithoutAChoice) {
    for (const bool languageBefore : {false, true}) {
        SCOPED_TRACE(languageBefore);
        if (languageBefore) Settings::write(Settings::kLanguage, kLanguageGerman);
        const QByteArray before = stored();
        host.closed = 0;

        window.Nastav();
        EXPECT_EQ(window.state().Language, -1);  // no item chosen when the window opens
        window.OK();
        window.state().Language = item(QStringLiteral("English"));
        window.X();
        // A choice left from the opening closed with X is gone at the next opening.
        window.Nastav();
        window.OK();

        EXPECT_EQ(stored(), before);
        EXPECT_EQ(host.closed, 3);
        EXPECT_EQ(host.restarts, 0);
    }
}

TEST_F(LanguageWindowTest, TheBackgroundFollowsTheDarkColourSwitch) {
    window.Nastav();
    EXPECT_FALSE(window.state().navyBackground);
    // The settings window stores the switch and hands it to the program's values.
    values.darkColor = true;
    window.Nastav();
    EXPECT_TRUE(window.state().navyBackground);
}

}  // namespace
}  // namespace orvana
