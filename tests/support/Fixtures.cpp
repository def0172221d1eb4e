/*
 * Test fixtures that fake the machine around the code under test: a temporary home for the
 * emulated drives, dialogs that record what they were asked and replay queued answers, a
 * repeatable random source, a timer pump driven by a fake clock, and builders for schedule tables
 * and client results files. VirtualPump and its timers share one Slot per timer, so time moves
 * only when a test pauses or processes events.
 */
#include "support/Fixtures.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/ClientResults.h"
#include "core/DriveMap.h"
#include "core/Files.h"
#include "core/ScheduleFile.h"

namespace orvana::test {

TempDriveRoot::TempDriveRoot() {
    // Both whether the variable was set and its old value are kept, so the destructor can restore
    // exactly that state, including leaving it unset.
    hadPrevious_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previous_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir_.path().toUtf8());
    QDir().mkpath(DriveMap::driveRoot() + QStringLiteral("/C"));
}

TempDriveRoot::~TempDriveRoot() {
    if (hadPrevious_)
        qputenv("XDG_DATA_HOME", previous_);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString TempDriveRoot::native(const QString& storedPath) const { return DriveMap::toNative(storedPath); }

void ScriptedDialogs::message(const QString& text) {
    messages.append(text);
    if (onMessage) onMessage(text);
}

// Each prompt and its default are recorded; answers come from the queue in order, and once it is
// empty every confirmation returns true.
bool ScriptedDialogs::confirm(const QString& text, DefaultAnswer byDefault) {
    confirmations.append(text);
    confirmDefaults.append(byDefault);
    if (answers.empty()) return true;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedDialogs::error(const QString& text) { errors.append(text); }

void ScriptedDialogs::notice(const QString& text) { notices.append(text); }

QString ScriptedDialogs::openFile(const QString& folder, const QString& filter) {
    fileDialogs.append({folder, filter});
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

// Scripted values are returned first and are not checked against k. Otherwise a 64-bit linear
// congruential step runs and the bits above 33 are taken modulo k; k <= 0 returns 0 without
// advancing the state.
int SeededRandom::random(int k) {
    if (!scripted.empty()) {
        const int v = scripted.front();
        scripted.pop_front();
        return v;
    }
    if (k <= 0) return 0;
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<unsigned long long>(k));
}

namespace {

// Destroying the timer deactivates its slot and drops its callback, so the pump, which still holds
// the slot, skips it from then on.
class VirtualTimer : public PumpTimer {
public:
    VirtualTimer(std::shared_ptr<VirtualPump::Slot> slot, FakeClock& clock)
        : slot_(std::move(slot)), clock_(clock) {}
    ~VirtualTimer() override {
        slot_->active = false;
        slot_->onTimeout = nullptr;
    }
    void start(int intervalMs) override {
        // A 1 ms floor keeps a zero interval from making runUntil fire the same slot at the same
        // instant until its guard runs out.
        slot_->interval = std::max(1, intervalMs);
        slot_->active = true;
        // For example, start(100) at 250 ms makes the timer due at 350 ms.
        slot_->due = clock_.elapsedMs() + slot_->interval;
    }
    void stop() override { slot_->active = false; }
    bool isActive() const override { return slot_->active; }
    int interval() const override { return slot_->interval; }

private:
    std::shared_ptr<VirtualPump::Slot> slot_;
    FakeClock& clock_;
};

}  // namespace

std::unique_ptr<PumpTimer> VirtualPump::createTimer(std::function<void()> onTimeout) {
    auto slot = std::make_shared<Slot>();
    slot->onTimeout = std::move(onTimeout);
    slots_.push_back(slot);
    return std::make_unique<VirtualTimer>(slot, clock_);
}

void VirtualPump::pause(int ms) { runUntil(clock_.elapsedMs() + std::max(0, ms)); }

// Fires only timers already due, without moving the clock.
void VirtualPump::processEvents() { runUntil(clock_.elapsedMs()); }

// Repeatedly fires the earliest due slot at or before target; on equal due times the strict
// comparison keeps the first in creation order. The clock then ends at target.
void VirtualPump::runUntil(long long target) {
    for (int guard = 0; guard < 50'000'000; ++guard) {
        std::shared_ptr<Slot> next;
        for (const auto& s : slots_)
            if (s->active && !s->firing && s->onTimeout && s->due <= target && (!next || s->due < next->due))
                next = s;
        if (!next) break;
        // The clock never goes back: an overdue slot fires at the current time.
        if (next->due > clock_.elapsedMs()) clock_.setElapsedMs(next->due);
        // The slot is rescheduled before its callback runs, so a start() inside the callback
        // overrides this due time.
        next->due = clock_.elapsedMs() + next->interval;
        // A slot that is firing is excluded from selection, so a nested pause or processEvents
        // inside its callback cannot re-enter it. The flag is cleared on an exception, so the
        // timer still works afterwards.
        next->firing = true;
        // The copy keeps the callback alive if it destroys its own timer, which clears onTimeout.
        auto fn = next->onTimeout;
        try {
            fn();
        } catch (...) {
            next->firing = false;
            throw;
        }
        next->firing = false;
    }
    if (clock_.elapsedMs() < target) clock_.setElapsedMs(target);
}

KlientTiming entry(const QString& surname, const QString& firstName, double pozdat, int opak, int delka,
                   int pom) {
    return clientEntry(surname, firstName, QString(), QString(), QString(), QString(), pozdat, opak, delka,
                       pom);
}

KlientTiming clientEntry(const QString& surname, const QString& firstName, const QString& birth,
                         const QString& email, const QString& adresaAkt, const QString& pozn, double pozdat,
                         int opak, int delka, int pom) {
    KlientTiming e;
    // Any field not set below, and any padding, is zero.
    std::memset(&e, 0, sizeof e);
    e.pp.setText(surname);
    e.jj.setText(firstName);
    e.dnr.setText(birth);
    e.email.setText(email);
    e.adresaAkt.setText(adresaAkt);
    e.pozn.setText(pozn);
    e.POZDAT = pozdat;
    e.opak = opak;
    e.delka = delka;
    e.pom = pom;
    return e;
}

// Entries fill slots 1 to n, the 1-based order the readers loop over; an empty vector gives a
// count of 0.
ScheduleTable tableOf(const std::vector<KlientTiming>& entries) {
    ScheduleTable t;
    int i = 1;
    for (const auto& e : entries) t[i++] = e;
    t.setCount(static_cast<int>(entries.size()));
    return t;
}

void writeTable(const QString& storedPath, const std::vector<KlientTiming>& entries) {
    writeScheduleFile(storedPath, tableOf(entries));
}

ScheduleTable readTable(const QString& storedPath) {
    ScheduleTable t;
    readScheduleFile(storedPath, t);
    return t;
}

std::vector<double> times(const ScheduleTable& table) {
    std::vector<double> v;
    for (int i = 1; i <= table.count(); ++i) v.push_back(table[i].POZDAT);
    return v;
}

// The record starts zeroed with one cell set to total; only its first `size` bytes are written, so
// a smaller size leaves a truncated file.
void writeClientResults(const QString& storedPath, double total, long long size) {
    auto record = std::make_unique<Vysledkyklient>();
    record->VHL[0][0][72][0] = total;
    const QByteArray bytes(reinterpret_cast<const char*>(record.get()), sizeof(Vysledkyklient));
    writeWholeFile(storedPath, bytes.left(static_cast<qsizetype>(size)));
}

}  // namespace orvana::test
