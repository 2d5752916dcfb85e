// A TestHost that plays a time line of pointer and key events, for driving the real start-up and
// loops. The key that ends the title is typed at title_key_s after the start; the time line of
// the events starts when start-up shows the pointer for the first time, so event times do not
// depend on how long the title and the working screen take. The host asks the program to end
// settle_s after the last event.
#pragma once

#include "platform/machine.h"
#include "shell/colouring_book.h"
#include "shell/start_up.h"
#include "test_host.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pip {

class ScriptedHost : public TestHost {
  public:
    static constexpr double title_key_s = 5.0;
    static constexpr double settle_s = 0.5;

    ScriptedHost& move(double at_s, int x, int y) {
        return add(at_s, [x, y](ScriptedHost& h) { h.warp_pointer(x, y); });
    }
    ScriptedHost& press(double at_s, int buttons = 1) {
        return add(at_s, [buttons](ScriptedHost& h) { h.state.buttons = buttons; });
    }
    ScriptedHost& release(double at_s) { return press(at_s, 0); }
    // Move, hold the buttons hold_s, release: as the headless runner's click.
    ScriptedHost& click(double at_s, int x, int y, int buttons = 1, double hold_s = 0.1) {
        return move(at_s, x, y).press(at_s, buttons).release(at_s + hold_s);
    }
    ScriptedHost& key(double at_s, char c) {
        return add(at_s, [c](ScriptedHost& h) { h.type(c); });
    }
    // A grown-up asks for the closing screen (the kiosk's Shift+Ctrl+Escape) from at_s on.
    ScriptedHost& ask_closing(double at_s) {
        return add(at_s, [](ScriptedHost& h) { h.closing = true; });
    }
    // A copy of the display as it is at at_s, kept under name.
    ScriptedHost& snapshot(double at_s, const std::string& name) {
        return add(at_s, [name](ScriptedHost& h) { h.shots[name] = *h.display_; });
    }
    // Runs a check of the test's own at at_s, e.g. to look at the shared state mid-run.
    ScriptedHost& call(double at_s, std::function<void()> check) {
        return add(at_s, [check = std::move(check)](ScriptedHost&) { check(); });
    }
    // The time line's end, when it is later than the last event.
    ScriptedHost& until(double at_s) {
        return add(at_s, [](ScriptedHost&) {});
    }

    void spend(double seconds, const Display& display) override {
        TestHost::spend(seconds, display);
        display_ = &display;
        if (!typed_title_key_ && spent >= title_key_s) {
            typed_title_key_ = true;
            type(' ');
        }
        if (!started_) {
            return;
        }
        const double now = spent - start_s_;
        while (next_ < events_.size() && events_[next_].at_s <= now) {
            events_[next_++].apply(*this);
        }
        if (next_ == events_.size() && now >= last_s_ + settle_s) {
            end = true;
        }
    }
    void set_pointer_visible(bool visible) override {
        TestHost::set_pointer_visible(visible);
        if (visible && !started_) {
            started_ = true;
            start_s_ = spent;
        }
    }

    bool started() const { return started_; }
    // Seconds of the time line gone by.
    double now() const { return started_ ? spent - start_s_ : 0.0; }

    std::map<std::string, Display> shots;

  private:
    struct Event {
        double at_s;
        std::function<void(ScriptedHost&)> apply;
    };
    ScriptedHost& add(double at_s, std::function<void(ScriptedHost&)> apply) {
        // Stable by time: events at the same moment apply in the order they were added.
        auto it = events_.begin();
        while (it != events_.end() && it->at_s <= at_s) {
            ++it;
        }
        events_.insert(it, Event{at_s, std::move(apply)});
        last_s_ = std::max(last_s_, at_s);
        return *this;
    }

    std::vector<Event> events_;
    std::size_t next_ = 0;
    double last_s_ = 0.0;
    bool started_ = false;
    double start_s_ = 0.0;
    bool typed_title_key_ = false;
    const Display* display_ = nullptr;
};

// One run of the whole program on a ScriptedHost.
struct Session {
    ScriptedHost host;
    Program program{host};

    // True when the program ended through its closing screen, false when the time line ran out.
    bool run() { return run_colouring_book(program) == RunEnd::closing_screen; }
    // Start-up alone, for tests that then call one operation directly.
    void start() { start_up(program); }
    // Runs an operation until it returns (true) or the time line runs out (false).
    template <class Operation> bool until_done(Operation operation) {
        try {
            operation();
            return true;
        } catch (const EndRequested&) {
            return false;
        }
    }

    Machine& machine() { return program.machine; }
    SharedState& state() { return program.state; }
    const Page& page(int n) const {
        return program.machine.display().pages[static_cast<std::size_t>(n)];
    }
};

} // namespace pip
