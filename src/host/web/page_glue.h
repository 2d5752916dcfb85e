// The page's side of the web host, in page_glue.js: the canvas, the stage it sits on, the clock,
// Web Audio, fullscreen and the sleep that hands the browser its turn. Input comes separately,
// through emscripten's html5 event callbacks.
#pragma once

#include <cstdint>

extern "C" {

// Finds the stage and its canvas, wires the fullscreen button and arms sound for the first
// click or key.
void pip_page_open();

// The stage's box in the browser page's CSS pixels and the device pixels to one of them:
// out[0] left, out[1] top, out[2] width, out[3] height, out[4] pixel ratio.
void pip_page_stage(double* out);

// Puts the canvas at (x, y) on the stage, width x height CSS pixels, holding
// pixels_wide x pixels_high pixels. Resizing the canvas blanks it.
void pip_page_place(int x, int y, int width, int height, int pixels_wide, int pixels_high);

// Shows page rows first to first + count - 1, columns left to left + width - 1, of a 640x350
// frame of RGBA bytes, scaled up to the canvas without smoothing; the rest of the canvas keeps
// what it showed.
void pip_page_show_rows(const std::uint32_t* rgba, int first, int count, int left, int width);

// Gives the browser its turn for ms milliseconds, or until pip_page_wake. ASYNCIFY puts the wasm
// stack aside meanwhile.
void pip_page_sleep(double ms);
// Ends the current sleep once the event being handled is done.
void pip_page_wake();

// The local time of day, in seconds since midnight.
double pip_page_clock();

// A square wave after everything queued before; frequency 0 is a rest. Silent until the page has
// been given sound.
void pip_page_tone(double frequency_hz, double sound_s, double silence_s);

void pip_page_toggle_fullscreen();

// Downloads a width x height picture of RGBA bytes as a PNG named by the date and time.
void pip_page_download(const std::uint32_t* rgba, int width, int height);

// The program has ended: the page says so beside the canvas.
void pip_page_ended();

// Shows the page's buttons of the on-screen keys strip (KeyStrip's number; 0 and the strip of Undo,
// which the bar always has, show none).
void pip_page_keys(int strip);

// Whether the page has a mouse: a fine pointer from the start, or a mouse or a pen moved or
// pressed since (a tap is neither, nor the mouse events a browser makes up from it).
int pip_page_has_mouse();
}
