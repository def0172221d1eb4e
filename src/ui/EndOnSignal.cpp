#include "EndOnSignal.h"

#include <QSocketNotifier>
#include <QWidget>
#include <QtGlobal>

#include "core/AppLifetime.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace orvana {

std::function<void()> EndOnSignal::closing(AppLifetime& lifetime, QWidget& mainWindow) {
    return [&lifetime, &mainWindow] {
        lifetime.markEndFromOutside();
        mainWindow.close();
    };
}

std::function<void()> EndOnSignal::ending(AppLifetime& lifetime) {
    return [&lifetime] {
        lifetime.markEndFromOutside();
        lifetime.endProgram();
    };
}

#ifdef Q_OS_UNIX
namespace {

// The pipe the signal handlers write one byte into: [0] read by the event loop, [1] written.
int wakePipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kShowSignal = SIGUSR1;
constexpr char kEndByte = 1;
constexpr char kShowByte = 2;

void wakeWith(char byte) {
    const int saved = errno;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

extern "C" void onEndSignal(int) { wakeWith(kEndByte); }
extern "C" void onShowSignal(int) { wakeWith(kShowByte); }

void setHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

void setHandler(void (*handler)(int)) {
    for (int signal : kSignals) setHandler(signal, handler);
}

}  // namespace

EndOnSignal::EndOnSignal(std::function<void()> end) : end_(std::move(end)) {
    Q_ASSERT_X(wakePipe[0] < 0, "EndOnSignal", "one object at a time");
    setHandler(kShowSignal, SIG_IGN);
    if (::pipe(wakePipe) != 0) {
        qWarning("No pipe for the end signals: a signal ends the program without its regular end.");
        return;
    }
    for (int fd : wakePipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    notifier_ = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { wake(); });
    setHandler(onEndSignal);
    setHandler(kShowSignal, onShowSignal);
}

EndOnSignal::~EndOnSignal() {
    // A second start that found this program a moment ago may still ask: the request must not end it.
    setHandler(kShowSignal, SIG_IGN);
    if (!notifier_) return;
    setHandler(SIG_DFL);
    notifier_.reset();
    for (int& fd : wakePipe) {
        ::close(fd);
        fd = -1;
    }
}

void EndOnSignal::wake() {
    // Signals that came together make one request; an end makes showing the window pointless.
    char bytes[16];
    bool end = false;
    bool show = false;
    for (ssize_t n; (n = ::read(wakePipe[0], bytes, sizeof bytes)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) (bytes[i] == kShowByte ? show : end) = true;
    }
    if (end) {
        if (end_) end_();
    } else if (show && show_) {
        show_();
    }
}

bool EndOnSignal::askToShow(qint64 pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), kShowSignal) == 0;
}

#else

EndOnSignal::EndOnSignal(std::function<void()> end) : end_(std::move(end)) {}
EndOnSignal::~EndOnSignal() = default;
void EndOnSignal::wake() {}
bool EndOnSignal::askToShow(qint64) { return false; }

#endif

}  // namespace orvana
