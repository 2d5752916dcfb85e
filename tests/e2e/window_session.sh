# A window session under Xvfb, for scripts that drive the real program (sourced, not run):
# tests/e2e/window_e2e.sh and bench/measure_window.sh.
#
#     source tests/e2e/window_session.sh
#     start_xvfb
#     start_program PROGRAM [OPTIONS...]   # sets program_pid, window, the viewport
#     click_at X Y; wait_for_colour ...     # page pixels, mapped through the window's scaling
#
# Files go to $work, a temporary directory, removed at the end unless a check failed (fail).
# Needs Xvfb, openbox, xprop and xmessage, xdotool and ImageMagick (`make gate-deps`).

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
program_pid=""
session_failed=""

end_session() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -z "$session_failed" ]; then rm -rf "$work"; fi
}
trap end_session EXIT

fail() {
    session_failed=yes
    echo "$(basename "$0"): FAIL: $*" >&2
    echo "$(basename "$0"): files kept in $work" >&2
    exit 1
}

for tool in Xvfb openbox xprop xmessage xdotool import convert compare bc; do
    command -v "$tool" >/dev/null || fail "$tool is missing (make gate-deps installs it)"
done

now_s() { date +%s.%N; }
seconds_since() { echo "$(now_s) - $1" | bc; }

# A virtual screen on a free display number, 1600x1200 unless another size is given; no window
# manager runs on it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1600x1200}x24" -nolisten tcp 3>"$work/display.txt" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$work/display.txt" ] && break
        sleep 0.1
    done
    [ -s "$work/display.txt" ] || fail "Xvfb did not start (xvfb.log)"
    export DISPLAY=":$(cat "$work/display.txt")"
}

# A window manager on the virtual screen, as a desktop or a kiosk under one has: openbox, with
# its own keys (Alt+Tab) and its desktop menu.
start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start (openbox.log)"
}

# Ends the program, if it still runs, the window manager and the virtual screen, for another
# session to start.
stop_xvfb() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" || true
    program_pid=""
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" || true
    wm_pid=""
    kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" || true
    xvfb_pid=""
    rm -f "$work/display.txt"
}

# Starts the program with its standard output in notice.txt; program_start_s is when it began,
# window_shown_s how long its window took to appear.
start_program() {
    program_start_s=$(now_s)
    "$@" >"$work/notice.txt" 2>"$work/program.log" &
    program_pid=$!
    window=""
    for _ in $(seq 500); do # xdotool's own --sync looks only every half second
        window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.02
    done
    [ -n "$window" ] || fail "no window appeared (program.log)"
    window_shown_s=$(seconds_since "$program_start_s")
    read_geometry
}

# Where the window and the page in it lie now: X, Y, WIDTH, HEIGHT of the window, and view_x,
# view_y, view_w, view_h of the page in it.
read_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Where the page lies: the largest 4:3 area of the window, centred.
    if [ $((WIDTH * 3)) -le $((HEIGHT * 4)) ]; then
        view_w=$WIDTH view_h=$((WIDTH * 3 / 4))
    else
        view_w=$((HEIGHT * 4 / 3)) view_h=$HEIGHT
    fi
    view_x=$(((WIDTH - view_w) / 2)) view_y=$(((HEIGHT - view_h) / 2))
}

# Waits for the program to end; program_status is its exit status.
wait_for_end() {
    local pid=$program_pid
    for _ in $(seq "$(($1 * 10))"); do
        if ! kill -0 "$pid" 2>/dev/null; then
            program_pid=""
            wait "$pid" && program_status=0 || program_status=$?
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end within $1 s"
}

# The window pixel at the centre of page pixel (x, y).
window_x() { echo $((view_x + (2 * $1 + 1) * view_w / 1280)); }
window_y() { echo $((view_y + (2 * $1 + 1) * view_h / 700)); }

# Screenshots are of the window, or of the whole screen with shots_of=root.
snapshot() { import -window "${shots_of:-$window}" "$work/$1.png"; }
colour_at() { convert "$work/$1.png" -format "%[hex:p{$(window_x "$2"),$(window_y "$3")}]" info:; }

point_at() { xdotool mousemove --window "$window" "$(window_x "$1")" "$(window_y "$2")"; }
# A click as a hand makes it, held about a tenth of a second.
click_at() {
    point_at "$1" "$2"
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# Waits until the page rectangle x1 y1 x2 y2 shows the RGB colour somewhere.
wait_for_colour() {
    local x1=$1 y1=$2 x2=$3 y2=$4 rgb=$5 what=$6
    local left top w h
    left=$(window_x "$x1") top=$(window_y "$y1")
    w=$(($(window_x "$x2") - left + 1)) h=$(($(window_y "$y2") - top + 1))
    for _ in $(seq 100); do
        snapshot wait
        if convert "$work/wait.png" -crop "${w}x${h}+${left}+${top}" +repage -unique-colors \
            txt:- | grep -qi "#$rgb"; then
            return 0
        fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

# Past the title: waits for its prompt, presses Enter, and waits for the white outline of the
# first crayon, the last thing start-up draws before the chooser loop takes clicks.
pass_title() {
    wait_for_colour 240 312 440 319 55FFFF "the title's prompt"
    point_at 320 175
    xdotool key Return
    wait_for_colour 516 66 516 74 FFFFFF "the chooser (the first crayon's white outline)"
}
