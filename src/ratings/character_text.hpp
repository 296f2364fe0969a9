#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hw {

// Texts are kept as UTF-8; these count and cut them by the characters a golfer sees, never in the
// middle of one.

std::size_t character_count(std::string_view text);
std::string first_characters(std::string_view text, std::size_t count);

// The text in the single-byte Western character set (Windows-1252) that the world rankings
// service reads: one byte per character, a character that set cannot hold (or a broken UTF-8
// sequence) as "?".
std::string single_byte_text(std::string_view text);

}  // namespace hw
