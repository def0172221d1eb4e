#pragma once

#include <QLockFile>
#include <functional>

#include "EndOnSignal.h"

class QWidget;

namespace orvana {

class Dialogs;

// One program per station. Two programs on the same private folder would both refresh and write the same
// files and, with the automatic Play, both perform the same runs. So the program holds a lock in its
// private folder for its whole life. The system drops the lock with the process: a program that crashed
// or was killed leaves nothing that stops the next start (the running marker RunOVXim.dat, and with it
// the already-running question, keep their meaning for such a start). A second start while the lock is
// held asks the running program to show its main window and ends before it has touched a file.
class OneProgram {
public:
    // "Orvana Timing already runs for this station ..."
    static constexpr int kAlreadyRunningMessage = 9500;

    // Asks the program with the given process id to show its main window; false where it cannot.
    using Ask = std::function<bool(qint64 pid)>;

    // Takes the lock (the private folder is made first when missing: then nobody runs). A lock that
    // cannot be made at all, in a folder that cannot be written, stops nothing: start-up reports what
    // fails there.
    explicit OneProgram(Ask ask = EndOnSignal::askToShow);
    OneProgram(const OneProgram&) = delete;
    OneProgram& operator=(const OneProgram&) = delete;

    // Another program holds the station.
    bool heldElsewhere() const { return heldElsewhere_; }
    // This program holds it.
    bool held() const { return lock_.isLocked(); }

    // A start while another program holds the station: that program is asked to show its main window or,
    // where it cannot be asked, the user is told (message kAlreadyRunningMessage). True then: this start
    // ends here.
    bool endsAsSecondStart(Dialogs& dialogs, int language) const;

    // Lets the station go before the program's end, for a new start of the program that follows it.
    void release() { lock_.unlock(); }

    // What the running program does when asked: its main window comes to the front, restored when
    // minimized.
    static void bringToFront(QWidget& window);

private:
    mutable QLockFile lock_;
    Ask ask_;
    bool heldElsewhere_ = false;
};

}  // namespace orvana
