/*
 * Reads the run log into a memo at each set-up, then copies its lines to the shown state in file
 * order or reversed without reading the file again; Open hands the log to the launcher only when
 * it exists.
 */
#include "mainwindow/RunLogViewer.h"

#include <algorithm>

#include "core/Files.h"
#include "core/SettingsFiles.h"

namespace orvana {

namespace {
QString runLog() { return files::dataPath(files::kRunLog); }
}  // namespace

void RunLogViewer::Nastav() {
    state_.scaled = values_.smallerWindows;
    state_.MemoZobraz.clear();
    // Emptied first, so a missing log leaves nothing from an earlier opening.
    TimingDataMemo_.clear();
    TimingDataMemo_.loadIfExists(runLog());
    dolu();
}

void RunLogViewer::Nahoru() {
    state_.MemoZobraz = TimingDataMemo_.lines();
    // Only the shown copy is reversed: lines a, b, c show as c, b, a, and dolu restores a, b, c
    // from the unchanged memo.
    std::reverse(state_.MemoZobraz.begin(), state_.MemoZobraz.end());
}

void RunLogViewer::dolu() { state_.MemoZobraz = TimingDataMemo_.lines(); }

void RunLogViewer::Open() {
    if (fileExists(runLog())) launcher_.openDocument(runLog());
}

}  // namespace orvana
