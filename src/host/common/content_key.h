// What names a picture's content for the outlines kept of it: a 64-bit hash of every byte and
// the count of them. The hash is our own, quick to take over a 64 MiB file and spreading every
// byte over all 64 bits; it is no cryptographic hash, so whatever is kept under a key is still
// checked like any outside input when it is read back.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pip {

struct ContentKey {
    std::uint64_t hash = 0;
    std::uint64_t bytes = 0;
    friend bool operator==(const ContentKey&, const ContentKey&) = default;
};

// Takes the bytes in pieces of any size: the same bytes give the same key however they are cut.
class ContentHasher {
  public:
    void add(std::span<const std::uint8_t> bytes);
    ContentKey key() const;

  private:
    void add_block(const std::uint8_t* block);

    std::array<std::uint64_t, 2> lanes_{0x243F6A8885A308D3u, 0x13198A2E03707344u};
    std::array<std::uint8_t, 16> pending_{};
    std::size_t pending_count_ = 0;
    std::uint64_t bytes_ = 0;
};

ContentKey content_key_of(std::span<const std::uint8_t> bytes);

} // namespace pip
