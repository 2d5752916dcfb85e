#include "host/common/printable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace pip {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0. Overlong forms,
// surrogates and the C1 controls (which some terminals obey) do not count as well-formed.
std::size_t utf8_length(std::string_view text) {
    // Unchecked reads: text must not be empty, and the size test below guards the later bytes.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    // Bounds for the second byte alone, narrowed by lead: E0 and F0 raise low against overlong
    // forms, ED and F4 lower high against surrogates and values above U+10FFFF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2) {
            low = 0xA0;
        }
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The characters that turn the direction of the text around it, or break its line, where a
// terminal shows them: a file name with U+202E in it can show its end backwards.
bool line_or_direction_control(std::uint32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::uint32_t code_point(std::string_view sequence) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(sequence[i]) & 0xFFu;
    };
    switch (sequence.size()) {
    case 2:
        return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    case 3:
        return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    default:
        return (byte(0) & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 |
               (byte(3) & 0x3Fu);
    }
}

} // namespace

std::string printable(std::string_view text, std::size_t most_characters, Keep keep) {
    // One character a well-formed UTF-8 sequence, or one byte.
    const auto length_at = [&](std::size_t i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        return byte >= 0x80 ? std::max<std::size_t>(utf8_length(text.substr(i)), 1) : 1;
    };
    std::string out;
    std::size_t i = 0;
    if (keep == Keep::end) {
        std::size_t characters = 0;
        for (std::size_t at = 0; at < text.size(); at += length_at(at)) {
            ++characters;
        }
        if (characters > most_characters) {
            for (std::size_t dropped = characters - most_characters; dropped > 0; --dropped) {
                i += length_at(i);
            }
            out = "...";
        }
    }
    for (std::size_t characters = 0; i < text.size() && characters < most_characters;
         ++characters) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = length_at(i);
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else if (length > 1) {
            const std::string_view sequence = text.substr(i, length);
            const std::uint32_t code = code_point(sequence);
            if (line_or_direction_control(code)) {
                char escaped[12];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
                out += escaped;
            } else {
                out.append(sequence);
            }
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
        i += length;
    }
    if (i < text.size()) {
        out += "...";
    }
    return out;
}

} // namespace pip
