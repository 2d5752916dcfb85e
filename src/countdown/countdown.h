// The countdown box: minutes entered with two keys, counted down by every main-loop pass, and a
// tune when they run out.
//
// Order of calls: the chooser loop calls set_countdown for a click on the box (and then prints
// timer_minutes itself); every pass of the three main loops ends with check_countdown, which
// refreshes the box and calls times_up when no minutes are left; times_up ends with
// restart_countdown.
//
// The state lives in SharedState: timer_on, timer_minutes, end_minute (the minute of the hour at
// the start plus timer_minutes, not reduced) and last_minute (the minute of the hour read by the
// previous check). The minutes left are counted against the minutes elapsed since the start,
// modulo 60, so a countdown that crosses the hour still ends on time.
#pragma once

#include "program/program.h"

namespace pip {

// Reads two keys into timer_minutes; on for 1 to 45 minutes, off for anything else.
void set_countdown(Program& program);
// Shows " Timer " when off, else the minutes left, and signals the end. Whether the box stays as
// the check left it until the next minute (no new minute was counted and nothing ended), so that
// a pass that did nothing else changed nothing.
bool check_countdown(Program& program);
// The end tune with "Times Up" for about three seconds, then the same count again.
void times_up(Program& program);
// The countdown starts afresh from the present minute with timer_minutes.
void restart_countdown(Program& program);

} // namespace pip
