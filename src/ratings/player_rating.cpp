#include "ratings/player_rating.hpp"

#include <charconv>
#include <cmath>

#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "ratings/api_index.hpp"
#include "ratings/character_text.hpp"

namespace hw {

namespace {

// 1 plus the number of values strictly better than `picked` at 15 significant digits.
template <class Better>
int rank_in(double picked, const std::vector<CareerAverages>& everyone, double CareerAverages::*category,
            Better better) {
    const double mine = at_15_digits(picked);
    int rank = 1;
    for (const CareerAverages& other : everyone) {
        if (better(at_15_digits(other.*category), mine)) {
            ++rank;
        }
    }
    return rank;
}

constexpr auto kHigher = [](double a, double b) { return a > b; };
constexpr auto kLower = [](double a, double b) { return a < b; };

std::string text_of(int value) {
    return number_text(value);
}

}  // namespace

double at_15_digits(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // The value's text with 15 significant digits, read back. to_chars prints the digits printf's
    // "%.14e" prints and from_chars reads them as strtod does, without the locale and the format
    // parsing: every player's five values pass here.
    char buffer[64];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    double rounded = 0;
    std::from_chars(buffer, printed.ptr, rounded);
    return rounded;
}

Ranks rank_player(const CareerAverages& picked, const std::vector<CareerAverages>& everyone) {
    Ranks ranks;
    ranks.driving_accuracy = rank_in(picked.fhtot, everyone, &CareerAverages::fhtot, kHigher);
    ranks.greens = rank_in(picked.ghtot, everyone, &CareerAverages::ghtot, kHigher);
    ranks.sand = rank_in(picked.stot, everyone, &CareerAverages::stot, kHigher);
    ranks.putting = rank_in(picked.ptot, everyone, &CareerAverages::ptot, kLower);
    ranks.scoring = rank_in(picked.sctot, everyone, &CareerAverages::sctot, kLower);
    return ranks;
}

std::vector<CareerAverages> category_values_of(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                               const TeeSetIndex& tee_sets, std::size_t threads) {
    std::vector<CareerAverages> values;
    values.reserve(players.size());
    for (const RoundFileTotals& file : round_file_totals(dir, players, tee_sets, threads)) {
        values.push_back(category_values(file.totals));
    }
    return values;
}

PickedCareer picked_career(const DataDir& dir, std::string_view list_text, const TeeSetIndex& tee_sets) {
    PickedCareer picked;
    if (character_count(list_text) <= 2) {
        picked.message = std::string(kSelectPlayerFromList);
        return picked;
    }
    picked.noname = false;
    const PlayerCareer career = player_career(dir, list_text, tee_sets);
    if (career.totals.rounds > 0) {
        picked.career = career_averages(career.totals);
        picked.texts = average_texts(picked.career);
    } else {
        picked.message = no_rounds_message(list_text);
    }
    return picked;
}

Standing standing_of(const DataDir& dir, const CareerAverages& picked, const TeeSetIndex& tee_sets) {
    const std::vector<PlayerRecord> players = read_players(dir).records;
    Standing standing;
    standing.player_count = static_cast<int>(players.size());
    standing.players = text_of(standing.player_count);
    standing.ranks = rank_player(picked, category_values_of(dir, players, tee_sets));
    standing.total_rating = text_of(standing.ranks.total());
    standing.rank_texts = {text_of(standing.ranks.driving_accuracy), text_of(standing.ranks.greens),
                           text_of(standing.ranks.sand), text_of(standing.ranks.putting),
                           text_of(standing.ranks.scoring)};
    return standing;
}

RatingsView rate_player(const DataDir& dir, std::string_view list_text) {
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    RatingsView view;
    view.picked = picked_career(dir, list_text, tee_sets);
    if (!view.picked.noname) {
        view.standing = standing_of(dir, view.picked.career, tee_sets);
    }
    return view;
}

std::vector<ReferenceRow> reference_rows() {
    return {
        {number_text(80.8), number_text(72.7), number_text(70.3), number_text(1.718), number_text(68.98)},
        {"81.0", number_text(76.2), number_text(64.7), number_text(1.734), number_text(68.92)},
        {number_text(79.9), number_text(78.4), number_text(56.7), number_text(1.622), number_text(70.01)},
    };
}

}  // namespace hw
