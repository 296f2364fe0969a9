#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ratings/career_totals.hpp"

namespace hw {

// A value rounded to 15 significant digits, the precision at which ratings are compared: values
// that differ only beyond it are equal.
double at_15_digits(double value);

// The picked player's place in each category among all players on file: 1 plus the number of
// players strictly better (higher Driving Accuracy, Greens and Sand %, lower Putting and
// SCORING). The picked player is among `everyone` and, being equal to himself, does not count.
struct Ranks {
    int driving_accuracy = 1;
    int greens = 1;
    int sand = 1;
    int putting = 1;
    int scoring = 1;

    // TOTAL RATING: 5 at best, five times the number of players at worst.
    int total() const { return driving_accuracy + greens + sand + putting + scoring; }
    bool operator==(const Ranks&) const = default;
};
Ranks rank_player(const CareerAverages& picked, const std::vector<CareerAverages>& everyone);

// The category values of every record of players.txt, in file order, each from his own round file
// (the files read on `threads` threads at once).
std::vector<CareerAverages> category_values_of(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                               const TeeSetIndex& tee_sets,
                                               std::size_t threads = reading_threads());

// `getrounds`: the career averages of the player named in the list. Nobody is picked when the
// list's text has at most 2 characters; a player without a round has averages of 0, which are
// still ranked, and no texts.
struct PickedCareer {
    bool noname = true;
    std::string message;  // a message box to show, or empty
    CareerAverages career;
    AverageTexts texts;
};
PickedCareer picked_career(const DataDir& dir, std::string_view list_text, const TeeSetIndex& tee_sets,
                           const TextWording& wording = as_written);

// `getrank`: the picked player's standing among every record of players.txt.
struct Standing {
    int player_count = 0;
    std::string players;  // PLAYERS box
    Ranks ranks;
    std::string total_rating;  // TOTAL RATING box
    AverageTexts rank_texts;   // the row "Rank vs. Opponents"
};
Standing standing_of(const DataDir& dir, const CareerAverages& picked, const TeeSetIndex& tee_sets);

// Everything the "Player Ratings" window shows after a player is picked.
struct RatingsView {
    PickedCareer picked;
    Standing standing;  // empty when nobody was picked
};
RatingsView rate_player(const DataDir& dir, std::string_view list_text);

// The three reference rows of averages the window shows for comparison. The Driving Accuracy of
// the second row has always been shown with its trailing zero.
struct ReferenceRow {
    std::string driving_accuracy;
    std::string greens;
    std::string sand;
    std::string putting;
    std::string scoring;
};
std::vector<ReferenceRow> reference_rows();

}  // namespace hw
