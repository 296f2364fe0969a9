#include "ratings/player_rating.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>

#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"
#include "ratings/api_index.hpp"
#include "ratings/character_text.hpp"

namespace hw {

namespace {

// Whether `value` is strictly better than `picked` once both are taken at 15 significant digits.
// Taking values at 15 digits never reverses their order, and makes two values equal only when
// they differ by less than a unit of the 15th digit of the larger, at most 1e-14 of it: values
// further apart than 1e-13 of the larger compare as they are, without being printed and read.
template <class Better>
bool better_at_15_digits(double value, double picked, Better better) {
    const double larger = std::max(std::fabs(value), std::fabs(picked));
    if (std::fabs(value - picked) > larger * 1e-13) {
        return better(value, picked);
    }
    return better(at_15_digits(value), at_15_digits(picked));
}

// 1 plus the number of values strictly better than `picked` at 15 significant digits.
template <class Better>
int rank_in(double picked, const std::vector<CareerAverages>& everyone, double CareerAverages::*category,
            Better better) {
    int rank = 1;
    for (const CareerAverages& other : everyone) {
        if (better_at_15_digits(other.*category, picked, better)) {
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

namespace {

std::vector<CareerAverages> category_values_of(const std::vector<RoundFileTotals>& files) {
    std::vector<CareerAverages> values;
    values.reserve(files.size());
    for (const RoundFileTotals& file : files) {
        values.push_back(category_values(file.totals));
    }
    return values;
}

PickedCareer nobody_picked() {
    PickedCareer picked;
    picked.message = std::string(kSelectPlayerFromList);
    return picked;
}

PickedCareer picked_career_of(std::string_view list_text, const CareerTotals& totals,
                              const TextWording& wording = as_written) {
    PickedCareer picked;
    picked.noname = false;
    if (totals.rounds > 0) {
        picked.career = career_averages(totals);
        picked.texts = average_texts(picked.career);
    } else {
        picked.message = no_rounds_message(list_text, wording);
    }
    return picked;
}

Standing standing_among(std::size_t player_count, const CareerAverages& picked,
                        const std::vector<CareerAverages>& everyone) {
    Standing standing;
    standing.player_count = static_cast<int>(player_count);
    standing.players = text_of(standing.player_count);
    standing.ranks = rank_player(picked, everyone);
    standing.total_rating = text_of(standing.ranks.total());
    standing.rank_texts = {text_of(standing.ranks.driving_accuracy), text_of(standing.ranks.greens),
                           text_of(standing.ranks.sand), text_of(standing.ranks.putting),
                           text_of(standing.ranks.scoring)};
    return standing;
}

}  // namespace

std::vector<CareerAverages> category_values_of(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                               const TeeSetIndex& tee_sets, std::size_t threads) {
    return category_values_of(round_file_totals(dir, players, tee_sets, threads));
}

PickedCareer picked_career(const DataDir& dir, std::string_view list_text, const TeeSetIndex& tee_sets,
                           const TextWording& wording) {
    if (character_count(list_text) <= 2) {
        return nobody_picked();
    }
    return picked_career_of(list_text, player_career(dir, list_text, tee_sets).totals, wording);
}

Standing standing_of(const DataDir& dir, const CareerAverages& picked, const TeeSetIndex& tee_sets) {
    const std::vector<PlayerRecord> players = read_players(dir).records;
    return standing_among(players.size(), picked, category_values_of(dir, players, tee_sets));
}

RatingsView rate_player(const DataDir& dir, std::string_view list_text) {
    RatingsView view;
    if (character_count(list_text) <= 2) {
        view.picked = nobody_picked();
        return view;
    }
    // The same as picked_career and then standing_of, with each file read once: courses.txt on a
    // thread of its own while players.txt is read, and the picked player's totals taken from
    // everyone's, those of the last record of his name.
    auto tee_sets_loaded =
        std::async(std::launch::async | std::launch::deferred, [&dir] { return TeeSetIndex::load(dir); });
    const std::vector<PlayerRecord> players = read_players(dir).records;
    const TeeSetIndex tee_sets = tee_sets_loaded.get();
    const std::vector<RoundFileTotals> files = round_file_totals(dir, players, tee_sets);
    CareerTotals picked_totals;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].display_name() == list_text) {
            picked_totals = files[i].totals;
        }
    }
    view.picked = picked_career_of(list_text, picked_totals);
    view.standing = standing_among(players.size(), view.picked.career, category_values_of(files));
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
