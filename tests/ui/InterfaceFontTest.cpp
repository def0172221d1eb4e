// The font the windows show their captions in: the forms were laid out for Tahoma's widths.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "InterfaceFont.h"
#include "ProgramWindows.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;

TEST(InterfaceFont, EveryWindowShowsTahomaNotASubstitute) {
    MainWindowHarness h;
    // The font is installed before start() creates the windows, so each window's font can resolve
    // to Tahoma rather than to a substitute.
    ASSERT_TRUE(installInterfaceFont());
    h.start();
    for (QWidget* w : h.windows->all()) {
        // QFontInfo reports the family actually matched, not the one requested, so a substitute
        // shows up here; the object name tells which window failed.
        EXPECT_EQ(QFontInfo(w->font()).family(), kInterfaceFontFamily) << w->objectName().toStdString();
        // Bold is checked on its own because a family can be matched in regular weight and still
        // fall back elsewhere for bold.
        QFont bold = w->font();
        bold.setBold(true);
        EXPECT_EQ(QFontInfo(bold).family(), kInterfaceFontFamily) << w->objectName().toStdString();
        EXPECT_TRUE(QFontInfo(bold).bold()) << w->objectName().toStdString();
    }
}

TEST(InterfaceFont, HasTheLettersOfTheFiveLanguages) {
    ensureApplication();
    const QFontMetrics metrics(QFont(kInterfaceFontFamily, 8));
    const QString letters = QString::fromUtf8(
        "ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž"                                      // Czech
        "ÄäÖöÜüß"                                                             // German
        "Åå"                                                                  // Swedish
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"  // Russian
        "„“–…°");
    // inFont asks whether the matched font itself has a glyph for the letter, and each missing
    // letter is printed.
    for (const QChar c : letters) EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
}

}  // namespace
}  // namespace orvana
