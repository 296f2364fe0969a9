/*
 * Computes a player's index from the rounds on file and keeps the latest value in a history file
 * per player. Each round is summed and turned into a differential; the extremes are dropped and
 * the rest averaged, scaled and cut to a short text. pick_api_player runs this for a window and
 * reads the stored value before replacing it, since the change and the frame colour compare the
 * two. Rounds without a differential stay in the list as empty entries but are filtered out before
 * the trimming.
 */
#include "ratings/api_index.hpp"

#include <algorithm>
#include <cmath>

#include "analysis/round_statistics.hpp"
#include "backup/snapshots.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/value_text.hpp"
#include "ratings/character_text.hpp"

namespace hw {

namespace {

// One pass of the trimming: the index of the greatest (or smallest) differential still in,
// scanning from the latest considered round back to the first and taking only a strictly better
// value, so that of equal values the latest round goes first.
std::size_t extreme_still_in(const std::vector<double>& values, const std::vector<bool>& dropped,
                             bool highest) {
    // The size stands for "none found yet". It would also be returned if everything were dropped,
    // and callers index with the result, so at least one value must still be in.
    std::size_t found = values.size();
    // The test comes before the decrement, so the unsigned index never wraps inside the loop: size
    // 3 visits 2, 1, 0.
    for (std::size_t i = values.size(); i-- > 0;) {
        if (dropped[i]) {
            continue;
        }
        // For 5, 7, 7 the greatest is index 2: the equal value at index 1 is not strictly better.
        if (found == values.size() || (highest ? values[i] > values[found] : values[i] < values[found])) {
            found = i;
        }
    }
    return found;
}

// The digits after the period in the number a text starts with ("101." has none).
int decimals_of(std::string_view text) {
    const std::size_t period = text.find('.');
    if (period == std::string_view::npos) {
        return 0;
    }
    int decimals = 0;
    // Stops at the first character that is not a digit, and at 15, about as many decimal digits as
    // a double can hold.
    for (std::size_t i = period + 1; i < text.size() && text[i] >= '0' && text[i] <= '9' && decimals < 15;
         ++i) {
        ++decimals;
    }
    return decimals;
}

}  // namespace

RoundSums round_sums(const RoundRecord& round, const TeeSetRecord& tee_set) {
    const HolesPlayed played = holes_played(round);
    RoundSums sums;
    sums.holes = played.count;
    // Both ends are included, so holes 10 to 18 add up nine holes.
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        sums.yardage += tee_set.yardage_of(h);
        sums.par += tee_set.par_of(h);
        sums.strokes += round.hole(h).strokes_value();
    }
    return sums;
}

// For 18 holes, 6480 yards, par 72 and 90 strokes: a is 360, b is 360 / 36 = 10, c is 36 / 10 =
// 3.6, and 18 / (3.6 / 4.2) gives 21. Any hole count other than 18 takes the nine-hole path. The
// fields are doubles, so no division here truncates.
double differential(const RoundSums& sums) {
    if (sums.holes == 18) {
        const double a = sums.yardage / 18;
        const double b = a / (sums.par / 2);
        const double c = (sums.par / 2) / b;
        return (sums.strokes - sums.par) / (c / 4.2);
    }
    const double a = sums.yardage / 9;
    const double b = a / sums.par;
    const double c = sums.par / b;
    // Par already covers nine holes and is not halved; doubling brings the result to the scale of
    // a full round. Half the round above, 3240 yards, par 36 and 45 strokes, gives 10.5 * 2 = 21.
    return ((sums.strokes - sums.par) / (c / 4.2)) * 2;
}

std::vector<std::optional<double>> round_differentials(const std::vector<RoundRecord>& rounds,
                                                       const TeeSetIndex& tee_sets) {
    std::vector<std::optional<double>> differentials;
    differentials.reserve(rounds.size());
    for (const RoundRecord& round : rounds) {
        const TeeSetRecord* tee_set = tee_set_of(round, tee_sets);
        std::optional<double> d;
        if (tee_set != nullptr) {
            const double value = differential(round_sums(round, *tee_set));
            // A par of 0 leads to a division by zero, which yields infinity or NaN in floating
            // point rather than an error; such a value would spoil the whole mean.
            if (std::isfinite(value)) {
                d = value;
            }
        }
        // Added even when empty, so that entry i always belongs to round i.
        differentials.push_back(d);
    }
    return differentials;
}

// From three rounds up, at least three differentials remain after the drops: 4 rounds lose one, 5
// lose two. The passes and the mean rely on something being left.
DropCounts drop_counts(std::size_t rounds) {
    if (rounds <= 3) {
        return {0, 0};
    }
    if (rounds == 4) {
        return {1, 0};
    }
    if (rounds <= 10) {
        return {1, 1};
    }
    if (rounds <= 15) {
        return {2, 1};
    }
    if (rounds <= 20) {
        return {3, 1};
    }
    return {4, 1};
}

std::vector<bool> dropped_differentials(const std::vector<double>& differentials) {
    const DropCounts drops = drop_counts(differentials.size());
    // Cutting to 25 does not disturb the drop counts, because 21 rounds or more all give the same
    // pair.
    const std::vector<double> considered(
        differentials.begin(),
        differentials.begin() + static_cast<std::ptrdiff_t>(std::min(differentials.size(), kRoundsInIndex)));
    std::vector<bool> dropped(considered.size(), false);
    // The high passes come first, and the low passes skip what they marked, so no differential is
    // dropped twice.
    for (int pass = 0; pass < drops.high; ++pass) {
        dropped[extreme_still_in(considered, dropped, true)] = true;
    }
    for (int pass = 0; pass < drops.low; ++pass) {
        dropped[extreme_still_in(considered, dropped, false)] = true;
    }
    return dropped;
}

