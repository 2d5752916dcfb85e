// The fills made in the picture shown, for undo. A step is what one fill changed: the runs of
// pixels in each row that it gave another colour, with the colours they had before, two pixels
// to a byte. A child's fill of a few thousand pixels keeps a few kilobytes; the whole drawing
// area, the largest fill there is, about 65 KB. At most the last most_steps are kept, the oldest
// dropped first; a new picture starts afresh.
#pragma once

#include "platform/display.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace pip {

class FillHistory {
  public:
    static constexpr std::size_t most_steps = 50;

    // Keeps the page as a fill finds it, to tell afterwards what the fill changed.
    void before_fill(const Page& page);
    // What the fill changed becomes the newest step; a fill that changed nothing is no step.
    void after_fill(const Page& page);

    // One row's run of a step: pixels x to x + count - 1 of row y, and their colours before.
    struct Run {
        int y = 0;
        int x = 0;
        std::vector<std::uint8_t> colours;
    };
    // Takes the newest step off the history: the runs that put back what its fill changed.
    // Empty when there is nothing to undo.
    std::vector<Run> take_newest();

    void clear() { steps_.clear(); }
    std::size_t steps() const { return steps_.size(); }
    // What the steps hold, in bytes: the memory undo costs beside the page kept for the next fill.
    std::size_t bytes() const;

  private:
    std::unique_ptr<Page> before_; // made for the first fill, kept for the next
    std::deque<std::vector<std::uint8_t>> steps_;
};

} // namespace pip
