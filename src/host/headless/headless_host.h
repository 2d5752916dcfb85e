// The headless host: the Host of `pippaloo --headless`, driven by a script instead of a person.
//
// Its clock is virtual: seconds since midnight from a starting time, moved on only by spend()
// and wrapping at midnight. Each spend() first advances the clock, then applies every script
// event that has come due (a spend may cover several), then lets one typed key through, so a
// line of typing reaches the program a key per machine operation, as from a quick typist.
//
// Waiting is cheap: when a waiting loop reports two passes in a row that changed nothing and
// cost the same, the host lets the time of as many more such passes go by at once as fit before
// anything can change (the next script event, the script's end, the countdown's next minute).
// The clock then reads exactly what those passes would have made it, down to the last bit of
// the double, so a run shows the same shots, dumps and tone log with or without the skipping.
// The run is over (end_requested) on `close`, once the whole script has run, or when a file
// could not be written. Whatever the run produces (shots, dumps, tones, the final text screen)
// goes to a HeadlessSink: files for the command line, memory for tests.
#pragma once

#include "host/common/click_latch.h"
#include "host/common/pointer_and_keys.h"
#include "host/headless/script.h"
#include "platform/host.h"

#include <array>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pip {

struct OwnPictures;

struct HeadlessOptions {
    double clock_s = 12 * 3600.0;              // the virtual clock at the start
    bool mouse = true;                         // false: as if no mouse driver answered
    const OwnPictures* own_pictures = nullptr; // chooser pages 3 and on (--pictures)
    // Waiting loops' passes that change nothing have their time go by at once (idle_pass);
    // false runs every one of them, for the tests that show it makes no difference.
    bool skip_idle_passes = true;
};

// One sound item as scheduled: a note's sounding part, or a rest's whole length at frequency 0.
struct ToneItem {
    double start_s = 0.0; // seconds since midnight on the virtual clock
    double frequency_hz = 0.0;
    double duration_s = 0.0;
};

// Receives what a run produces. The bool results say whether it could be kept; a false ends the
// run with status 1 (the sink has said why).
class HeadlessSink {
  public:
    virtual ~HeadlessSink() = default;
    // The shot or dump of script line line, to be written as file.
    virtual bool shot(int line, std::string_view file, const Display& display) = 0;
    virtual bool dump(int line, std::string_view file, int page, const Display& display) = 0;
    virtual bool tone(const ToneItem& tone) = 0;
    // The program ended through its closing screen; text is the screen as text_screen gives it.
    virtual bool program_ended(std::string_view text) = 0;
    // After program_ended: the script's events from first on, which never ran.
    virtual void not_run(const Script&, std::size_t /*first*/) {}
};

// A sink for runs whose outputs nobody wants (offscreen drawing, benchmarks, the monkey run).
class DiscardingSink : public HeadlessSink {
  public:
    bool shot(int, std::string_view, const Display&) override { return true; }
    bool dump(int, std::string_view, int, const Display&) override { return true; }
    bool tone(const ToneItem&) override { return true; }
    bool program_ended(std::string_view) override { return true; }
};

// The 80x25 text screen as lines of text, one a row, each ending in a newline, trailing blanks
// cut. The frame characters become their Unicode box-drawing equivalents (UTF-8); codes our
// font shows blank become blanks.
std::string text_screen(const Display& display);

class HeadlessHost : public Host {
  public:
    HeadlessHost(const Script& script, const HeadlessOptions& options, HeadlessSink& sink);

    double clock_seconds() override;
    void spend(double seconds, const Display& display) override;

    bool mouse_installed() override { return options_.mouse; }
    // A press is kept for a read within a display frame of it on the virtual clock.
    PointerState pointer() override;
    void warp_pointer(int x, int y) override;
    void set_pointer_limits(int min_x, int max_x, int min_y, int max_y) override;
    void set_pointer_visible(bool visible) override { pointer_visible_ = visible; }

    std::optional<KeyStroke> next_key() override;

    void queue_tone(double frequency_hz, double sound_s, double silence_s) override;
    double sound_queued_seconds() override;

    bool end_requested() override;
    // One yes for each `undo` of the script that has come due.
    bool undo_requested() override;
    void idle_pass(Watching watching) override;
    void program_ended(const Display& display) override;

    bool pointer_visible() const { return pointer_visible_; }
    bool failed() const { return failed_; }
    bool ended() const { return ended_; }
    double elapsed_seconds() const { return elapsed_s_; }

  private:
    void apply(const ScriptEvent& event, const Display& display);
    double clock_at(double elapsed_s) const;
    // The elapsed time before which the passes being skipped must end: the next event's, the
    // script's end, the minute's.
    double next_change_s(Watching watching) const;
    // When the event next_event_ is due; no_event_s once every event has been applied.
    double next_event_time() const;
    static constexpr double no_event_s = std::numeric_limits<double>::infinity();

    const Script& script_;
    HeadlessOptions options_;
    HeadlessSink& sink_;
    std::size_t next_event_ = 0;
    double next_event_s_;    // when it is due, looked up as each event is applied, not every spend
    double elapsed_s_ = 0.0; // since the start, not wrapped
    PointerState pointer_{}; // the buttons held now
    ClickLatch latch_;
    PointerLimits limits_;
    bool pointer_visible_ = false;
    std::deque<KeyStroke> typed_;
    bool key_due_ = false;     // one typed key may go through until the next spend
    double sound_end_s_ = 0.0; // elapsed time at which the queued sound ends
    int undos_due_ = 0;
    // The costs spent since the last idle pass, and those of the idle pass before; a pass of
    // more operations than this is never skipped.
    static constexpr std::size_t most_idle_pass_costs = 64;
    std::array<double, most_idle_pass_costs> pass_costs_{};
    std::size_t pass_cost_count_ = 0; // spends since the last idle pass, the first ones kept
    std::vector<double> idle_pass_costs_;
    bool pass_recorded_ = false; // pass_costs_ holds a whole pass since an idle one
    bool input_in_pass_ = false; // a script event came since the last idle pass
    Watching idle_watching_ = Watching::input;
    bool closed_ = false;
    bool failed_ = false;
    bool ended_ = false;
};

// Runs the colouring book on a HeadlessHost until the script, or the program, ends, and copies
// the last display to final_display when one is given. Returns the exit status: 0, or 1 when
// the sink could not keep something.
int run_headless(const Script& script, const HeadlessOptions& options, HeadlessSink& sink,
                 Display* final_display = nullptr);

} // namespace pip
