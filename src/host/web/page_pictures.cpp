/*
 * Turns images decoded by the page into stored records, and records into the numbered pictures the
 * book shows. The page passes the pointer from begin() back with each call. A conversion runs
 * start, add rows in bands, then finish, which yields a record but adds no picture; only restore()
 * does that. Restores, removals and the coming count just raise changed_, and take_changes() later
 * brings the shown list up to date in one step.
 */
#include "host/web/page_pictures.h"

#include "host/common/conversion_record.h"

#include <algorithm>
#include <cstdint>
#include <emscripten/emscripten.h>

// The page's calls, each given back the pointer begin() handed it.
extern "C" {

// Opens the storage, wires the bar's controls and brings the stored pictures in.
void pip_page_pictures_begin(void* pictures, int most_pictures);

EMSCRIPTEN_KEEPALIVE int pip_pictures_start(void* pictures, int width, int height) {
    return static_cast<pip::PagePictures*>(pictures)->start_conversion(width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pip_pictures_add_rows(void* pictures, const std::uint8_t* rgba,
                                                int rows) {
    static_cast<pip::PagePictures*>(pictures)->add_rows(rgba, rows);
}

// The record's bytes stay until the next conversion; its size goes to size_out.
EMSCRIPTEN_KEEPALIVE const char* pip_pictures_finish(void* pictures, int* size_out) {
    const std::string& record = static_cast<pip::PagePictures*>(pictures)->finish_conversion();
    *size_out = static_cast<int>(record.size());
    return record.data();
}

EMSCRIPTEN_KEEPALIVE const char* pip_pictures_why(void* pictures) {
    return static_cast<pip::PagePictures*>(pictures)->why().c_str();
}

EMSCRIPTEN_KEEPALIVE int pip_pictures_restore(void* pictures, int id, const char* name,
                                              const char* record, int size) {
    // A negative size becomes 0, since cast to size_t it would turn into a huge length.
    return static_cast<pip::PagePictures*>(pictures)->restore(
               id, name, {record, static_cast<std::size_t>(std::max(size, 0))})
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE void pip_pictures_remove(void* pictures, int id) {
    static_cast<pip::PagePictures*>(pictures)->remove(id);
}

EMSCRIPTEN_KEEPALIVE void pip_pictures_coming(void* pictures, int count) {
    static_cast<pip::PagePictures*>(pictures)->set_coming(count);
}
}

namespace pip {

namespace {

// The page's records name no file content: each is kept with its image, in one entry.
constexpr ContentKey page_record_key{};

// Pixels and bytes as the window's reader takes them.
constexpr std::int64_t most_page_pixels = 50'000'000;

} // namespace

void PagePictures::begin() {
    pip_page_pictures_begin(this, most_own_pictures);
}

bool PagePictures::start_conversion(int width, int height) {
    converter_.reset();
    // Widened to 64 bits before multiplying: 50000 x 50000 would overflow an int. Exactly
    // 50,000,000 pixels, say 10000 x 5000, still passes.
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > most_page_pixels) {
        why_ = "over 50 megapixels";
        return false;
    }
    converter_.emplace(width, height);
    width_ = width;
    return true;
}

void PagePictures::add_rows(const std::uint8_t* rgba, int rows) {
    if (!converter_) {
        return;
    }
    const std::size_t row_bytes = static_cast<std::size_t>(width_) * 4;
    for (int r = 0; r < rows; ++r) {
        converter_->add_row({rgba + static_cast<std::size_t>(r) * row_bytes, row_bytes}, 4);
    }
}

const std::string& PagePictures::finish_conversion() {
    // Cleared first, so every refusal below returns an empty record instead of the previous
    // image's. Without a converter why_ is left alone, keeping the reason start_conversion() gave.
    record_.clear();
    if (!converter_) {
        return record_;
    }
    const Conversion conversion = std::move(*converter_).finish();
    converter_.reset();
    why_ = unusable_because(conversion.report);
    if (why_.empty()) {
        record_ = conversion_record(conversion, page_record_key);
    }
    return record_;
}

bool PagePictures::restore(int id, std::string name, std::string_view record) {
    std::optional<Conversion> conversion = read_conversion_record(record, page_record_key);
    if (!conversion || !unusable_because(conversion->report).empty()) {
        return false;
    }
    by_id_.insert_or_assign(id, make_own_picture(std::move(name), std::move(*conversion)));
    changed_ = true;
    return true;
}

void PagePictures::remove(int id) {
    // The erase stands left of || so that it always runs; changed_ on the right keeps an earlier
    // change still waiting to be taken.
    changed_ = by_id_.erase(id) > 0 || changed_;
}

std::optional<std::size_t> PagePictures::take_changes() {
    if (!changed_) {
        return std::nullopt;
    }
    changed_ = false;
    pictures_.coming = coming_;
    std::vector<int> ids;
    for (const auto& [id, picture] : by_id_) {
        ids.push_back(id);
        // The map runs in ascending id, so the lowest ids get the places; a picture past the limit
        // stays in by_id_ and moves up when an earlier one is removed.
        if (ids.size() == static_cast<std::size_t>(most_own_pictures)) {
            break;
        }
    }
    // Finds the first place where the lists part. With 1, 2, 3, 4 shown and 2 removed, ids is 1,
    // 3, 4 and first is 1: picture 1 stays, 3 and 4 are appended again, and 1 is returned.
    const auto differ = std::mismatch(ids.begin(), ids.end(), shown_ids_.begin(), shown_ids_.end());
    const auto first = static_cast<std::size_t>(differ.first - ids.begin());
    // Both sizes count: removing only the last picture leaves ids a prefix of shown_ids_, which is
    // still a change.
    if (first == ids.size() && ids.size() == shown_ids_.size()) {
        return std::nullopt;
    }
    pictures_.pictures.resize(first);
    for (std::size_t i = first; i < ids.size(); ++i) {
        pictures_.pictures.push_back(by_id_.at(ids[i]));
    }
    shown_ids_ = std::move(ids);
    return first;
}

} // namespace pip
