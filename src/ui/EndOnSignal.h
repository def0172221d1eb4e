#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orvana {

// A request to end the program from outside it (the session ending, `kill`, Ctrl+C in the terminal it
// was started from) ends it as closing its main window does: the running marker is removed and the next
// start asks nothing. The signal only wakes the event loop; `end` runs there, between two events, never
// inside the signal. On Windows the desktop closes the main window itself, and nothing is caught here.
class EndOnSignal : public QObject {
public:
    // From now on SIGTERM, SIGINT and SIGHUP run `end` (signals that arrive together, once); one object
    // at a time. Its end restores the signals' default actions.
    explicit EndOnSignal(std::function<void()> end);
    ~EndOnSignal() override;
    EndOnSignal(const EndOnSignal&) = delete;
    EndOnSignal& operator=(const EndOnSignal&) = delete;

    // What the signals do from now on: before the main window exists the lifetime ends the program,
    // afterwards the main window is closed.
    void setEnd(std::function<void()> end) { end_ = std::move(end); }

private:
    void wake();

    std::function<void()> end_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvana
