#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orvana {

// The program's one lifetime. Every window that ends the program (End, closing the main window, the
// station chooser, the settings window, the language window, the already-running question) asks here:
// the work under way is stopped first (the main window ends its Play loop as Stop would), every wait
// that looks at `ending()` stops waiting, and then the application is asked to quit. The real program
// leaves its event loops; tests count the requests.
class AppLifetime {
public:
    using Handle = std::shared_ptr<const std::function<void()>>;

    explicit AppLifetime(std::function<void()> quit = {}) : quit_(std::move(quit)) {}
    AppLifetime(const AppLifetime&) = delete;
    AppLifetime& operator=(const AppLifetime&) = delete;

    // Ends the program. A second request (from a window whose handler runs inside the first's pauses, say)
    // stops and quits again; nothing is undone.
    void endProgram();

    // The program is ending: a wait that went on would spin, because the application's pauses return at
    // once from now on.
    bool ending() const { return ending_; }
    // How many times the program was asked to end.
    int endRequests() const { return endRequests_; }

    // The end is asked for from outside the program (the session ends, a termination signal): nobody is
    // there to answer a question and the session will not wait for one, so what would ask takes the
    // answer that loses nothing. Said before the end is asked for.
    void markEndFromOutside() { endFromOutside_ = true; }
    bool endFromOutside() const { return endFromOutside_; }

    // Asks for the program to be started again once it has ended, so that a changed setting takes
    // effect at once instead of at the next start by hand.
    void requestRestart() { restartRequested_ = true; }
    bool restartRequested() const { return restartRequested_; }

    // Registers work to stop when the program ends; it is stopped only while the handle is kept.
    [[nodiscard]] Handle onEnd(std::function<void()> stop);

private:
    std::function<void()> quit_;
    std::vector<std::weak_ptr<const std::function<void()>>> stoppers_;
    bool ending_ = false;
    bool restartRequested_ = false;
    bool endFromOutside_ = false;
    int endRequests_ = 0;
};

// A change that takes effect at the next start has been stored (a language, a folder, a station): the
// program ends and, once it has ended cleanly, starts itself again, so the user sees the change at once
// instead of a window that vanished. The running marker RunOVXim.dat goes first, as End removes it, so
// that the new start does not take this one for a program still running. The caller does nothing after.
void endAndRestart(AppLifetime& lifetime);

}  // namespace orvana
