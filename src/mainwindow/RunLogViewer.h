#pragma once

#include <QStringList>

#include "core/Memo.h"
#include "core/ProgramValues.h"
#include "core/Seams.h"

namespace orvana {

// What the run log viewer TForm23 shows, one member per control property, named after the control.
struct RunLogViewerState {
    // MemoZobraz: the lines shown (the user may edit them; nothing saves them).
    QStringList MemoZobraz;
    // The window is scaled to 75/96 of its design and centred when ScaleWindows.dat exists; the scaling
    // is relative to the window's current scale, so a second opening does not shrink it again.
    bool scaled = false;
};

// The run log viewer's logic (TForm23 without its controls): shows the run log DataTiming.txt in file
// order or newest first, and opens it with the desktop's program for it. The captions of its buttons
// ("O", the two chevrons, "X") are not translated.
class RunLogViewer {
public:
    RunLogViewer(Launcher& launcher, const ProgramValues& values) : launcher_(launcher), values_(values) {}

    RunLogViewerState& state() { return state_; }
    const RunLogViewerState& state() const { return state_; }
    // TimingDataMemo: the run log as the last Nastav read it.
    const Memo& TimingDataMemo() const { return TimingDataMemo_; }

    // Set-up, each time the main window's ZabrazStare opens the viewer: the run log is read again and
    // shown in file order. A missing log shows an empty window. Throws FileError when the log is there
    // but cannot be read.
    void Nastav();
    // The lines newest first (the log as read, last line first); the file is not read again.
    void Nahoru();
    // The lines in file order; the file is not read again.
    void dolu();
    // Opens the run log with the desktop's program for it, when it exists.
    void Open();

private:
    Launcher& launcher_;
    const ProgramValues& values_;
    RunLogViewerState state_;
    Memo TimingDataMemo_;
};

}  // namespace orvana
