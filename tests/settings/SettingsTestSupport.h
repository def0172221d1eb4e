#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <functional>

#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/SettingsStore.h"
#include "settings/LanguageWindow.h"
#include "settings/SettingsWindow.h"
#include "support/Fixtures.h"
#include "support/ScriptedStation.h"

namespace orvana::test {

// The settings and language windows and the application as their logic sees them: every request is
// counted.
class ScriptedSettingsHost : public SettingsHost, public LanguageHost {
public:
    void timerSouborAll() override {
        ++shortWaits;
        if (onShortWait) onShortWait(shortWaits);
    }
    void showState() override {
        ++shown;
        if (onShowState) onShowState();
    }
    void moveFocus(SettingsField field) override { focused.append(field); }
    void closeWindow() override { ++closed; }
    void showLanguageWindow() override { ++languageWindows; }
    void endAndRestart() override {
        ++restarts;
        if (onRestart) onRestart();
    }

    int shortWaits = 0;
    int shown = 0;
    QList<SettingsField> focused;
    int closed = 0;
    int languageWindows = 0;
    int restarts = 0;
    // Runs in each short wait, numbered from 1, as a program or station acting meanwhile would.
    std::function<void(int wait)> onShortWait;
    std::function<void()> onShowState;
    std::function<void()> onRestart;
};

// A temporary drive root with the private and data folders, and the scripted seams.
class SettingsFixture : public ::testing::Test {
protected:
    SettingsFixture() {
        createFolder(files::kPrivateFolderNoSlash);
        createFolder(files::kDataFolderNoSlash);
    }

    static void makeFolder(const QString& folder) {
        DriveMap::ensureDrive(folder);
        ASSERT_TRUE(QDir().mkpath(DriveMap::toNative(folder))) << folder.toStdString();
    }
    static QByteArray bytesOf(const QString& path) {
        return fileExists(path) ? readWholeFile(path) : QByteArray("<absent>");
    }

    TempDriveRoot root;
    FakeClock clock{45500.5};
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    ScriptedSettingsHost host;
    ScriptedStation station;
    // The program's shared values; a test that lays out settings files reads them anew, as a start does.
    ProgramValues values;
};

}  // namespace orvana::test
