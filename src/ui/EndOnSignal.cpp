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

// The pipe the signal handler writes one byte into: [0] read by the event loop, [1] written.
int wakePipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndOnSignal::EndOnSignal(std::function<void()> end) : end_(std::move(end)) {
    Q_ASSERT_X(wakePipe[0] < 0, "EndOnSignal", "one object at a time");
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
}

EndOnSignal::~EndOnSignal() {
    if (!notifier_) return;
    setHandler(SIG_DFL);
    notifier_.reset();
    for (int& fd : wakePipe) {
        ::close(fd);
        fd = -1;
    }
}

void EndOnSignal::wake() {
    // Signals that came together make one request.
    char bytes[16];
    bool woken = false;
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) woken = true;
    if (woken && end_) end_();
}

#else

EndOnSignal::EndOnSignal(std::function<void()> end) : end_(std::move(end)) {}
EndOnSignal::~EndOnSignal() = default;
void EndOnSignal::wake() {}

#endif

}  // namespace orvana
