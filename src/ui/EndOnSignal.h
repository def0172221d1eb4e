#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace orvana {

class AppLifetime;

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

    // A second start of the program on the same station asks this one, by SIGUSR1, to show its main
    // window (`show`, once the window is there; nothing before). The request is caught from the object's
    // making on and never ends the program, also after the object has gone.
    void setShow(std::function<void()> show) { show_ = std::move(show); }
    // Asks the program with process id `pid` to show its main window; false where it cannot be asked.
    static bool askToShow(qint64 pid);

    // What a signal does once the main window is there: the lifetime hears that the end comes from
    // outside, where nobody answers a question, and the main window is closed as the user closes it.
    static std::function<void()> closing(AppLifetime& lifetime, QWidget& mainWindow);
    // Before it is there: the lifetime hears the same and ends the program.
    static std::function<void()> ending(AppLifetime& lifetime);

private:
    void wake();

    std::function<void()> end_;
    std::function<void()> show_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvana
