#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "CardHarness.h"
#include "QtSeams.h"

namespace orvana {
namespace {

using namespace test;

// For trying the card by hand (or with xdotool) on a real display, with the real message boxes:
// ORVANA_MANUAL_SECONDS=60 DISPLAY=:1 QT_QPA_PLATFORM=xcb test_unit2 --gtest_filter=Manual.*
// shows the prepared card that long. Skipped otherwise.
TEST(Manual, TheCardWithRealBoxes) {
    const int seconds = qEnvironmentVariableIntValue("ORVANA_MANUAL_SECONDS");
    if (seconds <= 0) GTEST_SKIP() << "ORVANA_MANUAL_SECONDS is not set";
    CardHarness c;
    c.card().hide();
    QtDialogs dialogs;
    RunnerServices services = c.h.services();
    services.dialogs = &dialogs;
    TForm2 card(services, c.h.form());
    card.Language();
    // With ORVANA_SCREENSHOT_DIR set, the whole screen is saved there as manual-screen.png twice a second.
    const QString dir = qEnvironmentVariable("ORVANA_SCREENSHOT_DIR");
    QTimer screen;
    QObject::connect(&screen, &QTimer::timeout, [&] {
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("manual-screen.png")));
    });
    if (!dir.isEmpty()) screen.start(500);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace
}  // namespace orvana
