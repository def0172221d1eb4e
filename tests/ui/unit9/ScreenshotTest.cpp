#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QRadioButton>

#include "Unit9.h"
#include "support/MainWindowHarness.h"
#include "support/Screenshots.h"

namespace orvana {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

// Renders the language window with English chosen. The picture is saved into ORVANA_SCREENSHOT_DIR as
// language.png when it is set; without it nothing is written.
TEST(Screenshot, LanguageWindow) {
    MainWindowHarness h;
    h.start();
    TForm9& w = h.languageWindow();
    w.show();
    child<QRadioButton>(w, "Language_2")->setChecked(true);
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), w.size());
    saveScreenshot(shot, u"language.png"_s);
}

}  // namespace
}  // namespace orvana
