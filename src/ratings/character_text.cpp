#include "ratings/character_text.hpp"

#include <array>
#include <optional>
#include <utility>

namespace hw {

namespace {

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
std::size_t sequence_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

// The character starting at `pos` and the number of bytes it takes; nothing for a broken
// sequence (which then takes one byte).
std::pair<std::optional<char32_t>, std::size_t> decode(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = sequence_length(lead);
    if (length == 1 || pos + length > text.size()) {
        return {std::nullopt, 1};
    }
    char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!is_continuation(byte)) {
            return {std::nullopt, 1};
        }
        code = (code << 6) | (byte & 0x3F);
    }
    return {code, length};
}

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five bytes the set leaves unused.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char single_byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == code) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

std::size_t character_count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += decode(text, pos).second) {
        ++count;
    }
    return count;
}

std::string first_characters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        pos += decode(text, pos).second;
    }
    return std::string(text.substr(0, pos));
}

std::string single_byte_text(std::string_view text) {
    std::string bytes;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto [code, length] = decode(text, pos);
        bytes += code ? single_byte(*code) : '?';
        pos += length;
    }
    return bytes;
}

}  // namespace hw
