/*
 * Computes the line graph figures of a player's rounds and words the notices for too few of them.
 * read_trends finds the player's number, reads that round file and passes each round with pars
 * through round_statistics and round_trend. The size of its result is what trend_messages expects
 * as its count.
 */
#include "analysis/trend.hpp"

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

RoundTrend round_trend(std::string date, const RoundStatistics& stats) {
    RoundTrend trend;
    trend.date = std::move(date);
    // Keeps the divisions by holes below away from zero; such a round keeps its date and reads 0
    // throughout.
    if (stats.holes == 0) {
        return trend;
    }
    const double holes = stats.holes;
    // The leading 100.0 makes the whole sum floating point; dividing the integer counts first
    // would drop the fraction.
    trend.fairways = stats.fairway_holes == 0 ? 0.0 : 100.0 * stats.fairways_hit / stats.fairway_holes;
    trend.greens = 100.0 * stats.greens / holes;
    trend.sand = stats.sand_holes == 0 ? 0.0 : 100.0 * stats.sand_saves / stats.sand_holes;
    trend.putts = stats.putts * 18 / holes;
    trend.score = stats.strokes * 18 / holes;
    return trend;
}

std::vector<RoundTrend> read_trends(const DataDir& dir, std::string_view display_name,
                                    const std::function<void(int)>& on_round) {
    std::vector<RoundTrend> trends;
    const auto number = player_number_by_name(dir, display_name, Match::Last);
    if (!number) {
        return trends;
    }
    const auto file = read_round_file(dir, *number);
    // Loaded once and used for all rounds.
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    for (const auto& round : file.records) {
        if (const auto stats = round_statistics(round, tee_sets)) {
            trends.push_back(round_trend(round.date, *stats));
            // Calling an empty std::function throws, and the default argument is empty.
            if (on_round) {
                on_round(static_cast<int>(trends.size()));
            }
        }
    }
    return trends;
}

std::vector<std::string> trend_messages(std::size_t rounds, std::string_view display_name,
                                        const TextWording& wording) {
    std::vector<std::string> messages;
    if (rounds == 0) {
        messages.push_back(
            fill_in(wording(HW_TR("Holtwinder", "%1 rounds for %2 found")), {signed_text(0), display_name}));
    }
    // Not an else branch: zero rounds must add this message as well.
    if (rounds < 2) {
        messages.push_back(
            fill_in(wording(HW_TR("Holtwinder",
                                  "Insufficient rounds to graph for %1 select another player from top menu")),
                    {display_name}));
    }
    return messages;
}

}  // namespace hw
