#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/round_record.hpp"
#include "datafiles/written_record.hpp"

namespace hw {

// The written form of round records as seen a block of characters at a time.
namespace written_form {

constexpr std::size_t kNine = 9;

// The shape of a run of holes written alike, for a glance at many characters together: per
// character what it must be, a digit written as '0' with the limit 9 (xor with '0' leaves the
// digit's value, at most 9), any other character with the limit 0 (xor leaves 0 only for
// itself). The characters after the run up to a whole number of blocks may be anything
// (limit 255). `hole` spells one hole, '#' for a digit.
template <std::size_t Characters, std::size_t Count>
struct RunShape {
    static constexpr std::size_t kLength = Characters * Count;
    static constexpr std::size_t kBlocks = (kLength + kBlock - 1) / kBlock;
    alignas(kBlock) unsigned char chars[kBlocks * kBlock]{};
    alignas(kBlock) unsigned char limits[kBlocks * kBlock]{};

    constexpr explicit RunShape(const char (&hole)[Characters + 1]) {
        for (std::size_t i = 0; i < kBlocks * kBlock; ++i) {
            const char c = hole[i % Characters];
            chars[i] = i >= kLength ? 0 : c == '#' ? '0' : static_cast<unsigned char>(c);
            limits[i] = i >= kLength ? 0xff : c == '#' ? 9 : 0;
        }
    }
};

// Whether the characters from `text` on have the shape; room for all its blocks is needed.
template <class Shape>
bool has_shape(const char* text, const Shape& shape) {
#if defined(__SSE2__)
    // What goes beyond a limit is left over after subtracting the limit; nothing is left
    // over anywhere when the shape holds.
    __m128i beyond = _mm_setzero_si128();
    for (std::size_t b = 0; b < Shape::kBlocks; ++b) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + b * kBlock));
        const __m128i chars = _mm_load_si128(reinterpret_cast<const __m128i*>(shape.chars + b * kBlock));
        const __m128i limits = _mm_load_si128(reinterpret_cast<const __m128i*>(shape.limits + b * kBlock));
        beyond = _mm_or_si128(beyond, _mm_subs_epu8(_mm_xor_si128(block, chars), limits));
    }
    return _mm_movemask_epi8(_mm_cmpeq_epi8(beyond, _mm_setzero_si128())) == 0xffff;
#else
    bool holds = true;
    for (std::size_t i = 0; i < Shape::kBlocks * kBlock; ++i) {
        holds &= (static_cast<unsigned char>(text[i]) ^ shape.chars[i]) <= shape.limits[i];
    }
    return holds;
#endif
}

// The commonest holes of all: one digit each, fairway, sand, putts in quotes, strokes in
// quotes (the digits at 0, 2, 5 and 9); and a hole not played, its counts "" and "".
constexpr char kOneDigitHole[] = "#,#,\"#\",\"#\",";
constexpr char kHoleNotPlayed[] = "#,#,\"\",\"\",";
constexpr std::size_t kOneDigitLength = sizeof kOneDigitHole - 1;
constexpr std::size_t kNotPlayedLength = sizeof kHoleNotPlayed - 1;
constexpr RunShape<kOneDigitLength, 1> kOneDigitShape{kOneDigitHole};
constexpr RunShape<kOneDigitLength, kNine> kOneDigitNineShape{kOneDigitHole};
constexpr RunShape<kNotPlayedLength, kNine> kNineNotPlayedShape{kHoleNotPlayed};

}  // namespace written_form

// A round record in the form this program writes it:
//   7,"Pat Doe","Course 1","White",1,0,"2","4", ... ,0,0,"","","5/4/97","windy"
// putts and strokes in quotes of at most three digits. Each step first makes sure the longest form
// it takes is still ahead, then checks the characters, a nine of holes written alike at a glance,
// else one character after the other, stopping at the first that differs. Every value of a hole
// in this form is a whole number; each hole is handed on as it is read, so that a reader that only
// counts the plays counts them on the spot.
class WrittenRound : private WrittenRecord {
  public:
    // The texts the statistics take, views into the content.
    struct RoundTexts {
        std::string_view course;
        std::string_view tees;
        std::string_view date;
    };

    explicit WrittenRound(std::string_view content) : WrittenRecord(content) {}

