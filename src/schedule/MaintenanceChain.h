#pragma once

#include "core/ScheduleTable.h"
#include "core/Seams.h"

#include <QString>

namespace orvana {

// What the maintenance chain needs from the main window: its short pause, its message boxes and
// whether the Play loop is running. Tests script it.
class ChainHost {
public:
    virtual ~ChainHost() = default;
    // CasovacSleep: keep the window alive for 100 ms (400 ms on a slow workstation).
    virtual void casovacSleep() = 0;
    // A plain message box (error texts, message 2045, diagnostic checkpoints); returns when closed.
    virtual void showMessage(const QString& text) = 0;
    // The Play loop runs (the Play button is disabled and visible).
    virtual bool playRunning() const = 0;
};

// The settings one chain works with, fixed by the main window at start-up (the check boxes may
// change between chains).
struct ChainSettings {
    QString station = QStringLiteral("0");                // PCStanice
    QString timingFolder = QStringLiteral("C:\\ZivUrIzo9\\");  // AdrSmerP, ends in a backslash
    bool cloud = false;                                   // the CloudPC check box
    bool prepisShodne = false;                            // the PrepisShodne check box
    int language = 0;                                     // for message 2045
};

// Turns the entered timings of one or ten stations into the station schedule:
// KontrolaNekovert -> SynchrCloud (ending with Seradit) -> Konverze (ending with SeraditKonvert).
// Every link works on whole files; a failed file operation throws FileError and abandons the chain.
class MaintenanceChain {
public:
    MaintenanceChain(const Clock& clock, ChainHost& host);

    ChainSettings settings;

    // The whole chain, in order.
    void run();

    void KontrolaNekovert();
    void SynchrCloud();
    void Seradit();
    void Konverze();
    void SeraditKonvert();

    // Set when the station schedule ran out of slots; lives from one chain to the next.
    bool PreplPamet = false;

private:
    const Clock& clock_;
    ChainHost& host_;
};

}  // namespace orvana
