/*
 * Tests RefreshGate, which keeps a refresh from running inside another one. A run asked for while
 * a refresh is busy, or while the gate is held, is only noted as pending. When a busy refresh
 * ends, the gate runs it once more. Holds nest, and only the last release reports a pending
 * request; the release does not run it. An exception out of a refresh clears both the busy mark
 * and the pending mark.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/FileError.h"
#include "core/RefreshGate.h"

namespace orvana {
namespace {

TEST(RefreshGate, ARequestDuringARefreshRunsOnceAfterIt) {
    RefreshGate gate;
    int runs = 0;
    std::function<void()> refresh = [&] {
        ++runs;
        if (runs == 1) {
            gate.run(refresh);  // two requests while the first runs: one more run
            gate.run(refresh);
            EXPECT_TRUE(gate.busy());
        }
    };
    gate.run(refresh);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(gate.busy());
    EXPECT_FALSE(gate.pending());
}

TEST(RefreshGate, WhileHeldARequestIsNotedAndTheLastReleaseAsksForItOnce) {
    RefreshGate gate;
    int runs = 0;
    const auto refresh = [&] { ++runs; };
    EXPECT_FALSE(gate.release());  // a release without a hold asks for nothing
    gate.hold();
    gate.hold();
    gate.run(refresh);
    gate.run(refresh);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(gate.pending());
    // The first of the two releases still leaves one hold in place, so it reports nothing.
    EXPECT_FALSE(gate.release());
    EXPECT_TRUE(gate.held());
    EXPECT_TRUE(gate.release());
    EXPECT_FALSE(gate.pending());
    EXPECT_FALSE(gate.held());
    // Nothing asked for during a hold: its release asks for nothing.
    gate.hold();
    EXPECT_FALSE(gate.release());
    gate.run(refresh);
    EXPECT_EQ(runs, 1);
}

TEST(RefreshGate, AnAbandonedRefreshClearsTheBusyMark) {
    RefreshGate gate;
    int runs = 0;
    std::function<void()> failing = [&] {
        ++runs;
        // This request is dropped along with the exception: runs stays 1 and nothing is left
        // pending.
        gate.run(failing);
        throw FileError(QStringLiteral("C:\\ZivUrIzo9\\TTimingK0.dat"), QStringLiteral("damaged"));
    };
    EXPECT_THROW(gate.run(failing), FileError);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gate.busy());
    EXPECT_FALSE(gate.pending());
    int later = 0;
    gate.run([&] { ++later; });
    EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace orvana
