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

namespace orvana::test {

// The main window and the application as the settings and language windows see them: the shared
// values are plain members, the main window's overwrite check box stores its marker as the main window
// does, and every request is counted.
class ScriptedSettingsHost : public SettingsHost, public LanguageHost {
public:
    QString station() const override { return PCStanice; }
    void setStation(const QString& station) override { PCStanice = station; }
    QString clientDatabase() const override { return PRSAdresaDBZ; }
    bool overwrite() const override { return PrepisShodne; }
    void setOverwrite(bool on) override {
        ++overwriteSet;
        if (overwriteLocked) return;
        PrepisShodne = on;
        Settings::set(Settings::kPrepisShod, on);
    }
    void setRefreshIndex(int index) override { refreshIndex = index; }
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

    QString PCStanice = QStringLiteral("0");
    QString PRSAdresaDBZ = files::kDefaultClientDatabase;
    bool PrepisShodne = false;
    // The main window keeps its check box as it is (its reaction refused the change).
    bool overwriteLocked = false;
    int refreshIndex = -1;

    int overwriteSet = 0;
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
    // The program's shared values; a test that lays out settings files reads them anew, as a start does.
    ProgramValues values;
};

}  // namespace orvana::test
