// The buttons a read of the mouse sees. A press and release that both fall between two reads
// (a quick tap, shorter than a loop pass) would otherwise never be seen, so a press is kept for
// the next read, but only if that read comes within about one display frame of it: a click made
// while the program is busy drawing, playing or in the title is not kept until it is free
// again. Every host keeps its presses through this, each on its own clock (the headless host on
// the virtual one), so they agree on which clicks count.
#pragma once

namespace pip {

constexpr double click_latch_s = 1.0 / 60.0;

class ClickLatch {
  public:
    void press(int bits, double now_s) {
        pressed_ |= bits;
        pressed_s_ = now_s;
    }
    // What a read at now_s sees with held buttons down; the kept press goes with the read.
    int read(int held, double now_s) {
        const bool fresh = now_s - pressed_s_ <= click_latch_s;
        const int seen = held | (fresh ? pressed_ : 0);
        pressed_ = 0;
        return seen;
    }

  private:
    int pressed_ = 0;
    double pressed_s_ = 0.0;
};

} // namespace pip
