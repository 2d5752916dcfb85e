// The buttons a read of the mouse sees. A press and release that both fall between two reads
// (a quick tap, shorter than a loop pass) would otherwise never be seen, so a press is kept, as
// if the button had been held, for every read within about one display frame of it: the loop's
// read that finds a crayon and the palette's own read that takes it both see a tap, as they both
// see a button held down. A press kept that long acts at most as a held button would: a second
// pass only repeats a fill, and every action that shows twice (a page switch, a fill-set toggle,
// a dialog) takes longer than a frame before the next read. A click made while the program is
// busy drawing, playing or in the title is not kept until it is free again. Every host keeps its
// presses through this, each on its own clock (the headless host on the virtual one), so they
// agree on which clicks count.
#pragma once

namespace pip {

constexpr double click_latch_s = 1.0 / 60.0;

class ClickLatch {
  public:
    void press(int bits, double now_s) {
        if (bits == 0) {
            return;
        }
        if (!fresh(now_s)) {
            pressed_ = 0; // an old press does not ride along with the new one
        }
        pressed_ |= bits;
        pressed_s_ = now_s;
    }
    // What a read at now_s sees with held buttons down.
    int read(int held, double now_s) const { return held | (fresh(now_s) ? pressed_ : 0); }

  private:
    bool fresh(double now_s) const { return now_s - pressed_s_ <= click_latch_s; }

    int pressed_ = 0;
    double pressed_s_ = -1.0;
};

} // namespace pip