    // The length of the record, its line end included, with each hole handed to
    // take(hole index, fairway, sand, putts, strokes) as it is read, the index 0 for hole 1 (a
    // hole not played, "" for putts and strokes, counts 0 and 0). 0 when the record is in any
    // other form: `texts` and the holes taken are then part-way.
    template <class TakeHole>
    std::size_t read(RoundTexts& texts, TakeHole&& take) {
        return read_head(texts) != 0 ? read_after_head(texts, take) : 0;
    }

    // The head of the record alone: the player's number and the texts of player, course and tees,
    // with the comma after them. Its length, or 0 when it is in another form. The rounds of a file
    // mostly share their head: a reader that has seen a head once can pass over it the next time
    // with skip_head() and take the record's holes, date and comments with read_after_head().
    std::size_t read_head(RoundTexts& texts) {
        int number = 0;
        std::string_view player;
        if (!take_whole_number(number) || !take_text(player) || !take_comma() || !take_text(texts.course) ||
            !take_comma() || !take_text(texts.tees) || !take_comma()) {
            return 0;
        }
        return length();
    }

    void skip_head(std::size_t head_length) { at_ = start_ + head_length; }

    // The rest of a record whose head is read or passed over: its whole length, or 0 as read().
    // The course and tees of `texts` are left as they are.
    template <class TakeHole>
    std::size_t read_after_head(RoundTexts& texts, TakeHole&& take) {
        for (std::size_t first = 0; first < kHoles; first += kNine) {
            if (!take_nine(first, take)) {
                return 0;
            }
        }
        return take_tail(texts.date) ? length() : 0;
    }

  private:
    static constexpr std::size_t kNine = written_form::kNine;

    // The date and the comments, then the line end. Most often all of it is within one block,
    // told at a glance where the processor can: the date's closing quote, a comma, the comments in
    // quotes and CR LF.
    bool take_tail(std::string_view& date) {
#if defined(__SSE2__)
        if (room_for(kBlock) && *at_ == '"') {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at_));
            auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('"'))));
            const auto next_quote = [&quotes]() {
                quotes &= quotes - 1;
                return quotes == 0 ? kBlock : static_cast<std::size_t>(__builtin_ctz(quotes));
            };
            const std::size_t date_end = next_quote();
            const std::size_t comments_start = next_quote();
            const std::size_t comments_end = next_quote();
            if (comments_end + 2 < kBlock && comments_start == date_end + 2 && at_[date_end + 1] == ',' &&
                at_[comments_end + 1] == '\r' && at_[comments_end + 2] == '\n') {
                date = std::string_view(at_ + 1, date_end - 1);
                at_ += comments_end + 3;
                return true;
            }
        }
#endif
        std::string_view comments;
        return take_text(date) && take_comma() && take_text(comments) && take_line_end();
    }

    // Whether the record goes on in the shape, with room for all its blocks.
    template <class Shape>
    bool goes_on_as(const Shape& shape) const {
        return room_for(static_cast<std::ptrdiff_t>(Shape::kBlocks * kBlock)) &&
               written_form::has_shape(at_, shape);
    }

    // Nine holes from hole index `first` on: taken at a glance when they are all written alike,
    // one digit each or not played, else hole by hole.
    template <class TakeHole>
    bool take_nine(std::size_t first, TakeHole& take) {
        using namespace written_form;
        const char* const p = at_;
        if (goes_on_as(kOneDigitNineShape)) {
            for (std::size_t h = 0; h < kNine; ++h) {
                const char* const hole = p + h * kOneDigitLength;
                // A reader that knows the characters of such a hole may take them as they stand.
                if constexpr (requires { take.one_digit_hole(first + h, hole); }) {
                    take.one_digit_hole(first + h, hole);
                } else {
                    take(first + h, hole[0] - '0', hole[2] - '0', hole[5] - '0', hole[9] - '0');
                }
            }
            at_ = p + kNine * kOneDigitLength;
            return true;
        }
        if (goes_on_as(kNineNotPlayedShape)) {
            for (std::size_t h = 0; h < kNine; ++h) {
                const char* const hole = p + h * kNotPlayedLength;
                take(first + h, hole[0] - '0', hole[2] - '0', 0, 0);
            }
            at_ = p + kNine * kNotPlayedLength;
            return true;
        }
        for (std::size_t h = first; h < first + kNine; ++h) {
            if (!take_hole(h, take)) {
                return false;
            }
        }
        return true;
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
        if (written_form::has_shape(p, written_form::kOneDigitShape)) {
            take(hole, p[0] - '0', p[2] - '0', p[5] - '0', p[9] - '0');
            at_ = p + written_form::kOneDigitLength;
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
};

}  // namespace hw
