#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

// A round record in the one form this program writes it:
//   7,"Pat Doe","Course 1","White",1,0,"2","4", ... ,0,0,"","","5/4/97","windy"
// whole numbers bare, texts in double quotes with nothing around them, putts and strokes of at
// most three digits, the line ended by CR LF. Each step first makes sure the longest form it
// takes is still ahead, then checks one character after the other and stops at the first that
// differs. Every value of a hole in this form is a whole number; each hole is handed on as it is
// read, so that a reader that only counts the plays counts them on the spot.
class WrittenRound {
  public:
    // The texts the statistics take, views into the content.
    struct RoundTexts {
        std::string_view course;
        std::string_view tees;
        std::string_view date;
    };

    explicit WrittenRound(std::string_view content)
        : start_(content.data()), at_(start_), end_(start_ + content.size()) {}

    // The length of the record, its line end included, with each hole handed to
    // take(hole index, fairway, sand, putts, strokes) as it is read, the index 0 for hole 1 (a
    // hole not played, "" for putts and strokes, counts 0 and 0). 0 when the record is in any
    // other form: `texts` and the holes taken are then part-way.
    template <class TakeHole>
    std::size_t read(RoundTexts& texts, TakeHole&& take) {
        std::string_view player;
        std::string_view comments;
        if (!take_whole_number() || !take_text(player) || !take_comma() || !take_text(texts.course) ||
            !take_comma() || !take_text(texts.tees) || !take_comma()) {
            return 0;
        }
        for (std::size_t hole = 0; hole < kHoles; ++hole) {
            if (!take_hole(hole, take)) {
                return 0;
            }
        }
        if (!take_text(texts.date) || !take_comma() || !take_text(comments) || !take_line_end()) {
            return 0;
        }
        return static_cast<std::size_t>(at_ - start_);
    }

  private:
    // Sixteen characters, the width of the processor's vector registers, looked at together.
    using Block = unsigned char __attribute__((vector_size(16)));

    bool room_for(std::ptrdiff_t count) const { return end_ - at_ >= count; }

    // A bare whole number of up to nine digits and its comma.
    bool take_whole_number() {
        if (!room_for(10)) {
            return false;
        }
        const char* p = at_;
        while (is_digit(*p) && p - at_ < 9) {
            ++p;
        }
        if (p == at_ || *p != ',') {
            return false;
        }
        at_ = p + 1;
        return true;
    }

    // A text in double quotes.
    bool take_text(std::string_view& text) {
        if (!room_for(2) || *at_ != '"') {
            return false;
        }
        const char* const open = at_ + 1;
        const auto* close =
            static_cast<const char*>(std::memchr(open, '"', static_cast<std::size_t>(end_ - open)));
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

    // The commonest hole of all, one digit each: fairway, sand, putts in quotes, strokes in
    // quotes, taken at a glance. Its twelve characters are looked at as one block of sixteen,
    // the processor's vector width, against the shape of such a hole: xor with the shape leaves 0
    // where a comma or a quote is right and a digit's value where a digit stands, so every byte
    // must be at most 0 at a comma or a quote and 9 at a digit; the four bytes after the hole
    // may be anything.
    static constexpr std::size_t kOneDigitHole = 12;
    static constexpr Block kHoleShape = {'0', ',', '0', ',', '"', '0', '"', ',',
                                         '"', '0', '"', ',', 0,   0,   0,   0};
    static constexpr Block kHoleLimits = {9, 0, 9, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0xff, 0xff, 0xff, 0xff};

    static bool is_one_digit_hole(const char* text) {
        Block block;
        std::memcpy(&block, text, sizeof block);
        const auto beyond = (block ^ kHoleShape) > kHoleLimits;
        std::uint64_t halves[2];
        std::memcpy(halves, &beyond, sizeof halves);
        return (halves[0] | halves[1]) == 0;
    }

    // Fairway and sand, one digit each, then putts and strokes: counts of up to three digits in
    // double quotes ("" on a hole not played, which counts 0), each with its comma.
    template <class TakeHole>
    bool take_hole(std::size_t hole, TakeHole& take) {
        constexpr std::ptrdiff_t kLongestHole = 4 + 2 * 6;
        if (!room_for(kLongestHole)) {
            return false;
        }
        const char* p = at_;
        if (is_one_digit_hole(p)) {
            take(hole, p[0] - '0', p[2] - '0', p[5] - '0', p[9] - '0');
            at_ = p + kOneDigitHole;
            return true;
        }
        if (!is_digit(p[0]) || p[1] != ',' || !is_digit(p[2]) || p[3] != ',') {
            return false;
        }
        const int fairway = p[0] - '0';
        const int sand = p[2] - '0';
        p += 4;
        int putts = 0;
        int strokes = 0;
        if (!take_count_text(p, putts) || !take_count_text(p, strokes)) {
            return false;
        }
        take(hole, fairway, sand, putts, strokes);
        at_ = p;
        return true;
    }

    static bool take_count_text(const char*& at, int& value) {
        const char* p = at;
        if (*p != '"') {
            return false;
        }
        const char* const digits = ++p;
        int count = 0;
        while (is_digit(*p) && p - digits < 3) {
            count = count * 10 + (*p - '0');
            ++p;
        }
        if (*p != '"' || p[1] != ',') {
            return false;
        }
        value = count;
        at = p + 2;
        return true;
    }

    const char* const start_;
    const char* at_;
    const char* const end_;
};

}  // namespace hw
