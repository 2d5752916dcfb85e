#!/usr/bin/env bash
# The colouring book in a real window, end to end: under Xvfb, start the program, pass the title
# with a key, pick a picture, choose a swatch, colour a region, and check the window through its
# scaling against what the headless runner shows for the same input; then Quit through the
# dialog and check the exit status and the printed notice. Then, on a 16:10 screen with no window
# manager, the kiosk and F11: the page at 4:3 between black bars, and clicks landing. Then the
# display lost under the window three ways; last, the kiosk under openbox: Alt+Tab and another
# program's window leave it shown and focused, and Shift+Ctrl+Escape at the title's prompt ends
# the session.
#
#     tests/e2e/window_e2e.sh [PROGRAM]        (default build/pippaloo; `make e2e`)
set -euo pipefail
program=$(realpath "${1:-build/pippaloo}")
source "$(dirname "$0")/window_session.sh"
[ -x "$program" ] || fail "no program at $program"
step() { echo "e2e: $*"; }

# ---- What the headless runner shows for the same input --------------------------------------

# Chooser page one, cell 1; then swatch (1, 3), solid colour 10.
cell_x=80 cell_y=85
swatch_x=550 swatch_y=75
chosen_rgb=55FF55
title_input="wait 4
key enter
wait 3
click $cell_x $cell_y 0.15
wait 2"

cd "$work"
printf '%s\ndump picture.txt\nshot picture.png\n' "$title_input" >pick.script
"$program" --headless pick.script >/dev/null || fail "headless run of pick.script"

