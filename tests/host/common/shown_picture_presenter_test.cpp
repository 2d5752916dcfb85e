// The presenter's partial frames against whole ones, over a real run: the title with its name
// animation, the chooser, Quit and the closing screen's blink, with the pointer and the message
// moving over it all.
#include "host/common/frame.h"
#include "host/common/overlay_message.h"
#include "host/common/pointer_art.h"
#include "host/common/presenter.h"
#include "host/headless/headless_host.h"
#include "host/headless/script.h"
#include "program/program.h"
#include "shell/colouring_book.h"

#include <gtest/gtest.h>
#include <memory>
#include <variant>
#include <vector>

namespace pip {
namespace {

// A headless run that composes a frame every few operations, as a host presents now and then,
// and checks each against the same frame drawn whole.
class PresentedRun : public HeadlessHost {
  public:
    using HeadlessHost::HeadlessHost;

    void spend(double seconds, const Display& display) override {
        HeadlessHost::spend(seconds, display);
        if (++spends_ % 5 != 0) {
            return;
        }
        ++frames;
        const bool blink = text_blink_phase(elapsed_seconds());
        const Overlay overlay{(frames / 40) % 3 != 0,
                              {(frames * 7) % page_width, (frames * 3) % page_height},
                              (frames / 60) % 2 == 0 ? "Saved" : "",
                              blink};
        const bool changed = presenter_.changed(display, overlay);
        std::size_t rows = 0;
        // The columns reported changed in each row: runs cover distinct rows.
        std::vector<RowRun> reported(page_height, RowRun{0, 0, 0, 0});
        for (const RowRun run : presenter_.compose(display, overlay)) {
            rows += static_cast<std::size_t>(run.count);
            narrowed_runs += run.right - run.left < page_width ? 1 : 0;
            for (int y = std::max(run.first, 0); y < std::min(run.first + run.count, page_height);
                 ++y) {
                reported[static_cast<std::size_t>(y)] = run;
            }
        }
        changed_frames += changed ? 1 : 0;
        partial_frames += rows > 0 && rows < page_height ? 1 : 0;
        EXPECT_TRUE(changed || rows == 0) << "rows changed in a frame said to be the same";

        render_frame(display, whole_, blink);
        draw_overlay_message(whole_, overlay.message);
        if (overlay.pointer_visible) {
            draw_pointer(whole_, overlay.pointer.x, overlay.pointer.y);
        }
        const std::span<const std::uint32_t> composed = presenter_.frame();
        if (!std::equal(whole_.begin(), whole_.end(), composed.begin())) {
            ++different_frames;
        }
        // A surface updates only what the runs cover: every change must lie inside them.
        for (int y = 0; y < page_height; ++y) {
            const auto row = static_cast<std::ptrdiff_t>(y * page_width);
            const RowRun run = reported[static_cast<std::size_t>(y)];
            const auto now = composed.begin() + row;
            const auto before = last_.begin() + row;
            unreported_changes += std::equal(now, now + run.left, before) ? 0 : 1;
            unreported_changes +=
                std::equal(now + run.right, now + page_width, before + run.right) ? 0 : 1;
        }
        std::copy(composed.begin(), composed.end(), last_.begin());
    }

    static bool text_blink_phase(double s) { return static_cast<int>(s * 60.0 / 16.0) % 2 == 0; }

    int frames = 0;
    int changed_frames = 0;
    int partial_frames = 0;
    int different_frames = 0;
    int narrowed_runs = 0;
    long unreported_changes = 0;

  private:
    long spends_ = 0;
    Presenter presenter_;
    std::vector<std::uint32_t> whole_ = std::vector<std::uint32_t>(page_pixels);
    std::vector<std::uint32_t> last_ = std::vector<std::uint32_t>(page_pixels);
};

TEST(Presenter, PartialFramesOverATitleRunAndTheClosingScreenEqualWholeOnes) {
    const auto parsed = parse_script("wait 9\nkey enter\nwait 3\nmove 100 100\nwait 1\n"
                                     "click 40 318\nwait 1\nclick 200 195\nwait 4\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed));
    DiscardingSink sink;
    PresentedRun run(std::get<Script>(parsed), {}, sink);
    auto program = std::make_unique<Program>(run);
    run_colouring_book(*program);
    ASSERT_TRUE(run.ended()) << "the run reaches the closing screen";
    EXPECT_EQ(run.different_frames, 0) << "of " << run.frames << " frames";
    EXPECT_GT(run.partial_frames, run.changed_frames / 2) << "most frames change a few rows";
    EXPECT_EQ(run.unreported_changes, 0) << "rows with pixels changed outside the runs reported";
    EXPECT_GT(run.narrowed_runs, run.changed_frames / 2) << "the name's cells, not whole rows";
}

} // namespace
} // namespace pip
