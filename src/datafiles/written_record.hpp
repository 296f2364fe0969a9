#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/value_text.hpp"

namespace hw {

namespace written_form {

constexpr std::size_t kBlock = 16;  // characters looked at together, the processor's vector width

}  // namespace written_form

// A record in the one form this program writes its records: whole numbers and plain numbers bare,
// texts in double quotes with nothing around them, fields joined by commas, the line ended by
// CR LF. A reader of one kind of record takes its fields in order from here and stops at the first
// character that differs; the field reader (RecordReader) reads every other form. Each step makes
// sure the characters it looks at are there.
class WrittenRecord {
  public:
    explicit WrittenRecord(std::string_view content)
        : start_(content.data()), at_(start_), end_(start_ + content.size()) {}

  protected:
    static constexpr std::size_t kBlock = written_form::kBlock;

    bool room_for(std::ptrdiff_t count) const { return end_ - at_ >= count; }

    // The characters taken so far.
    std::size_t length() const { return static_cast<std::size_t>(at_ - start_); }

    // A bare whole number of up to nine digits and its comma.
    bool take_whole_number(int& value) {
        if (!room_for(10)) {
            return false;
        }
        const char* p = at_;
        int number = 0;
        while (is_digit(*p) && p - at_ < 9) {
            number = number * 10 + (*p - '0');
            ++p;
        }
        if (p == at_ || *p != ',') {
            return false;
        }
        value = number;
        at_ = p + 1;
        return true;
    }

    // A bare plain number, digits with at most one period between digits, as numeric_value reads
    // it; the separator after it is left to the caller.
    bool take_plain_number(double& value) {
        constexpr std::ptrdiff_t kMostWholeDigits = 15;  // exact in a double
        const char* p = at_;
        std::int64_t whole = 0;
        while (p != end_ && is_digit(*p) && p - at_ < kMostWholeDigits) {
            whole = whole * 10 + (*p - '0');
            ++p;
        }
        if (p == at_) {
            return false;
        }
        if (p != end_ && *p == '.') {
            const char* const fraction = ++p;
            while (p != end_ && is_digit(*p)) {
                ++p;
            }
            if (p == fraction) {
                return false;
            }
            value = numeric_value_of_text(std::string_view(at_, static_cast<std::size_t>(p - at_)));
        } else {
            value = static_cast<double>(whole);
        }
        at_ = p;
        return true;
    }

    // The first double quote from `from` on, or nothing. Most texts are short: sixteen characters
    // are looked at together where the processor can.
    const char* find_quote(const char* from) const {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        for (; end_ - from >= static_cast<std::ptrdiff_t>(kBlock); from += kBlock) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const int quotes = _mm_movemask_epi8(_mm_cmpeq_epi8(block, quote));
            if (quotes != 0) {
                return from + __builtin_ctz(static_cast<unsigned>(quotes));
            }
        }
#endif
        return static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(end_ - from)));
    }

    // A text in double quotes.
    bool take_text(std::string_view& text) {
        if (!room_for(2) || *at_ != '"') {
            return false;
        }
        const char* const open = at_ + 1;
        const char* const close = find_quote(open);
        if (close == nullptr) {
            return false;
        }
        text = std::string_view(open, static_cast<std::size_t>(close - open));
        at_ = close + 1;
        return true;
    }

    bool take_comma() {
        if (!room_for(1) || *at_ != ',') {
            return false;
        }
        ++at_;
        return true;
    }

    // CR LF, or the end of the content.
    bool take_line_end() {
        if (room_for(2) && at_[0] == '\r' && at_[1] == '\n') {
            at_ += 2;
            return true;
        }
        return at_ == end_;
    }

    const char* const start_;
    const char* at_;
    const char* const end_;
};

}  // namespace hw
