#include "countdown/countdown.h"

#include "input/numeric_value.h"
#include "platform/time_of_day.h"
#include "program/keys_awaited.h"
#include "program/wait_key.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace pip {

namespace {

// Everything the countdown shows sits on row 40 of the countdown box.
constexpr int box_row = 40;
constexpr int label_column = 70;
constexpr int count_column = 71;
constexpr int entry_column = 69;
constexpr int count_colour = 13;
constexpr int entry_colour = 14;
constexpr int times_up_colour = 10;
constexpr std::string_view label = " Timer ";
constexpr std::string_view blank_row = "        "; // columns 69-76
constexpr int longest_count = 45;
constexpr int minutes_per_hour = 60;

constexpr std::string_view end_tune = "T100 o3 L6 fc";
constexpr double tune_s = 3.0;

// The minutes field of the time of day, 0-59.
int minute_of_hour(Machine& machine) {
    return numeric_value(machine.time_of_day().substr(3, 2));
}

// "Time" followed directly by the value as print_number writes it: "Time 4 ".
void show_entry(Machine& machine, int value) {
    machine.set_colours(entry_colour);
    machine.move_text_cursor(box_row, entry_column);
    machine.print_text("Time", LineEnd::no);
    machine.print_number(value);
}

// end_minute - last_minute for a countdown inside one hour. end_minute is not reduced modulo 60,
// so past the hour that difference would stay above the time left and never reach 0; the
// minutes elapsed since the start, taken modulo 60, give the right count on both sides of it.
int minutes_left(const SharedState& s) {
    const int start_minute = s.end_minute - s.timer_minutes;
    const int elapsed =
        ((s.last_minute - start_minute) % minutes_per_hour + minutes_per_hour) % minutes_per_hour;
    return s.timer_minutes - elapsed;
}

// Seconds since the clock read `since`, across midnight.
double seconds_after(Machine& machine, double since) {
    return seconds_elapsed(since, machine.seconds_since_midnight());
}

} // namespace

void set_countdown(Program& program) {
    Machine& m = program.machine;
    SharedState& s = program.state;
    program.input.mouse_hide();
    m.print_at(box_row, entry_column, entry_colour, blank_row);
    m.print_at(box_row, entry_column, entry_colour, "Time");
    std::string both;
    {
        const KeysAwaited digits(m.host(), AwaitedKeys::digits);
        const std::string first = wait_key(program, LoopPass::countdown_entry);
        show_entry(m, numeric_value(first));
        both = first + wait_key(program, LoopPass::countdown_entry);
    }
    s.timer_minutes = static_cast<std::int16_t>(numeric_value(both));
    show_entry(m, s.timer_minutes);
    m.print_at(box_row, entry_column, entry_colour, blank_row);
    s.timer_on = s.timer_minutes >= 1 && s.timer_minutes <= longest_count;
    restart_countdown(program);
    program.input.mouse_show();
}

bool check_countdown(Program& program) {
    Machine& m = program.machine;
    SharedState& s = program.state;
    if (!s.timer_on) {
        m.print_at(box_row, label_column, count_colour, label);
        return true;
    }
    const int left = minutes_left(s);
    m.set_colours(count_colour);
    m.move_text_cursor(box_row, count_column);
    // A count whose last minute went by while a modal action held the loops shows 0 and ends
    // now, rather than running on below 0.
    m.print_number(std::max(left, 0));
    const std::int16_t counted_minute = s.last_minute;
    s.last_minute = static_cast<std::int16_t>(minute_of_hour(m));
    if (left <= 0) {
        times_up(program);
        return false;
    }
    // The next check shows the count from the minute read now.
    return s.last_minute == counted_minute;
}

void times_up(Program& program) {
    Machine& m = program.machine;
    const double start = m.seconds_since_midnight();
    while (seconds_after(m, start) < tune_s) {
        m.play_music(end_tune);
        m.print_at(box_row, entry_column, times_up_colour, "Times Up");
    }
    restart_countdown(program);
    m.print_at(box_row, entry_column, times_up_colour, blank_row);
}

void restart_countdown(Program& program) {
    SharedState& s = program.state;
    const int minute = minute_of_hour(program.machine);
    s.end_minute = static_cast<std::int16_t>(minute + s.timer_minutes);
    // The next check counts from this minute, so it shows the full count at once instead of a
    // remainder worked out from a minute read during an earlier countdown.
    s.last_minute = static_cast<std::int16_t>(minute);
}

} // namespace pip
