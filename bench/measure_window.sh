#!/usr/bin/env bash
# Whole-program figures of the colouring book in a window under Xvfb, at the default window size
# (about 85% of a 1600x1200 screen) with sound through SDL's dummy device:
#   - start to the window shown, and to its first frame with something on it (the title);
#   - CPU of the program (user and system) while the title's prompt animates the maker's name,
#     while it sits idle in the chooser loop and in the picture loop, over PIPPALOO_IDLE_SECONDS
#     (default 10) each, and while the closing screen blinks (the 2 s of its hold that follow
#     the first blink);
#   - peak resident memory (VmHWM) at the end.
#
#     bench/measure_window.sh [PROGRAM [OPTIONS...]]   (default build/pippaloo; `make measure`)
#
# OPTIONS go to the program: `--mute` leaves the sound device closed, to tell its share.
#
# The first frame is found by taking screenshots, each of which takes some tens of milliseconds,
# so that figure is a range. The X server's own work is not counted in the CPU figures; its share
# during the title's prompt is given apart.
set -euo pipefail
program=$(realpath "${1:-build/pippaloo}")
shift $(($# > 0 ? 1 : 0))
idle_s=${PIPPALOO_IDLE_SECONDS:-10}
source "$(dirname "$0")/../tests/e2e/window_session.sh"
[ -x "$program" ] || fail "no program at $program"

ticks_per_s=$(getconf CLK_TCK)
# User and system time of the program so far, in clock ticks (fields 14 and 15 of its stat,
# counted after the command name, which may hold blanks).
cpu_ticks() { sed 's/.*) //' "/proc/${1:-$program_pid}/stat" | awk '{ print $12 + $13 }'; }
# Percent of one core the program used over the next $1 seconds (idle_s unless given); the X
# server's share over the same time goes to x_cpu.
idle_cpu() {
    local before after x_before x_after seconds=${1:-$idle_s}
    before=$(cpu_ticks)
    x_before=$(cpu_ticks "$xvfb_pid")
    sleep "$seconds"
    after=$(cpu_ticks)
    x_after=$(cpu_ticks "$xvfb_pid")
    x_cpu=$(echo "scale=2; 100 * ($x_after - $x_before) / ($ticks_per_s * $seconds)" | bc)
    echo "scale=2; 100 * ($after - $before) / ($ticks_per_s * $seconds)" | bc
}

start_xvfb
export SDL_AUDIODRIVER=dummy
start_program "$program" "$@"
# The first frame came after the start of the last black screenshot and before the start of the
# first one with something on it.
black_shot_s=$window_shown_s
first_frame_s=""
for _ in $(seq 200); do
    shot_s=$(seconds_since "$program_start_s")
    if [ "$(import -window "$window" -format '%[fx:maxima>0]' info:)" = 1 ]; then
        first_frame_s=$shot_s
        break
    fi
    black_shot_s=$shot_s
done
[ -n "$first_frame_s" ] || fail "the window stayed black"

wait_for_colour 240 312 440 319 55FFFF "the title's prompt"
idle_cpu >"$work/cpu.txt" # in this shell, for x_cpu
title_cpu=$(cat "$work/cpu.txt") title_x_cpu=$x_cpu
pass_title
sleep 2 # the pointer settles and the layout is drawn
chooser_cpu=$(idle_cpu)
click_at 80 85 # chooser cell 1
point_at 632 320
sleep 2
picture_cpu=$(idle_cpu)
peak_kb=$(awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status")

click_at 40 318 # Quit
wait_for_colour 158 158 162 162 AAAAAA "the dialog"
click_at 200 195 # YES
wait_for_colour 256 46 300 52 AAAAAA "the closing screen"
closing_cpu=$(idle_cpu 2)
wait_for_end 10
[ "$program_status" = 0 ] || fail "the closing screen gave exit status $program_status"

printf 'window %dx%d%s\n' "$WIDTH" "$HEIGHT" "${*:+, $*}"
printf '%-34s %8.2f s\n' "start to window shown" "$window_shown_s"
printf '%-34s %8.2f to %.2f s\n' "start to first frame (title)" "$black_shot_s" "$first_frame_s"
printf '%-34s %8.2f %% of a core\n' "the title's prompt, ${idle_s} s" "$title_cpu"
printf '%-34s %8.2f %% of a core\n' "  the X server meanwhile" "$title_x_cpu"
printf '%-34s %8.2f %% of a core\n' "idle in the chooser loop, ${idle_s} s" "$chooser_cpu"
printf '%-34s %8.2f %% of a core\n' "idle in the picture loop, ${idle_s} s" "$picture_cpu"
printf '%-34s %8.2f %% of a core\n' "the closing screen blinking, 2 s" "$closing_cpu"
printf '%-34s %8.1f MiB\n' "peak memory (VmHWM)" "$(echo "scale=1; $peak_kb / 1024" | bc)"
