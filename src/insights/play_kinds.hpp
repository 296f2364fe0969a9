#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/written_round.hpp"
#include "insights/hole_tally.hpp"
#include "insights/player_history.hpp"

// The plays of a player's history counted by their kinds as the records are read: the one reading
// the analyses of a whole history share.
namespace hw {

// A play of a hole counted by its kind: the fairway and sand marks, whole putts below 8 and whole
// strokes below 16. Every play of every round passes here, and a play is far quicker counted than
// classified: each kind is classified once, when the counting is done.
inline constexpr int kPuttKinds = 8;
inline constexpr int kStrokeKinds = 16;
inline constexpr std::size_t kPlayKinds = 2 * 2 * kPuttKinds * kStrokeKinds;

// The kind of a play whose values are within those bounds.
inline std::size_t kind_of(int fairway, int sand, int putts, int strokes) {
    return static_cast<std::size_t>(((strokes * kPuttKinds + putts) * 2 + fairway) * 2 + sand);
}

// Whether a play's values are within those bounds: 0 or 1 marks, putts below 8, strokes below 16,
// none below 0. Told without a branch, as the digits are random to the processor.
inline bool has_kind(int fairway, int sand, int putts, int strokes) {
    static_assert(kPuttKinds == 1 << 3 && kStrokeKinds == 1 << 4);
    return ((fairway | sand) >> 1 | putts >> 3 | strokes >> 4) == 0;
}

// The kind of a play, or nothing for one outside those bounds (a hand-edited file).
inline std::optional<std::size_t> play_kind(const HoleNumbers& entry) {
    if (!(entry.putts >= 0 && entry.putts < kPuttKinds && entry.strokes >= 0 &&
          entry.strokes < kStrokeKinds)) {
        return std::nullopt;
    }
    const int putts = static_cast<int>(entry.putts);
    const int strokes = static_cast<int>(entry.strokes);
    if (putts != entry.putts || strokes != entry.strokes ||
        !has_kind(entry.fairway, entry.sand, putts, strokes)) {
        return std::nullopt;
    }
    return kind_of(entry.fairway, entry.sand, putts, strokes);
}

inline int strokes_of_kind(std::size_t kind) {
    return static_cast<int>(kind / (2 * 2 * kPuttKinds));
}

constexpr HoleNumbers play_of_kind(std::size_t kind) {
    const int k = static_cast<int>(kind);
    return {k / 2 % 2, k % 2, static_cast<double>(k / 4 % kPuttKinds),
            static_cast<double>(k / 4 / kPuttKinds)};
}

// The plays counted by par and kind: pars 3, 4 and 5 each have a place for every kind, from kind 0
// on. A hole of any other par (6, a hand-edited 4.5) is counted the plain way.
inline constexpr int kLowestCountedPar = 3;
inline constexpr std::size_t kCountedPars = 3;
inline constexpr std::size_t kCountedPlaces = kCountedPars * kPlayKinds;

// What a play of each kind at each counted par adds to a tally, as sixteen 16-bit counts in four
// words: classified when the program is built.
namespace play_words {

enum Lane : std::size_t {
    kPlays,
    kStrokes,
    kPutts,
    kPar,
    kFairwayHoles,
    kFairwaysHit,
    kGreens,
    kUpAndDowns,
    kSandHoles,
    kSandSaves,
    kThreePutts,
    kFirstClass
};
inline constexpr std::size_t kWords = 4;
inline constexpr std::size_t kLaneBits = 16;
inline constexpr std::size_t kLanesPerWord = 64 / kLaneBits;
static_assert(kFirstClass + kScoreClasses == kWords * kLanesPerWord);
using Words = std::array<std::uint64_t, kWords>;

constexpr void set_lane(Words& words, std::size_t lane, int count) {
    words[lane / kLanesPerWord] |= static_cast<std::uint64_t>(count) << (lane % kLanesPerWord * kLaneBits);
}

constexpr int lane(const Words& words, std::size_t lane) {
    return static_cast<int>(words[lane / kLanesPerWord] >> (lane % kLanesPerWord * kLaneBits) & 0xffff);
}

constexpr std::array<Words, kCountedPlaces> classify_every_place() {
    std::array<Words, kCountedPlaces> places{};
    for (std::size_t place = 0; place < kCountedPlaces; ++place) {
        const HoleNumbers play = play_of_kind(place % kPlayKinds);
        const int par = kLowestCountedPar + static_cast<int>(place / kPlayKinds);
        const HoleOutcome outcome = hole_outcome(
            PlayedHole{0, play.fairway, play.sand, play.putts, play.strokes, static_cast<double>(par)});
        Words& words = places[place];
        set_lane(words, kPlays, 1);
        set_lane(words, kStrokes, static_cast<int>(play.strokes));
        set_lane(words, kPutts, static_cast<int>(play.putts));
        set_lane(words, kPar, par);
        set_lane(words, kFairwayHoles, outcome.fairway_hole);
        set_lane(words, kFairwaysHit, outcome.fairway_hit);
        set_lane(words, kGreens, outcome.green_in_regulation);
        set_lane(words, kUpAndDowns, outcome.up_and_down);
        set_lane(words, kSandHoles, outcome.sand_hole);
        set_lane(words, kSandSaves, outcome.sand_save);
        set_lane(words, kThreePutts, outcome.three_putt);
        set_lane(words, kFirstClass + static_cast<std::size_t>(outcome.score_class), 1);
    }
    return places;
}

// Each place's words begin on a 16-byte boundary, so that two of them can be added from memory
// in one step.
alignas(2 * sizeof(std::uint64_t)) inline constexpr std::array<Words, kCountedPlaces> kOfPlace =
    classify_every_place();

// The counts of the words into a tally.
inline void add_to(HoleTally& tally, const Words& words) {
    tally.holes += lane(words, kPlays);
    tally.strokes += lane(words, kStrokes);
    tally.putts += lane(words, kPutts);
    tally.par += lane(words, kPar);
    tally.fairway_holes += lane(words, kFairwayHoles);
    tally.fairways_hit += lane(words, kFairwaysHit);
    tally.greens += lane(words, kGreens);
    tally.up_and_downs += lane(words, kUpAndDowns);
    tally.sand_holes += lane(words, kSandHoles);
    tally.sand_saves += lane(words, kSandSaves);
    tally.three_putts += lane(words, kThreePutts);
    for (std::size_t c = 0; c < kScoreClasses; ++c) {
        tally.classes[c] += lane(words, kFirstClass + c);
    }
}

}  // namespace play_words

// Where the plays of each hole of a tee set are added up: the words of the kinds at its par, none
// for a hole of another par.
struct HoleLanes {
    std::array<const play_words::Words*, kHoles> of_hole{};
    bool every_hole_counted = true;

