#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/KlientTiming.h"
#include "core/ScheduleTable.h"
#include "core/Seams.h"

namespace orvana::test {

// Points every drive path at a fresh temporary folder (through XDG_DATA_HOME) for the fixture's life.
class TempDriveRoot {
public:
    TempDriveRoot();
    ~TempDriveRoot();
    // The native path of a stored path, below the temporary root.
    QString native(const QString& storedPath) const;
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// A clock that only moves when told to; time is kept in whole milliseconds from a base day count.
class FakeClock : public Clock {
public:
    explicit FakeClock(double dayCount = 0) : base_(dayCount) {}
    double now() const override { return base_ + static_cast<double>(elapsedMs_) / 86400000.0; }
    void set(double dayCount) {
        base_ = dayCount;
        elapsedMs_ = 0;
    }
    void advanceMs(long long ms) { elapsedMs_ += ms; }
    long long elapsedMs() const { return elapsedMs_; }
    void setElapsedMs(long long ms) { elapsedMs_ = ms; }

private:
    double base_;
    long long elapsedMs_ = 0;
};

// Message boxes answered in advance; everything shown is recorded.
class ScriptedDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    bool confirm(const QString& text, DefaultAnswer byDefault = DefaultAnswer::No) override;
    void error(const QString& text) override;
    void notice(const QString& text) override;
    QString openFile(const QString& folder, const QString& filter) override;

    QStringList messages;       // plain message boxes, in order
    QStringList confirmations;  // questions asked
    QStringList errors;         // error boxes
    QStringList notices;        // boxes that do not block, every one asked for
    std::deque<bool> answers;   // answers to questions; Yes when none is left
    std::deque<QString> files;  // answers to file-open dialogs; cancel when none is left
    // Runs inside a message box, as a user acting while it is open would.
    std::function<void(const QString&)> onMessage;
    // The default answer of each of `confirmations`.
    QList<DefaultAnswer> confirmDefaults;
    // The file-open dialogs asked for: the folder and the filter of each.
    struct FileDialog {
        QString folder, filter;
    };
    QList<FileDialog> fileDialogs;
};

class RecordingLauncher : public Launcher {
public:
    void openDocument(const QString& storedPath) override { documents.append(storedPath); }
    void startProgram(const QString& storedPath, StartedBy by = StartedBy::User) override {
        programs.append(storedPath);
        startedBy.append(by);
    }
    QStringList documents;
    QStringList programs;
    QList<StartedBy> startedBy;  // for each of `programs`
};

// Random(k) from a seeded generator, or from a scripted list of values.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed = 1) : state_(seed) {}
    int random(int k) override;
    std::deque<int> scripted;

private:
    unsigned long long state_;
};

// Timers and pauses in virtual time: a pause advances the fake clock and fires, in time order, every
// timer that falls due meanwhile. A timer does not fire again while its own event is running, as with
// the window system's timers. A whole run of minutes passes in milliseconds of real time.
class VirtualPump : public EventPump {
public:
    explicit VirtualPump(FakeClock& clock) : clock_(clock) {}
    std::unique_ptr<PumpTimer> createTimer(std::function<void()> onTimeout) override;
    void pause(int ms) override;
    void processEvents() override;
    // Lets virtual time pass without an operation waiting (as the idle window does).
    void run(long long ms) { runUntil(clock_.elapsedMs() + ms); }

    struct Slot {
        std::function<void()> onTimeout;
        int interval = 0;
        bool active = false;
        bool firing = false;
        long long due = 0;
    };

private:
    void runUntil(long long target);
    FakeClock& clock_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

// A timer of the test that acts once after `ms` of virtual time, as a user would while the program waits.
inline std::unique_ptr<PumpTimer> actAfter(VirtualPump& pump, int ms, std::function<void()> act) {
    auto holder = std::make_shared<PumpTimer*>(nullptr);
    auto timer = pump.createTimer([holder, act = std::move(act)] {
        (*holder)->stop();
        act();
    });
    *holder = timer.get();
    timer->start(ms);
    return timer;
}

// Builders of schedule entries and tables.
KlientTiming entry(const QString& surname, const QString& firstName, double pozdat, int opak = 0,
                   int delka = 0, int pom = 0);
KlientTiming clientEntry(const QString& surname, const QString& firstName, const QString& birth,
                         const QString& email, const QString& adresaAkt, const QString& pozn, double pozdat,
                         int opak = 0, int delka = 0, int pom = 0);
// A table holding the entries in slots 1..n, count n.
ScheduleTable tableOf(const std::vector<KlientTiming>& entries);
void writeTable(const QString& storedPath, const std::vector<KlientTiming>& entries);
ScheduleTable readTable(const QString& storedPath);
// The POZDAT values of slots 1..count.
std::vector<double> times(const ScheduleTable& table);

// A client's results file as the suite's other program writes it: a whole record, every value zero but
// the client's total VHL[1,1,73,1]. `size` cuts the file short to make a damaged one.
void writeClientResults(const QString& storedPath, double total, long long size = 908120);

}  // namespace orvana::test
