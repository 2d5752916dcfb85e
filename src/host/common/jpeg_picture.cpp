// JPEG files through libjpeg-turbo, as grey (the luminance the JPEG itself stores), a row at a
// time, turned upright as the EXIF orientation says. The limits match the PNG reader's: the
// same pixels and bytes; memory held under jpeg_memory_most (a progressive file keeps all its
// coefficients, so a very large progressive one is refused); and time bounded by refusing
// files of more than most_jpeg_scans scans, each of which is a pass over every block.
#include "host/common/picture_decoders.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace pip {

namespace {

constexpr long jpeg_memory_most = 80L << 20;
// A camera writes one scan, a progressive encoder about ten.
constexpr int most_jpeg_scans = 100;
constexpr std::size_t source_buffer_bytes = 64 << 10;
constexpr unsigned exif_marker = JPEG_APP0 + 1;

// EXIF orientations: how the stored rows are to be turned to stand upright.
enum Orientation : int {
    upright = 1,
    mirrored = 2,
    upside_down = 3,
    mirrored_upside_down = 4,
    transposed = 5,
    turned_right = 6, // stored on its left side: turn it a quarter clockwise
    transversed = 7,
    turned_left = 8,
};

// Kept outside the function libjpeg may longjmp out of (as the PNG reader keeps its state):
// libjpeg's own state and the source, released however the decoding ends.
struct Decoding {
    explicit Decoding(std::FILE* f) : file(f) {}
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;
    ~Decoding() {
        if (created) {
            jpeg_destroy_decompress(&info);
        }
    }

    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    bool created = false;

    std::FILE* file;
    std::vector<JOCTET> buffer = std::vector<JOCTET>(source_buffer_bytes);
    std::string jpeg_error;
    DecodingEnd end;
    bool too_many_scans = false;
    bool too_much_memory = false; // a progressive file's coefficients past jpeg_memory_most
    bool cmyk = false;
    std::vector<JSAMPLE> row;
    std::vector<std::uint8_t> turned_row;
    std::unique_ptr<HeldLuminance> held;
};

Decoding& decoding_of(j_common_ptr info) {
    return *static_cast<Decoding*>(info->client_data);
}

[[noreturn]] void jpeg_failed(j_common_ptr info) {
    Decoding& decoding = decoding_of(info);
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    decoding.jpeg_error = text;
    // libjpeg keeps no coefficients on disk, so going past its memory limit ends here.
    decoding.too_much_memory = info->err->msg_code == JERR_NO_BACKING_STORE;
    std::longjmp(decoding.failed, 1);
}

// Warnings (corrupt data that libjpeg reads past) change nothing: the picture is what it is.
void jpeg_message_ignored(j_common_ptr, int) {}

void source_starts(j_decompress_ptr) {}
void source_ends(j_decompress_ptr) {}

boolean fill_source(j_decompress_ptr info) {
    Decoding& decoding = decoding_of(reinterpret_cast<j_common_ptr>(info));
    const std::size_t got =
        std::fread(decoding.buffer.data(), 1, decoding.buffer.size(), decoding.file);
    if (got == 0) {
        if (std::feof(decoding.file)) {
            decoding.end.ended = true;
        } else {
            decoding.end.read_errno = errno;
        }
        std::longjmp(decoding.failed, 1);
    }
    info->src->next_input_byte = decoding.buffer.data();
    info->src->bytes_in_buffer = got;
    return TRUE;
}

void skip_source(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr& source = *info->src;
    const auto wanted = static_cast<std::size_t>(count);
    if (wanted <= source.bytes_in_buffer) {
        source.next_input_byte += wanted;
        source.bytes_in_buffer -= wanted;
        return;
    }
    // Past the end, the next fill finds the file cut short.
    Decoding& decoding = decoding_of(reinterpret_cast<j_common_ptr>(info));
    std::fseek(decoding.file, static_cast<long>(wanted - source.bytes_in_buffer), SEEK_CUR);
    source.bytes_in_buffer = 0;
}

void count_scans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > most_jpeg_scans) {
        decoding_of(common).too_many_scans = true;
        std::longjmp(decoding_of(common).failed, 1);
    }
}

// The orientation an EXIF block gives (the APP1 marker's data), upright when it gives none.
int exif_orientation(const JOCTET* data, std::size_t length) {
    static constexpr JOCTET exif_header[] = {'E', 'x', 'i', 'f', 0, 0};
    if (length < sizeof exif_header || std::memcmp(data, exif_header, sizeof exif_header) != 0) {
        return upright;
    }
    const JOCTET* tiff = data + sizeof exif_header;
    const std::size_t size = length - sizeof exif_header;
    if (size < 8 || !((tiff[0] == 'I' && tiff[1] == 'I') || (tiff[0] == 'M' && tiff[1] == 'M'))) {
        return upright;
    }
    const bool little = tiff[0] == 'I';
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const JOCTET byte = tiff[at + static_cast<std::size_t>(little ? bytes - 1 - i : i)];
            value = value << 8 | byte;
        }
        return value;
    };
    const std::uint32_t directory = number(4, 4);
    if (directory > size - 2) {
        return upright;
    }
    const std::uint32_t entries = number(directory, 2);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + std::size_t{i} * 12;
        if (entry + 12 > size) {
            break;
        }
        constexpr std::uint32_t orientation_tag = 0x0112, short_type = 3;
        if (number(entry, 2) == orientation_tag && number(entry + 2, 2) == short_type) {
            const std::uint32_t value = number(entry + 8, 2);
            return value >= upright && value <= turned_left ? static_cast<int>(value) : upright;
        }
    }
    return upright;
}