    // The words of the kinds of plays at a par, from kind 0 on; none for a par other than 3, 4, 5.
    static const play_words::Words* of_par(double par) {
        const double from_lowest = par - kLowestCountedPar;
        if (from_lowest == 0 || from_lowest == 1 || from_lowest == 2) {
            return &play_words::kOfPlace[static_cast<std::size_t>(from_lowest) * kPlayKinds];
        }
        return nullptr;
    }

    static HoleLanes of(const TeeSetRecord& tee_set) {
        HoleLanes lanes;
        for (std::size_t at = 0; at < kHoles; ++at) {
            lanes.of_hole[at] = of_par(tee_set.par_of(static_cast<int>(at) + 1));
            lanes.every_hole_counted = lanes.every_hole_counted && lanes.of_hole[at] != nullptr;
        }
        return lanes;
    }
};

// Plays at pars 3, 4 and 5 pooled as they come: a play adds the four words of its place, with no
// classifying and no branch, and the counts are pooled into a tally before any can pass 65,535. No
// lane ever carries into the next, so adding whole words adds every lane: two words at a time
// where the processor can.
class KindLanes {
  public:
    // A play of the kind at a hole of those lanes.
    void add(const play_words::Words* hole_lanes, std::size_t kind) {
        const play_words::Words& play = hole_lanes[kind];
#if defined(__SSE2__)
        const auto* pairs = reinterpret_cast<const __m128i*>(play.data());
        low_ = _mm_add_epi64(low_, _mm_load_si128(pairs));
        high_ = _mm_add_epi64(high_, _mm_load_si128(pairs + 1));
#else
        for (std::size_t w = 0; w < play_words::kWords; ++w) {
            words_[w] += play[w];
        }
#endif
    }

    // The strokes of the plays added so far: a round's strokes are the difference it makes.
    int strokes() const {
        return lane_of_first_word(play_words::kStrokes);
    }

    // Whether a round of 18 holes of up to 15 strokes each may be added before pooling.
    bool has_room_for_a_round() const {
        return lane_of_first_word(play_words::kPlays) <= kMostPlays - kHoles;
    }

    void pool_into(HoleTally& tally) {
        play_words::Words words{};
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words.data()), low_);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words.data() + 2), high_);
        low_ = _mm_setzero_si128();
        high_ = _mm_setzero_si128();
#else
        words = words_;
        words_ = {};
#endif
        play_words::add_to(tally, words);
    }

  private:
    // A play adds at most 15 to a lane, its strokes.
    static constexpr int kMostPlays = 0xffff / (kStrokeKinds - 1);

    int lane_of_first_word(play_words::Lane lane) const {
        static_assert(play_words::kPlays < play_words::kLanesPerWord &&
                      play_words::kStrokes < play_words::kLanesPerWord);
#if defined(__SSE2__)
        std::uint64_t first = 0;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&first), low_);
