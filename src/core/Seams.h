#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/DayTime.h"

namespace orvana {

class FileError;

// The current local date-time as a day count. Tests set and advance it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock : public Clock {
public:
    double now() const override;
};

// The answer Enter gives to a Yes/No question: the one that loses nothing.
enum class DefaultAnswer { No, Yes };

// Message boxes, questions and the file-open dialog. Tests script the answers and read what was shown.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box; returns when the user has closed it.
    virtual void message(const QString& text) = 0;
    // A Yes/No confirmation; true for Yes. No is the default unless Yes is the answer that keeps the
    // user's data (putting a timing back, for one).
    virtual bool confirm(const QString& text, DefaultAnswer byDefault = DefaultAnswer::No) = 0;
    // The error box of a failed file operation.
    virtual void error(const QString& text) = 0;
    // A box that does not block: it returns at once and the box stays until the user closes it, so an
    // unattended station goes on working. While a box with the same text is open, no second one opens.
    virtual void notice(const QString& text) = 0;
    // A file-open dialog; an empty result when cancelled.
    virtual QString openFile(const QString& folder, const QString& filter) = 0;
};

// The operating system's "Open" action, without waiting. Paths are stored (Windows) paths.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void openDocument(const QString& storedPath) = 0;
    // Starts the program by its path: no shell, no arguments. `by`: who asked for it (see StartedBy).
    enum class StartedBy {
        User,     // a button: a program that cannot be started is told every time
        Station,  // the station on its own, run after run: told once while the program runs
    };
    virtual void startProgram(const QString& storedPath, StartedBy by = StartedBy::User) = 0;
};

// Random(k): a uniform whole number 0..k-1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int random(int k) = 0;
};

class SystemRandom : public RandomSource {
public:
    SystemRandom();
    int random(int k) override;

private:
    struct Engine;
    std::shared_ptr<Engine> engine_;
};

// A repeating timer of the window: it fires until stopped; a one-shot stops itself in its event.
class PumpTimer {
public:
    virtual ~PumpTimer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
};

// Timers and waits. Every wait of the program keeps the window's messages flowing, so clock ticks,
// button presses and the run display's steps run inside the pauses of whatever operation waits.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual std::unique_ptr<PumpTimer> createTimer(std::function<void()> onTimeout) = 0;
    // Keep processing messages for `ms` milliseconds.
    virtual void pause(int ms) = 0;
    // Handle the messages that are pending now.
    virtual void processEvents() = 0;
};

// The real pump: Qt timers and a nested event loop.
class QtEventPump : public EventPump {
public:
    std::unique_ptr<PumpTimer> createTimer(std::function<void()> onTimeout) override;
    void pause(int ms) override;
    void processEvents() override;
};

}  // namespace orvana