int orientation_of(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr;
         marker = marker->next) {
        if (marker->marker == exif_marker) {
            return exif_orientation(marker->data, marker->data_length);
        }
    }
    return upright;
}

bool on_its_side(int orientation) {
    return orientation >= transposed;
}

// Where stored pixel (x, y) of a width x height image stands once turned upright.
std::pair<std::size_t, std::size_t> upright_place(int orientation, std::size_t x, std::size_t y,
                                                  std::size_t width, std::size_t height) {
    switch (orientation) {
    case mirrored:
        return {width - 1 - x, y};
    case upside_down:
        return {width - 1 - x, height - 1 - y};
    case mirrored_upside_down:
        return {x, height - 1 - y};
    case transposed:
        return {y, x};
    case turned_right:
        return {height - 1 - y, x};
    case transversed:
        return {height - 1 - y, width - 1 - x};
    case turned_left:
        return {y, width - 1 - x};
    default:
        return {x, y};
    }
}

bool decode(Decoding& decoding, DecodedRows& rows) {
    jpeg_decompress_struct& info = decoding.info;
    info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = jpeg_failed;
    decoding.errors.emit_message = jpeg_message_ignored;
    info.client_data = &decoding;
    if (setjmp(decoding.failed)) {
        return false;
    }
    jpeg_create_decompress(&info);
    decoding.created = true;
    info.mem->max_memory_to_use = jpeg_memory_most;
    decoding.source.init_source = source_starts;
    decoding.source.fill_input_buffer = fill_source;
    decoding.source.skip_input_data = skip_source;
    decoding.source.resync_to_restart = jpeg_resync_to_restart;
    decoding.source.term_source = source_ends;
    info.src = &decoding.source;
    decoding.progress.progress_monitor = count_scans;
    info.progress = &decoding.progress;
    jpeg_save_markers(&info, exif_marker, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (std::uint64_t{info.image_width} * info.image_height > most_picture_pixels) {
        decoding.end.too_many_pixels = true;
        return false;
    }
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        decoding.cmyk = true;
        return false;
    }
    info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&info);
    const std::size_t width = info.output_width, height = info.output_height;
    const int orientation = orientation_of(info);
    decoding.row.resize(width);
    const bool side = on_its_side(orientation);
    rows.start(static_cast<int>(side ? height : width), static_cast<int>(side ? width : height));
    const bool held = orientation != upright && orientation != mirrored;
    if (held) {
        decoding.held =
            std::make_unique<HeldLuminance>(static_cast<std::uint32_t>(side ? height : width),
                                            static_cast<std::uint32_t>(side ? width : height));
    }
    decoding.turned_row.resize(width);
    for (std::size_t y = 0; y < height; ++y) {
        JSAMPROW row = decoding.row.data();
        jpeg_read_scanlines(&info, &row, 1);
        if (held) {
            for (std::size_t x = 0; x < width; ++x) {
                const auto [to_x, to_y] = upright_place(orientation, x, y, width, height);
                decoding.held->set(to_x, to_y, decoding.row[x]);
            }
            continue;
        }
        std::span<const std::uint8_t> samples = decoding.row;
        if (orientation == mirrored) {
            std::reverse_copy(decoding.row.begin(), decoding.row.end(),
                              decoding.turned_row.begin());
            samples = decoding.turned_row;
        }
        if (!rows.add_row(samples, 1)) {
            decoding.end.stopped = true;
            return false;
        }
    }
    if (held && !decoding.held->send(rows)) {
        decoding.end.stopped = true;
        return false;
    }
    return true;
}

} // namespace

bool decode_jpeg(std::FILE* file, DecodedRows& rows, Message& why) {
    const auto decoding = std::make_unique<Decoding>(file);
    const std::optional<bool> decoded = within_memory([&] { return decode(*decoding, rows); });
    if (decoded.value_or(false)) {
        return true;
    }
    if (!decoded) {
        why = too_big_to_read();
    } else if (const std::optional<Message> shared = shared_reason(decoding->end)) {
        why = *shared;
    } else if (decoding->too_many_scans) {
        why = Message("a JPEG of over ", most_jpeg_scans, " scans");
    } else if (decoding->too_much_memory) {
        why = Message("a progressive JPEG too big to read");
    } else if (decoding->cmyk) {
        why = Message("a CMYK JPEG, which is not read");
    } else {
        why = Message("not a readable JPEG (", outside(decoding->jpeg_error), ")");
    }
    return false;
}

} // namespace pip
