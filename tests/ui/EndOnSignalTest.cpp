// A request to end the program from outside (SIGTERM, SIGINT, SIGHUP) ends it as closing its main window
// does, from the event loop.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtGlobal>

#include "EndOnSignal.h"
#include "Unit21.h"
#include "core/Files.h"
#include "core/SettingsFiles.h"
#include "support/MainWindowHarness.h"

#ifdef Q_OS_UNIX
#include <unistd.h>

#include <csignal>
#endif

namespace orvana {
namespace {

#ifdef Q_OS_UNIX
void deliverPending() {
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(EndOnSignal, EachEndSignalRunsTheEndFromTheEventLoop) {
    test::ensureApplication();
    int ends = 0;
    EndOnSignal endOnSignal([&ends] { ++ends; });
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const int before = ends;
        ASSERT_EQ(std::raise(signal), 0);
        // Not inside the signal: only when the event loop runs.
        EXPECT_EQ(ends, before) << signal;
        deliverPending();
        EXPECT_EQ(ends, before + 1) << signal;
    }
    // Two signals before the loop runs again ask for one end.
    std::raise(SIGTERM);
    std::raise(SIGTERM);
    deliverPending();
    EXPECT_EQ(ends, 4);
}

TEST(EndOnSignal, TheEndCanBeChangedAndTheDefaultComesBack) {
    test::ensureApplication();
    QStringList ran;
    {
        EndOnSignal endOnSignal([&ran] { ran.append(QStringLiteral("lifetime")); });
        std::raise(SIGTERM);
        deliverPending();
        endOnSignal.setEnd([&ran] { ran.append(QStringLiteral("main window")); });
        std::raise(SIGTERM);
        deliverPending();
    }
    EXPECT_EQ(ran, QStringList({QStringLiteral("lifetime"), QStringLiteral("main window")}));
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    // Another one can be made once the first is gone.
    int ends = 0;
    EndOnSignal again([&ends] { ++ends; });
    std::raise(SIGINT);
    deliverPending();
    EXPECT_EQ(ends, 1);
}
// A second start asks the running program to show its window: the request shows it once the window is
// there, and never ends the program, not even after the object has gone.
TEST(EndOnSignal, AShowRequestShowsTheWindowAndNeverEnds) {
    test::ensureApplication();
    int ends = 0;
    int shows = 0;
    {
        EndOnSignal endOnSignal([&ends] { ++ends; });
        ASSERT_TRUE(EndOnSignal::askToShow(::getpid()));
        deliverPending();  // no window yet: nothing to show
        endOnSignal.setShow([&shows] { ++shows; });
        ASSERT_TRUE(EndOnSignal::askToShow(::getpid()));
        deliverPending();
        EXPECT_EQ(shows, 1);
        // An end that comes with it wins.
        std::raise(SIGUSR1);
        std::raise(SIGTERM);
        deliverPending();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(shows, 1);
    }
    std::raise(SIGUSR1);
    struct sigaction now {};
    ASSERT_EQ(::sigaction(SIGUSR1, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(EndOnSignal::askToShow(0));
}

// Wired as the program wires it, a SIGTERM to a running station is its regular end: the running marker
// goes, so the next start asks no already-running question.
TEST(EndOnSignal, ASignalEndsARunningStationAsClosingItsWindowDoes) {
    test::MainWindowHarness h;
    TForm21& form = h.start();
    form.show();
    ASSERT_TRUE(fileExists(files::privatePath(files::kRunOVXim)));
    EndOnSignal endOnSignal([&form] { form.close(); });
    std::raise(SIGTERM);
    deliverPending();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(fileExists(files::privatePath(files::kRunOVXim)));
    EXPECT_EQ(h.ended, 1);
}
#endif

}  // namespace
}  // namespace orvana
