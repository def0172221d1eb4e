#pragma once

namespace orvana {

// The refresh never runs inside itself: a refresh asked for while one runs is remembered and run once
// after it. The busy mark is cleared however the refresh ends.
//
// The gate can also be held (by the editor while it changes the entered-timings file, whose working
// copy the refresh uses too): a refresh asked for meanwhile is noted and not run, and the release of the
// last hold tells the caller to run it once.
class RefreshGate {
public:
    bool busy() const { return busy_; }
    bool pending() const { return pending_; }
    bool held() const { return holds_ > 0; }

    // Holds nest.
    void hold() { ++holds_; }
    // Ends one hold. True when that was the last one and a refresh was asked for meanwhile: the caller
    // runs it now (the request is taken).
    bool release() {
        if (holds_ > 0) --holds_;
        if (holds_ > 0 || !pending_ || busy_) return false;
        pending_ = false;
        return true;
    }

    // Runs `refresh`, and again while a request came in during the run. Returns at once (with the
    // request noted) when a refresh is already running or the gate is held. A refresh abandoned by an
    // exception drops the requests that came in meanwhile and passes the exception on.
    template <typename F>
    void run(F&& refresh) {
        if (busy_ || holds_ > 0) {
            pending_ = true;
            return;
        }
        struct Mark {
            RefreshGate& gate;
            explicit Mark(RefreshGate& g) : gate(g) { gate.busy_ = true; }
            ~Mark() { gate.busy_ = false; }
        };
        do {
            pending_ = false;
            Mark mark(*this);
            try {
                refresh();
            } catch (...) {
                pending_ = false;
                throw;
            }
        } while (pending_ && holds_ == 0);
    }

private:
    bool busy_ = false;
    bool pending_ = false;
    int holds_ = 0;
};

}  // namespace orvana
