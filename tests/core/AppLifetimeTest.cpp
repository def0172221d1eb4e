// The program's one lifetime: what runs is stopped before the application is asked to quit.

#include <gtest/gtest.h>

#include <QStringList>

#include "core/AppLifetime.h"

namespace orvana {
namespace {

TEST(AppLifetime, EndingStopsTheRegisteredWorkFirstAndThenQuits) {
    QStringList order;
    AppLifetime lifetime([&] { order.append(QStringLiteral("quit")); });
    auto play = lifetime.onEnd([&] { order.append(QStringLiteral("stop Play")); });
    {
        // A window that has gone stops nothing.
        auto gone = lifetime.onEnd([&] { order.append(QStringLiteral("gone")); });
    }
    EXPECT_FALSE(lifetime.ending());
    lifetime.endProgram();
    EXPECT_TRUE(lifetime.ending());
    EXPECT_EQ(order, (QStringList{"stop Play", "quit"}));

    // Asked again (by a handler that ran inside the first end's pauses, say): again, nothing undone.
    lifetime.endProgram();
    EXPECT_EQ(lifetime.endRequests(), 2);
    EXPECT_EQ(order.count(QStringLiteral("quit")), 2);
    EXPECT_TRUE(lifetime.ending());
    EXPECT_FALSE(lifetime.restartRequested());
}

TEST(AppLifetime, AStopperMayEndTheProgramOrRegisterWhileItRuns) {
    int quits = 0;
    AppLifetime lifetime([&] { ++quits; });
    AppLifetime::Handle later;
    auto first = lifetime.onEnd([&] { later = lifetime.onEnd([] {}); });
    lifetime.requestRestart();
    lifetime.endProgram();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(lifetime.restartRequested());
}

}  // namespace
}  // namespace orvana