# A point well inside a blank region of the picture: the first of a grid whose 7x7 neighbourhood
# is all colour 0.
read -r fill_x fill_y < <(awk '
    { row[NR - 1] = $0 }
    END {
        for (y = 40; y <= 290; y += 10)
            for (x = 30; x <= 480; x += 10) {
                blank = 1
                for (dy = -3; dy <= 3 && blank; dy++)
                    for (dx = -3; dx <= 3 && blank; dx++)
                        blank = substr(row[y + dy], x + dx + 1, 1) == "0"
                if (blank) { print x, y; exit }
            }
    }' picture.txt) || true
[ -n "${fill_y:-}" ] || fail "picture 1 has no blank region to colour"
step "colouring the region at ($fill_x, $fill_y)"

printf '%s\nclick %s %s 0.15\nwait 1\nclick %s %s 0.15\nwait 1\nshot coloured.png\n' \
    "$title_input" "$swatch_x" "$swatch_y" "$fill_x" "$fill_y" >colour.script
"$program" --headless colour.script >/dev/null || fail "headless run of colour.script"

# ---- The window -----------------------------------------------------------------------------

# How many pixels of the drawing area and its frame differ from a headless shot, the window's
# page sampled back to 640x350 at the pixel centres.
drawing_area_differences() {
    convert "$1.png" -crop "${view_w}x${view_h}+${view_x}+${view_y}" +repage \
        -sample 640x350\! -crop 496x280+8+24 +repage "$1-area.png"
    convert "$2" -crop 496x280+8+24 +repage "$2-area.png"
    compare -metric AE -fuzz 10% "$1-area.png" "$2-area.png" null: 2>&1 || true
}
# Waits until the drawing area shows what a headless shot shows, the pointer out of the way.
wait_for_drawing_area() {
    local differences=""
    point_at 632 320
    for _ in $(seq 50); do
        snapshot "$2"
        differences=$(drawing_area_differences "$2" "$1")
        [ "$differences" = 0 ] && return 0
        sleep 0.2
    done
    fail "the drawing area differs from $1 in $differences pixels ($2.png)"
}

start_xvfb
start_program "$program" --scale 2 --mute
step "window $WIDTH x $HEIGHT, shown $window_shown_s s after the start"
pass_title
step "past the title"

click_at "$cell_x" "$cell_y"
wait_for_drawing_area picture.png window-picture
step "picture 1 is shown as the headless runner shows it"

click_at "$swatch_x" "$swatch_y"
sleep 0.3
click_at "$fill_x" "$fill_y"
wait_for_drawing_area coloured.png window-coloured
shown=$(colour_at window-coloured "$fill_x" "$fill_y")
[ "$shown" = "$chosen_rgb" ] || fail "the region shows $shown, not $chosen_rgb"
step "the region shows the chosen colour, every outline as the headless runner has it"

click_at 40 318 # Quit, on the band the pointer reaches
wait_for_colour 158 158 162 162 AAAAAA "the dialog"
click_at 200 195 # YES
wait_for_end 15
[ "$program_status" = 0 ] || fail "exit status $program_status (program.log)"
grep -q "PIPPALOO COLORS" notice.txt || fail "no closing notice on standard output (notice.txt)"
if grep -q $'\e' notice.txt; then fail "terminal colours in a notice sent to a file"; fi
step "Quit ended the program with status 0 and the notice"

# ---- Fullscreen on a bare X server ----------------------------------------------------------

# A 16:10 screen with no window manager, as a classroom kiosk runs: the window must cover the
# screen, the whole page show at 4:3 between black bars, and clicks land where they point.
screen_w=1440 screen_h=900
shots_of=root
covers_screen() { [ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,$screen_w,$screen_h" ]; }
# Whether the screenshot $1 has black bars, and only black, left and right of the page.
check_letterbox() {
    [ "$view_x,$view_w,$view_h" = "120,1200,900" ] ||
        fail "the page lies at ${view_w}x$view_h+$view_x+$view_y, not 1200x900+120+0"
    local bar brightest
    for bar in "${view_x}x$screen_h+0+0" "${view_x}x$screen_h+$((view_x + view_w))+0"; do
        brightest=$(convert "$work/$1.png" -crop "$bar" +repage -format '%[fx:maxima]' info:)
        [ "$brightest" = 0 ] || fail "the bar $bar beside the page is not black ($1.png)"
    done
}
# Past the title, a click on the first chooser cell must open picture 1, all of it where the
# headless runner has it.
check_page_and_click() {
    pass_title
    click_at "$cell_x" "$cell_y"
    wait_for_drawing_area picture.png "$1"
    check_letterbox "$1"
}

stop_xvfb
start_xvfb "${screen_w}x$screen_h"
start_program "$program" --kiosk --mute
covers_screen || fail "the kiosk window is ${WIDTH}x$HEIGHT+$X+$Y, not the whole screen"
check_page_and_click kiosk-picture
step "the kiosk covers the screen, the page at 4:3 between black bars, clicks land"
kill -TERM "$program_pid"
wait_for_end 10
[ "$program_status" = 0 ] || fail "the kiosk ended on SIGTERM with status $program_status"

start_program "$program" --scale 1 --mute
windowed="${WIDTH}x$HEIGHT+$X+$Y"
xdotool key F11
for _ in $(seq 50); do
    read_geometry
    covers_screen && break
    sleep 0.1
done
covers_screen || fail "after F11 the window is ${WIDTH}x$HEIGHT+$X+$Y, not the whole screen"
check_page_and_click f11-picture
xdotool key F11
for _ in $(seq 50); do
    read_geometry
    [ "${WIDTH}x$HEIGHT+$X+$Y" = "$windowed" ] && break
    sleep 0.1
done
[ "${WIDTH}x$HEIGHT+$X+$Y" = "$windowed" ] ||
    fail "a second F11 left the window at ${WIDTH}x$HEIGHT+$X+$Y, not $windowed as before"
step "F11 fills the screen the same way, and a second F11 gives the window back"

# ---- The display lost under the window ------------------------------------------------------

# Another program destroys the window, kills the program's connection, or the X server ends: one
# line of the program's own on standard error (not Xlib's dump), the closing notice on standard
# output, and status 1.
check_display_lost() {
    wait_for_end 10
    [ "$program_status" = 1 ] || fail "$1: exit status $program_status, not 1 (program.log)"
    [ "$(cat "$work/program.log")" = "pippaloo: $2" ] ||
        fail "$1: standard error is not the one line 'pippaloo: $2' (program.log)"
    grep -q "PIPPALOO COLORS" "$work/notice.txt" || fail "$1: no closing notice (notice.txt)"
}
kill -TERM "$program_pid"
wait_for_end 10
start_program "$program" --mute
xdotool windowclose "$window"
check_display_lost "the window destroyed" "the window was closed by another program"
start_program "$program" --mute
xdotool windowkill "$window"
check_display_lost "the connection killed" "lost the connection to the display $DISPLAY"
start_program "$program" --mute
sleep 0.5
kill "$xvfb_pid"
check_display_lost "the X server ended" "lost the connection to the display $DISPLAY"
xvfb_pid=""
step "a display lost under the window gives one line, the notice and status 1"

# ---- The kiosk under a window manager -------------------------------------------------------

stop_xvfb
start_xvfb "${screen_w}x$screen_h"
start_window_manager
start_program "$program" --kiosk --mute
wait_for_colour 240 312 440 319 55FFFF "the title's prompt under openbox"
# Whether the kiosk's window is shown (not minimised) and holds the focus.
kiosk_holds() {
    xprop -id "$window" WM_STATE | grep -q 'window state: Normal' &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}
xdotool key alt+Tab
sleep 0.5
kiosk_holds || fail "Alt+Tab took the kiosk off the screen ($(xprop -id "$window" WM_STATE))"
wait_for_colour 240 312 440 319 55FFFF "the title's prompt after Alt+Tab"
# Another program's window comes up and takes the focus, as a menu's terminal would.
xmessage -geometry 300x100+20+20 "another program" 2>/dev/null &
other_pid=$!
for _ in $(seq 50); do
    xdotool search --class Xmessage >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool windowactivate "$(xdotool search --class Xmessage | head -1)" 2>/dev/null || true
held=""
for _ in $(seq 20); do
    kiosk_holds && held=yes && break
    sleep 0.1
done
kill "$other_pid" 2>/dev/null || true
[ -n "$held" ] || fail "another window took the focus from the kiosk and kept it"
step "under openbox the kiosk stays shown and takes the focus back"
ended_at=$(now_s)
xdotool key shift+ctrl+Escape
wait_for_end 10
[ "$program_status" = 0 ] || fail "Shift+Ctrl+Escape at the title gave exit status $program_status"
grep -q "PIPPALOO COLORS" notice.txt || fail "no closing notice after Shift+Ctrl+Escape (notice.txt)"
step "Shift+Ctrl+Escape at the title's prompt ended the session in $(seconds_since "$ended_at") s"
echo "e2e: PASS"
