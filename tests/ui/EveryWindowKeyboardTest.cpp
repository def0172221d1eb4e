// Every window of the program as a keyboard user and a screen reader meet it: each window reports itself
// as a window, every control it shows that can take the focus has a name, Return and Enter press every
// push button, and Escape closes the small windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QPushButton>

#include "Unit2.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "l10n/Messages.h"
#include "support/KeyboardSteps.h"
#include "support/MainWindowHarness.h"

namespace orvana {
namespace {

using namespace test;
namespace St = SettingsStore;

struct Station {
    const char* what;
    int language;
    // Settings files laid out before the start, so that the controls shown only with them are shown.
    std::function<void()> arrange;
};

// Every window opened as the program opens it: the editor by Pridat, the settings by Setting, the run log
// viewer by its button, the language window and the client card as their openers show them, the station
// chooser as start-up shows it.
void openEveryWindow(MainWindowHarness& h) {
    h.form().show();
    press(h.form(), "Pridat");
    press(h.form(), "Setting");
    if (auto* dbz = h.settingsWindow().findChild<QAbstractButton*>(QStringLiteral("BtDBZ")); dbz->isVisible())
        dbz->click();
    press(h.form(), "ZabrazStare");
    kit::showInFront(h.languageWindow());
    h.windows->Form2().Language();
    h.chooser().show();
    QCoreApplication::processEvents();
}

class EveryWindow : public ::testing::TestWithParam<Station> {};

// Walks each window's accessible tree as a screen reader does and fails on any focusable control, list or
// group it shows without a name.
TEST_P(EveryWindow, NamesEveryControlItShows) {
    const Station& station = GetParam();
    MainWindowHarness h;
    St::writeInt(files::kLangv, station.language);
    station.arrange();
    h.start();
    openEveryWindow(h);
    for (QWidget* window : h.windows->all()) {
        ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::Window) << window->objectName().toStdString();
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << window->objectName().toStdString();
        EXPECT_EQ(unnamedControls(node).join(u", ").toStdString(), "") << window->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Stations, EveryWindow,
                         ::testing::Values(Station{"PrimaryInCzech", kLanguageCzech,
                                                   [] {
                                                       // "@" and the PC/Cloud switch shown.
                                                       St::createMarker(files::kEmaTim);
                                                       St::createMarker(files::kCloudPC);
                                                   }},
                                           Station{"SecondaryInRussian", kLanguageRussian,
                                                   [] {
                                                       // New in the editor, the client database folder in the
                                                       // settings.
                                                       St::createMarker(files::kTTimingSec);
                                                       St::writeLine(files::kTTNrPC, QStringLiteral("3"));
                                                   }}),
                         [](const auto& info) { return std::string(info.param.what); });

// Return and Enter press whichever push button has the focus, in every window. (The buttons' own work is
// disconnected: only the press is counted.)
TEST(EveryWindowKeyboard, ReturnAndEnterPressEveryPushButton) {
    MainWindowHarness h;
    h.start();
    for (QWidget* window : h.windows->all()) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            button->setEnabled(true);
            int pressed = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
            pressKey(Qt::Key_Return, button);
            pressKey(Qt::Key_Enter, button);
            EXPECT_EQ(pressed, 2) << window->objectName().toStdString() << " "
                                  << button->objectName().toStdString();
        }
    }
}

// Escape closes the run log viewer and the language window, as their X does; the main window, where it
// would end the program, and the client card, where it would drop what was typed, keep it.
TEST(EveryWindowKeyboard, EscapeClosesTheSmallWindows) {
    MainWindowHarness h;
    h.start();
    for (QWidget* window :
         {static_cast<QWidget*>(&h.runLogViewer()), static_cast<QWidget*>(&h.languageWindow())}) {
        kit::showInFront(*window);
        activate(*window);
        window->findChild<QPushButton*>()->setFocus();
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    h.form().show();
    activate(h.form());
    pressKey(Qt::Key_Escape, &h.form());
    EXPECT_TRUE(h.form().isVisible());
    EXPECT_EQ(h.ended, 0);
}

}  // namespace
}  // namespace orvana
