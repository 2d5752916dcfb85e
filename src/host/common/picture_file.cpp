/*
 * Opens a picture file, refuses what is not a usable regular file, and tells PNG from JPEG by the
 * leading bytes. The open file is then hashed for its key, or decoded row by row into a receiver,
 * which for convert feeds a PageConverter. These steps share one file position, so each pass
 * rewinds first and they can follow one another in any order, but not run at once on the same
 * object.
 */
#include "host/common/picture_file.h"

#include "host/common/picture_decoders.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pip {

namespace {

constexpr std::array<std::uint8_t, 8> png_signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> jpeg_start = {0xFF, 0xD8, 0xFF};

Message system_reason(int error) {
    return Message(outside(std::strerror(error)));
}

Message unreadable(int error) {
    return Message("cannot read it (", system_reason(error), ")");
}

// The rows into a conversion, made once the size is known; they stop when stop is set.
class ConvertedRows : public DecodedRows {
  public:
    explicit ConvertedRows(const std::atomic<bool>* stop) : stop_(stop) {}
    // The converter exists only from here on, so add_row and finish may be called only after
    // start.
    void start(int width, int height) override { converter_.emplace(width, height); }
    bool add_row(std::span<const std::uint8_t> samples, int channels) override {
        converter_->add_row(samples, channels);
        // Relaxed order is enough because no other data is read on the strength of this flag. The
        // row just given is already converted when the stop is noticed.
        return stop_ == nullptr || !stop_->load(std::memory_order_relaxed);
    }
    Conversion finish() { return std::move(*converter_).finish(); }

  private:
    const std::atomic<bool>* stop_;
    std::optional<PageConverter> converter_;
};

} // namespace

// The first match wins: a decoding that was stopped reports that, even if the file also ended
// early.
std::optional<Message> shared_reason(const DecodingEnd& end) {
    if (end.stopped) {
        return Message("stopped");
    }
    if (end.ended) {
        return Message("the file is cut short");
    }
    if (end.read_errno != 0) {
        return unreadable(end.read_errno);
    }
    if (end.too_many_pixels) {
        return Message("over 50 megapixels");
    }
    return std::nullopt;
}

bool HeldLuminance::send(DecodedRows& rows) const {
    for (std::uint32_t y = 0; y < height_; ++y) {
        if (!rows.add_row({&values_[std::size_t{y} * width_], width_}, 1)) {
            return false;
        }
    }
    return true;
}

std::optional<PictureFile> PictureFile::open(const std::string& path, Message& why) {
    // Not blocking, so that a FIFO is refused rather than waited on; no controlling terminal
    // taken from a device.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since the stat below may overwrite errno.
        const int error = errno;
        // A socket cannot be opened at all.
        struct stat status {};
        why = stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)
                  ? Message("not a regular file")
                  : system_reason(error);
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        // The reason is taken before the close, which may change errno.
        why = system_reason(errno);
        ::close(fd);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        why = Message("not a regular file");
        ::close(fd);
        return std::nullopt;
    }
    const auto bytes = static_cast<std::uintmax_t>(status.st_size);
    if (bytes == 0) {
        why = Message("the file is empty");
        ::close(fd);
        return std::nullopt;
    }
    if (bytes > largest_picture_file_bytes) {
        why = Message("over 64 MiB");
        ::close(fd);
        return std::nullopt;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) {
        why = system_reason(errno);
        ::close(fd);
        return std::nullopt;
    }
    // From here picture owns the stream and with it the descriptor, so the returns below need no
    // close of their own. The kind is provisional until the first bytes are checked.
    PictureFile picture(file, PictureKind::png);
    std::array<std::uint8_t, png_signature.size()> start{};
    const std::size_t got = std::fread(start.data(), 1, start.size(), file);
    // Compares only as many bytes as were read, so a short file can match the beginning of a
    // signature. The branches below therefore check the length as well.
    const auto begins = [&](const auto& signature) {
        const std::size_t n = std::min(got, signature.size());
        return std::equal(signature.begin(), signature.begin() + static_cast<std::ptrdiff_t>(n),
                          start.begin());
    };
    // A short count alone may just mean a small file; only ferror makes it a failed read.
    if (got < start.size() && std::ferror(file)) {
        why = system_reason(errno);
        return std::nullopt;
    }
    if (got >= jpeg_start.size() && begins(jpeg_start)) {
        picture.kind_ = PictureKind::jpeg;
    } else if (got == png_signature.size() && begins(png_signature)) {
        // A file of just 0x89 'P' 'N' matches as far as it goes, but with got at 3 instead of 8 it
        // falls through to the next branch and is reported as cut short.
        picture.kind_ = PictureKind::png;
    } else if (begins(png_signature) || begins(jpeg_start)) {
        why = Message("the file is cut short");
        return std::nullopt;
    } else {
        why = Message("not a PNG or JPEG file");
        return std::nullopt;
    }
    return picture;
}

std::optional<ContentKey> PictureFile::content_key(Message& why) {
    std::FILE* file = file_.get();
    // Besides going back to the start, rewind clears the error mark, so the ferror check below
    // speaks of this pass alone.
    std::rewind(file);
    ContentHasher hasher;
    std::vector<std::uint8_t> block(1 << 16);
    for (;;) {
        const std::size_t got = std::fread(block.data(), 1, block.size(), file);
        hasher.add({block.data(), got});
        // A short block means the end or an error, told apart after the loop. A file of exactly
        // 65536 bytes takes a second read, which gets 0.
        if (got < block.size()) {
            break;
        }
    }
    if (std::ferror(file)) {
        why = unreadable(errno);
        return std::nullopt;
    }
    return hasher.key();
}

bool PictureFile::decode(DecodedRows& rows, Message& why) {
    std::rewind(file_.get());
    return kind_ == PictureKind::png ? decode_png(file_.get(), rows, why)
                                     : decode_jpeg(file_.get(), rows, why);
}

std::optional<Conversion> PictureFile::convert(Message& why, const std::atomic<bool>* stop) {
    ConvertedRows rows(stop);
    if (!decode(rows, why)) {
        return std::nullopt;
    }
    // Reached only when decode succeeded; on failure the half-fed converter is dropped with rows.
    return rows.finish();
}

} // namespace pip
