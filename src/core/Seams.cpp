/*
 * Real implementations of the seams. The clock reads local time as a day count, and the random
 * source draws from a Mersenne Twister seeded once. The pump wraps Qt timers, and its pauses run a
 * nested event loop.
 */
#include "core/Seams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <random>

namespace orvana {

double SystemClock::now() const { return toDayCount(QDateTime::currentDateTime()); }

struct SystemRandom::Engine {
    std::mt19937 generator{std::random_device{}()};
};

// Copies of a SystemRandom share one engine through the shared pointer, so they draw from one
// sequence.
SystemRandom::SystemRandom() : engine_(std::make_shared<Engine>()) {}

int SystemRandom::random(int k) {
    // A zero or negative k gives 0 instead of an empty range.
    if (k <= 0) return 0;
    return std::uniform_int_distribution<int>(0, k - 1)(engine_->generator);
}

namespace {

class QtPumpTimer : public PumpTimer {
public:
    explicit QtPumpTimer(std::function<void()> onTimeout) {
        QObject::connect(&timer_, &QTimer::timeout, [fn = std::move(onTimeout)] { fn(); });
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }

private:
    QTimer timer_;
};

}  // namespace

std::unique_ptr<PumpTimer> QtEventPump::createTimer(std::function<void()> onTimeout) {
    return std::make_unique<QtPumpTimer>(std::move(onTimeout));
}

void QtEventPump::pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void QtEventPump::processEvents() { QCoreApplication::processEvents(); }

}  // namespace orvana
