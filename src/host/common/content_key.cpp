/*
 * Hashes bytes in 16-byte blocks over two 64-bit lanes, one for each half of a block, and joins
 * the lanes with the byte count at the end. Bytes that do not fill a block wait in pending_ for
 * the next add, so block borders fall at the same offsets however the input is cut.
 */
#include "host/common/content_key.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pip {

namespace {

constexpr std::uint64_t odd_a = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t odd_b = 0xC2B2AE3D27D4EB4Fu;
constexpr std::uint64_t odd_c = 0x165667B19E3779F9u;

std::uint64_t word_at(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    for (int i = 7; i >= 0; --i) {
        word = word << 8 | bytes[i]; // little-endian on every machine
    }
    return word;
}

std::uint64_t take(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane ^ word * odd_b, 31) * odd_a;
}

// Every bit of the result depends on every bit of h.
std::uint64_t spread(std::uint64_t h) {
    h ^= h >> 33;
    h *= odd_b;
    h ^= h >> 29;
    h *= odd_c;
    return h ^ h >> 32;
}

} // namespace

void ContentHasher::add_block(const std::uint8_t* block) {
    lanes_[0] = take(lanes_[0], word_at(block));
    lanes_[1] = take(lanes_[1], word_at(block + 8));
}

void ContentHasher::add(std::span<const std::uint8_t> bytes) {
    bytes_ += bytes.size();
    std::size_t at = 0;
    if (pending_count_ > 0) {
        // With 10 bytes pending and 20 new ones, 6 complete the block and the other 14 become the
        // new pending bytes.
        const std::size_t taken = std::min(bytes.size(), pending_.size() - pending_count_);
        std::memcpy(pending_.data() + pending_count_, bytes.data(), taken);
        pending_count_ += taken;
        at = taken;
        if (pending_count_ < pending_.size()) {
            // Going on from here would let the copy at the end set pending_count_ to 0 and lose
            // the bytes gathered so far.
            return;
        }
        add_block(pending_.data());
        pending_count_ = 0;
    }
    for (; bytes.size() - at >= pending_.size(); at += pending_.size()) {
        add_block(bytes.data() + at);
    }
    std::memcpy(pending_.data(), bytes.data() + at, bytes.size() - at);
    pending_count_ = bytes.size() - at;
}

// Leaves the lanes and pending bytes as they are, so more can be added afterwards and the key
// taken again.
ContentKey ContentHasher::key() const {
    // The last bytes as one more block padded with zeros; the count tells the padding apart.
    std::array<std::uint8_t, 16> last{};
    std::memcpy(last.data(), pending_.data(), pending_count_);
    const std::uint64_t a = take(lanes_[0], word_at(last.data()));
    const std::uint64_t b = take(lanes_[1], word_at(last.data() + 8));
    // Without the turn by 23 bits, two equal lanes would cancel out in the xor.
    return {spread(a ^ std::rotl(b, 23) ^ bytes_ * odd_c), bytes_};
}

ContentKey content_key_of(std::span<const std::uint8_t> bytes) {
    ContentHasher hasher;
    hasher.add(bytes);
    return hasher.key();
}

} // namespace pip
