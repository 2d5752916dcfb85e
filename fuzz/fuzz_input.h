// Reading a fuzzer's bytes as the arguments of a call: small numbers first, the rest as a string.
// Past the end every number is 0 and the rest is empty, so any input is a valid call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pip {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::int16_t int16() {
        const int low = byte();
        return static_cast<std::int16_t>(low | byte() << 8);
    }
    std::span<const std::uint8_t> bytes(std::size_t count) {
        const std::size_t n = count < bytes_.size() - at_ ? count : bytes_.size() - at_;
        const auto taken = bytes_.subspan(at_, n);
        at_ += n;
        return taken;
    }
    std::string_view rest() {
        const auto taken = bytes(bytes_.size() - at_);
        return {reinterpret_cast<const char*>(taken.data()), taken.size()};
    }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace pip
