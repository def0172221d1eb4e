#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

// The pictures of the windows that the docs show: taken by tests, saved into ORVANA_SCREENSHOT_DIR when
// that is set, and nowhere otherwise.
namespace orvana::test {

// The file-name codes of the five languages, in the catalogue's order.
inline constexpr const char* kLanguageCodes[] = {"cs", "en", "de", "sv", "ru"};

inline QString screenshotFolder() { return qEnvironmentVariable("ORVANA_SCREENSHOT_DIR"); }

// Saves a picture as `fileName` into the screenshot folder, when one is set.
inline void saveScreenshot(const QPixmap& shot, const QString& fileName) {
    const QString dir = screenshotFolder();
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(fileName))) << fileName.toStdString();
    }
}

// Gives the window system time to draw the window (and the window manager its frame) on a real display.
inline void letTheWindowSystemDraw() {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 700) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// The window with its frame, as the screen shows it, saved as `fileName`; only on a real display.
inline void saveFramedScreenshot(QWidget& window, const QString& fileName) {
    const QRect frame = window.frameGeometry();
    saveScreenshot(window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()),
                   fileName);
}

}  // namespace orvana::test
