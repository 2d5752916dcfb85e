// PNG files through libpng, a row at a time, with libpng's limits set so that a file costs what
// its picture costs and no more: only the chunks the picture needs are read (the palette, the
// transparency, the gamma and sRGB marks); text, profiles, suggested palettes, EXIF and
// private chunks are skipped as they stream past, never held, and a chunk that claims more
// than chunk_bytes_most is refused as it is announced.
#include "host/common/picture_decoders.h"

#include <cerrno>
#include <memory>
#include <png.h>
#include <string>
#include <vector>

namespace pip {

namespace {

// A chunk the reader keeps is a few hundred bytes; libpng's own suggested cap on any chunk.
constexpr png_alloc_size_t chunk_bytes_most = 8'000'000;
// Text, sPLT and unknown chunks held at once (none are, as they are skipped).
constexpr png_uint_32 chunks_held_most = 32;

// What one decoding keeps outside the function that libpng may longjmp out of, so that no
// object with a destructor lives in that function's frame; libpng's own state goes with it,
// however the decoding ends.
struct Decoding {
    explicit Decoding(std::FILE* f) : file(f) {}
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() {
        if (png != nullptr) {
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        }
    }

    std::FILE* file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string png_error;
    DecodingEnd end;
    std::vector<png_byte> samples; // one row
    std::unique_ptr<HeldLuminance> held;
};

void png_failed(png_structp png, png_const_charp message) {
    static_cast<Decoding*>(png_get_error_ptr(png))->png_error = message;
    png_longjmp(png, 1);
}

void png_warning_ignored(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep data, std::size_t length) {
    auto& decoding = *static_cast<Decoding*>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, decoding.file) != length) {
        if (std::feof(decoding.file)) {
            decoding.end.ended = true;
        } else {
            decoding.end.read_errno = errno;
        }
        png_error(png, "read failed");
    }
}

// An interlaced image comes in seven passes, each a smaller image of every so many pixels: each
// pass's pixels go to their places in the held luminance, which then goes out row by row.
bool read_passes(Decoding& decoding, png_uint_32 width, png_uint_32 height, int channels,
                 DecodedRows& rows) {
    decoding.held = std::make_unique<HeldLuminance>(width, height);
    for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 pass_rows = PNG_PASS_ROWS(height, pass);
        const png_uint_32 pass_columns = PNG_PASS_COLS(width, pass);
        if (pass_rows == 0 || pass_columns == 0) {
            continue; // libpng skips an empty pass too
        }
        for (png_uint_32 r = 0; r < pass_rows; ++r) {
            png_read_row(decoding.png, decoding.samples.data(), nullptr);
            const std::size_t y = PNG_PASS_START_ROW(pass) + r * PNG_PASS_ROW_OFFSET(pass);
            for (png_uint_32 c = 0; c < pass_columns; ++c) {
                const std::size_t x = PNG_PASS_START_COL(pass) + c * PNG_PASS_COL_OFFSET(pass);
                const png_byte* pixel = &decoding.samples[c * static_cast<std::size_t>(channels)];
                decoding.held->set(x, y, pixel_luminance(pixel, channels));
            }
        }
    }
    return decoding.held->send(rows);
}

// Decodes the open file into rows; false with the failure noted in decoding.
bool decode(Decoding& decoding, DecodedRows& rows) {
    decoding.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, png_failed, png_warning_ignored);
    decoding.info = decoding.png == nullptr ? nullptr : png_create_info_struct(decoding.png);
    if (decoding.info == nullptr) {
        decoding.png_error = "out of memory";
        return false;
    }
    png_structp png = decoding.png;
    png_infop info = decoding.info;
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &decoding, read_bytes);
    png_set_user_limits(png, longest_picture_side, longest_picture_side);
    png_set_chunk_malloc_max(png, chunk_bytes_most);
    png_set_chunk_cache_max(png, chunks_held_most);
    // Every chunk but IHDR, PLTE, tRNS, IDAT and IEND skipped, then gAMA and sRGB read again.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static constexpr png_byte colour_chunks[] = "gAMA\0sRGB";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, colour_chunks, 2);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (std::uint64_t{width} * height > most_picture_pixels) {
        decoding.end.too_many_pixels = true;
        return false;
    }
    // Everything as 8-bit grey or RGB, with alpha where the file has transparency, encoded as
    // sRGB: the same page saved with another gamma gives the same samples.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    decoding.samples.resize(png_get_rowbytes(png, info));
    rows.start(static_cast<int>(width), static_cast<int>(height));
    if (interlaced) {
        decoding.end.stopped = !read_passes(decoding, width, height, channels, rows);
        return !decoding.end.stopped;
    }
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, decoding.samples.data(), nullptr);
        if (!rows.add_row(decoding.samples, channels)) {
            decoding.end.stopped = true;
            return false;
        }
    }
    return true;
}

} // namespace

bool decode_png(std::FILE* file, DecodedRows& rows, Message& why) {
    const auto decoding = std::make_unique<Decoding>(file);
    const std::optional<bool> decoded = within_memory([&] { return decode(*decoding, rows); });
    if (decoded.value_or(false)) {
        return true;
    }
    why = !decoded
              ? too_big_to_read()
              : shared_reason(decoding->end)
                    .value_or(Message("not a readable PNG (", outside(decoding->png_error), ")"));
    return false;
}

} // namespace pip
