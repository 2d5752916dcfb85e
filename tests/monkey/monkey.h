// The monkey run: the whole program under the headless host, fed a long, seeded stream of random
// clicks, drags, held buttons and keys, with its invariants checked at the start of every loop
// pass (Program::on_pass).
//
// The stream is made of sessions. Each session is a fresh run of the program under a generated
// headless script (docs/scripting.md) of a few hundred commands aimed at the hit rectangles of
// every loop; it ends when the script is over or the program quits. A session is fully
// determined by the run's seed and its number, so a fault can be replayed on its own, in-process
// or with `pippaloo --headless` and the script the run writes out.
//
// What is checked (LoopWatch):
// - at every main-loop pass: the layout outside the drawing area (every colour-7 frame, the
//   button outlines and bevels, the corner box, the background) as start-up left it, apart from
//   the texts that change (the top bar's row, the countdown row, the page button's label); the
//   default palette; no clip rectangle; the pointer counter balanced (shown); arrow_mode set in
//   the arrow picture loop only;
// - at every pass of every loop: the pointer counter and the clip rectangle that loop runs with,
//   and the default palette outside the palette show (inside it, attributes 0, 14 and 15 as they
//   were);
// - all the time: some loop pass at least every hang_limit_s of virtual time, and no crash (the
//   sanitizer builds run the monkey too).
#pragma once

#include "program/program.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pip {

constexpr int loop_pass_kinds = 9;
static_assert(static_cast<int>(LoopPass::arrow_drawing) == loop_pass_kinds - 1,
              "loop_pass_kinds counts the loop passes up to arrow_drawing, the last");

const char* loop_pass_name(LoopPass pass);

// Checks one run of the program at its loop passes. Faults are kept as text, first ones first.
class LoopWatch {
  public:
    static constexpr double hang_limit_s = 120.0;

    // Every pass of a loop, with the program as it is at the start of the pass.
    void pass(const Program& program, LoopPass pass);
    // Virtual time since the start of the run, as it advances.
    void time(double elapsed_s);
    // The host let the time of idle passes, each like the last one seen, go by at once.
    void skipped_to(double elapsed_s) { now_s_ = last_pass_s_ = elapsed_s; }
    // The program has returned by itself: it must show its closing screen.
    void program_ended(const Program& program);

    bool failed() const { return !faults_.empty(); }
    const std::vector<std::string>& faults() const { return faults_; }
    const std::array<std::int64_t, loop_pass_kinds>& passes() const { return passes_; }
    const std::array<std::int64_t, loop_pass_kinds>& visits() const { return visits_; }
    // Picture loop passes by chooser page: [0] page one, [1] page two.
    const std::array<std::int64_t, 2>& picture_passes() const { return picture_passes_; }

  private:
    void fault(LoopPass pass, const std::string& what);
    void check_layout(const Program& program, LoopPass pass);

    std::unique_ptr<Page> layout_; // page 0 at the first main-loop pass: start-up's screen
    std::array<std::int64_t, loop_pass_kinds> passes_{};
    std::array<std::int64_t, loop_pass_kinds> visits_{};
    std::array<std::int64_t, 2> picture_passes_{};
    bool any_pass_ = false;
    LoopPass last_ = LoopPass::chooser;
    double now_s_ = 0.0;
    double last_pass_s_ = 0.0;
    std::vector<std::string> faults_;
};

struct MonkeyOptions {
    std::uint64_t seed = 1;
    // No new session starts once this many loop passes have run and this much virtual time has
    // passed. The passes alone would be a poor measure: a modal loop that polls the pointer
    // makes a pass every 50 us of virtual time, a main loop one every 2.5 ms.
    std::int64_t passes = 1'000'000;
    double virtual_s = 0.0;
    int scenes_per_session = 150;
    int first_session = 0;      // to replay one session: its number, with sessions = 1
    int sessions = -1;          // at most this many sessions; -1: as many as the passes need
    std::string failure_script; // where a failing session's script is written; "" for nowhere
};

struct MonkeyReport {
    std::array<std::int64_t, loop_pass_kinds> passes{};
    std::array<std::int64_t, loop_pass_kinds> visits{};
    std::array<std::int64_t, 2> picture_passes{};
    int sessions = 0;
    int quits = 0; // sessions the program ended itself, through its closing screen
    double virtual_s = 0.0;
    std::uint64_t fingerprint = 0; // of every session's final screen, for reproducibility
    std::vector<std::string> faults;

    std::int64_t total_passes() const;
    // The counts as a small table, one loop a line.
    std::string table() const;
};

// The headless script of one session.
std::string monkey_script(std::uint64_t seed, int session, int scenes);

MonkeyReport run_monkey(const MonkeyOptions& options);

} // namespace pip
