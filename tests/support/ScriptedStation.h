#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "core/RefreshGate.h"
#include "core/Settings.h"
#include "core/SettingsFiles.h"
#include "core/Station.h"

namespace orvana::test {

// The station as the editor, the settings window and the client card see it, with its values as plain
// members and every request counted. Its refresh keeps the main window's rules through the real refresh
// gate: a refresh asked for while one runs or while refreshes are held is only noted and runs once
// after; what waited for a refresh runs when it ends. The overwrite switch stores its marker and
// refreshes, as the main window's reaction does.
class ScriptedStation : public Station {
public:
    void NaCtiData() override {
        // A request while one runs or while held is only noted: nothing waited for it yet.
        const bool runs = !gate.busy() && !gate.held();
        gate.run([this] {
            ++refreshes;
            if (onRefresh) onRefresh();
            refresh();
        });
        if (runs) afterRefresh();
    }
    bool NaCtiDataBusy() const override { return gate.busy(); }
    void holdRefreshes() override { gate.hold(); }
    void releaseRefreshes() override {
        if (gate.release()) NaCtiData();
    }
    void runWhenRefreshed(std::function<void()> operation) override {
        deferred.push_back(std::move(operation));
    }

    bool JeTiming() const override { return jeTiming; }
    QString PCStanice() const override { return stationNumber; }
    void setPCStanice(const QString& station) override { stationNumber = station; }
    QString AdrSmerP() const override { return timingFolder; }
    QString PRSAdresaDBZ() const override { return clientDatabase; }
    bool CloudPC() const override { return cloud; }
    void setCloudPC(bool on) override { cloud = on; }
    bool PrepisShodne() const override { return overwrite; }
    void setPrepisShodne(bool on) override {
        ++overwriteSet;
        if (overwriteLocked || on == overwrite) return;
        overwrite = on;
        Settings::set(Settings::kPrepisShod, on);
        NaCtiData();
    }
    void setRefreshsh(int index) override { refreshIndex = index; }
    void ZkouskaEMail(const QString& address) override { mailed.append(address); }

    // The clock's daily or periodic refresh, as the main window starts it.
    void clockRefresh() { NaCtiData(); }
    // A refresh started by the main window that runs `during` inside it (a click inside one of its
    // pauses), then ends and runs what waited for it.
    void refreshRunning(const std::function<void()>& during) {
        gate.run(during);
        afterRefresh();
    }

    RefreshGate gate;
    int refreshes = 0;
    std::function<void()> onRefresh;
    std::deque<std::function<void()>> deferred;

    bool jeTiming = false;
    bool cloud = false;
    QString stationNumber = QStringLiteral("0");
    QString timingFolder = QStringLiteral("C:\\ZivUrIzo9\\");
    QString clientDatabase = files::kDefaultClientDatabase;
    bool overwrite = false;
    // The station keeps its overwrite switch as it is (its reaction refused the change).
    bool overwriteLocked = false;
    int overwriteSet = 0;
    int refreshIndex = -1;
    QStringList mailed;

protected:
    // The refresh's own work: none here; a test's station may run the maintenance chain.
    virtual void refresh() {}

private:
    void afterRefresh() {
        while (!deferred.empty()) {
            auto operation = std::move(deferred.front());
            deferred.pop_front();
            operation();
        }
    }
};

}  // namespace orvana::test