#else
        const std::uint64_t first = words_[0];
#endif
        return static_cast<int>(first >> (lane * play_words::kLaneBits) & 0xffff);
    }

#if defined(__SSE2__)
    __m128i low_ = _mm_setzero_si128();   // words 0 and 1
    __m128i high_ = _mm_setzero_si128();  // words 2 and 3
#else
    play_words::Words words_{};
#endif
};

// A round's plays by kind, taken hole by hole as its record is read. A round with a play of no
// kind is read again the plain way.
class RoundPlays {
  public:
    // The values of a record's holes are never below 0: the bits of all of them together tell
    // whether every play has a kind.
    void operator()(std::size_t hole, int fairway, int sand, int putts, int strokes) {
        marks_ |= fairway | sand;
        putts_ |= putts;
        strokes_ |= strokes;
        kinds_[hole] = static_cast<std::uint16_t>(kind_of(fairway, sand, putts, strokes));
    }

    // A hole written one digit each, taken from its characters: most holes of every record pass
    // here. Where the processor keeps the first character of a word in its lowest byte, the low
    // four bits of each digit character are its value, and the kind is told a word at a time.
    void one_digit_hole(std::size_t hole, const char* text) {
        if constexpr (std::endian::native == std::endian::little) {
            // fairway, sand and putts at bytes 0, 2 and 5, strokes at byte 1 of the last four
            const auto head = characters_as_word<std::uint64_t>(text);
            const auto tail = characters_as_word<std::uint32_t>(text + 8);
            const std::uint64_t values = head & 0x0000'0f00'000f'000fULL;
            // 2 fairway + sand + 4 putts gathered in the top byte, the products below it apart
            constexpr std::uint64_t kGather = (1ULL << 57) | (1ULL << 40) | (1ULL << 18);
            const auto strokes = static_cast<std::uint32_t>(tail >> 8 & 0xf);
            one_digit_values_ |= values;
            kinds_[hole] =
                static_cast<std::uint16_t>((values * kGather >> 56) + strokes * 2 * 2 * kPuttKinds);
        } else {
            (*this)(hole, text[0] - '0', text[2] - '0', text[5] - '0', text[9] - '0');
        }
    }

    bool of_kinds() const {
        // no mark above 1 or putts above 7 in the holes written one digit each
        return (one_digit_values_ & 0x0000'0800'000e'000eULL) == 0 &&
               has_kind(marks_, marks_, putts_, strokes_);
    }
    std::size_t kind(std::size_t hole) const { return kinds_[hole]; }
    HoleNumbers hole(int h) const { return play_of_kind(kinds_[static_cast<std::size_t>(h - 1)]); }

  private:
    std::array<std::uint16_t, kHoles> kinds_;  // each written before the round is counted
    int marks_ = 0;
    int putts_ = 0;
    int strokes_ = 0;
    std::uint64_t one_digit_values_ = 0;  // the bits of all their values at their places
};

// Every round of a history in file order, the archive first. A record in the form this program
// writes whose plays all have a kind is handed on as it is read:
//   by_kinds(head texts, new head, date, plays, record)
// where the head's course and tees are told only when the head differs from the record's before
// (`new head`): the rounds of a file mostly share it, the same player's number and name, course
// and tees, and it is then passed over with one comparison. Any other record is read the plain way:
//   plainly(numbers, record).
template <class ByKinds, class Plainly>
void for_each_round_by_kinds(const HistoryFiles& files, ByKinds&& by_kinds, Plainly&& plainly) {
    RoundNumbers numbers;
    std::string_view head;
    WrittenRound::RoundTexts head_texts;
    bool head_told = false;  // the head handed on since it was read
    for (const FileContent* content : {&files.archive, &files.round_file}) {
        RecordReader reader(content->text());
        while (!reader.at_end()) {
            const std::string_view rest = reader.rest();
            WrittenRound record(rest);
            std::size_t length = 0;
            if (!head.empty() && rest.size() >= head.size() && same_text(rest.data(), head)) {
                record.skip_head(head.size());
                length = head.size();
            } else {
                length = record.read_head(head_texts);
                head = rest.substr(0, length);
                head_told = false;
            }
            WrittenRound::RoundTexts texts;
            RoundPlays plays;
            length = length != 0 ? record.read_after_head(texts, plays) : 0;
            if (length != 0 && plays.of_kinds()) {
                reader.skip(length);
                const bool new_head = !head_told;
                head_told = true;
                by_kinds(static_cast<const WrittenRound::RoundTexts&>(head_texts), new_head, texts.date,
                         static_cast<const RoundPlays&>(plays), rest.substr(0, length));
                continue;
            }
            next_round_numbers(reader, numbers);
            plainly(static_cast<const RoundNumbers&>(numbers),
                    rest.substr(0, rest.size() - reader.rest().size()));
        }
    }
}

}  // namespace hw