std::optional<double> api_value(const std::vector<double>& differentials) {
    if (differentials.empty()) {
        return std::nullopt;
    }
    const std::vector<bool> dropped = dropped_differentials(differentials);
    double sum = 0;
    int count = 0;
    // Runs over the flags, of which there are at most 25, so later differentials never enter the
    // sum.
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        if (!dropped[i]) {
            sum += differentials[i];
            ++count;
        }
    }
    return kApiFactor * (sum / count);
}

// 17.38 becomes "17.3", 9.87 becomes "9.8" and 101.37 becomes "101.", which is why decimals_of
// must accept a period with no digits after it.
std::string api_text(double value) {
    std::string text = number_text(value).substr(0, 4);
    if (numeric_value(text) < 10) {
        text = text.substr(0, 3);
    }
    return text;
}

// Filtering keeps the file order, on which both the limit of 25 and the choice among equal values
// depend.
std::optional<std::string> api_of(const std::vector<std::optional<double>>& differentials) {
    std::vector<double> present;
    for (const auto& d : differentials) {
        if (d) {
            present.push_back(*d);
        }
    }
    const std::optional<double> value = api_value(present);
    if (!value) {
        return std::nullopt;
    }
    return api_text(*value);
}

std::string change_text(std::string_view new_api, std::string_view last_api) {
    // Both values are short decimal texts; their difference in binary floating point carries
    // noise in the fifteenth digit (17.3 - 16.7 = 0.600000000000001), so it is rounded to the
    // decimals the two texts show.
    const int decimals = std::max(decimals_of(new_api), decimals_of(last_api));
    const double scale = std::pow(10.0, decimals);
    // For 17.3 and 16.7 the scale is 10; the noisy difference times 10 rounds to 6, and dividing
    // gives 0.6.
    const double difference = numeric_value(new_api) - numeric_value(last_api);
    return number_text(std::round(difference * scale) / scale);
}

// Compares numbers rather than texts, so "12" and "12.0" count as equal.
Rgb frame_colour(std::string_view new_api, std::string_view last_api) {
    const double now = numeric_value(new_api);
    const double before = numeric_value(last_api);
    if (now == before) {
        return colors::kBlue;
    }
    return now < before ? colors::kGreen : colors::kRed;
}

std::string history_file_name(std::string_view player_number) {
    return "pl" + std::string(player_number) + "api.txt";
}

// No usable path, an unreadable file and an empty one all give the same "n/a", so callers cannot
// tell them apart.
std::string read_last_api(const DataDir& dir, std::string_view player_number) {
    const auto path = player_file(dir, player_number, "api.txt");
    if (!path) {
        return std::string(kNoLastApi);
    }
    const std::optional<std::string> content = read_file(*path);
    if (!content) {
        return std::string(kNoLastApi);
    }
    RecordReader reader(*content);
    if (reader.at_end()) {
        return std::string(kNoLastApi);
    }
    return reader.next().text();
}

bool write_last_api(const DataDir& dir, std::string_view player_number, std::string_view api) {
    const auto path = player_file(dir, player_number, "api.txt");
    const auto temporary = player_file(dir, player_number, "api.tmp");
    // Both paths are checked before anything is written.
    if (!path || !temporary) {
        return false;
    }
    return replace_file(*path, *temporary, RecordWriter().text(api).finish());
}

PlayerApi player_api(const DataDir& dir, std::string_view display_name, const TeeSetIndex& tee_sets) {
    PlayerApi result;
    const PlayerRounds found = getrounds(dir, display_name);
    result.player_number = found.player_number;
    result.differentials = round_differentials(found.rounds, tee_sets);
    result.api = api_of(result.differentials);
    return result;
}

ApiPick pick_api_player(const DataDir& dir, std::string_view list_text, ApiHistory history,
                        const TextWording& wording) {
    ApiPick pick;
    pick.player = std::string(list_text);
    if (character_count(list_text) <= 2) {
        pick.message = std::string(kSelectPlayerFromList);
        return pick;
    }
    // The tee sets are loaded for each pick, so edits to them count the next time a player is
    // chosen.
    const PlayerApi computed = player_api(dir, list_text, TeeSetIndex::load(dir));
    // Must happen before write_last_api below, or the new value would be compared with itself.
    pick.last =
        computed.player_number ? read_last_api(dir, *computed.player_number) : std::string(kNoLastApi);
    pick.differentials = computed.differentials;
    if (!computed.api) {
        pick.outcome = ApiPick::Outcome::NoRounds;
        pick.message = no_rounds_message(list_text, wording);
        return pick;
    }
    pick.outcome = ApiPick::Outcome::Computed;
    pick.api = *computed.api;
    pick.change = change_text(pick.api, pick.last);
    pick.frame = frame_colour(pick.api, pick.last);
    // The API on file already: nothing is written, and no snapshot of the day's first change is due.
    if (history == ApiHistory::Record && pick.last == pick.api) {
        return pick;
    }
    if (history == ApiHistory::Record) {
        if (const auto problem = first_change_snapshot_problem(dir, wording)) {
            // The outcome stays Computed and the new API is still shown; only the history file
            // keeps its old value.
            pick.message =
                fill_in(wording(HW_TR("Holtwinder", "%1: the last API on file is unchanged")), {*problem});
            return pick;
        }
    }
    // Relies on a computed API coming with a player number, which is used here without a check.
    if (history == ApiHistory::Record && !write_last_api(dir, *computed.player_number, pick.api)) {
        pick.message =
            fill_in(wording(HW_TR("Holtwinder",
                                  "The API could not be stored in %1: the last API on file is unchanged")),
                    {history_file_name(*computed.player_number)});
    }
    return pick;
}

}  // namespace hw
