#include "ratings/career_totals.hpp"

#include "datafiles/value_text.hpp"

namespace hw {

void CareerTotals::add(const RoundStatistics& round) {
    ++rounds;
    fairway_holes += round.fairway_holes;
    fairways_hit += round.fairways_hit;
    holes += round.holes;
    greens += round.greens;
    sand_holes += round.sand_holes;
    sand_saves += round.sand_saves;
    putts += round.putts;
    strokes += round.strokes;
}

CareerTotals career_totals(const std::vector<RoundRecord>& rounds, const TeeSetIndex& tee_sets) {
    CareerTotals totals;
    for (const RoundRecord& round : rounds) {
        if (const auto stats = round_statistics(round, tee_sets)) {
            totals.add(*stats);
        }
    }
    return totals;
}

CareerAverages career_averages(const CareerTotals& totals) {
    CareerAverages averages;
    if (totals.fairway_holes > 0) {
        averages.fhtot = static_cast<double>(totals.fairways_hit) / totals.fairway_holes * 100;
    }
    if (totals.sand_holes > 0) {
        averages.stot = static_cast<double>(totals.sand_saves) / totals.sand_holes * 100;
    }
    if (totals.holes > 0) {
        averages.ghtot = static_cast<double>(totals.greens) / totals.holes * 100;
        averages.ptot = totals.putts / totals.holes;
        averages.sctot = totals.strokes / totals.holes * 18;
    }
    return averages;
}

CareerAverages category_values(const CareerTotals& totals) {
    CareerAverages values = career_averages(totals);
    if (totals.holes == 0) {
        values.ptot = 100;
        values.sctot = 500;
    }
    values.ptot += kPuttingMargin;
    return values;
}

AverageTexts average_texts(const CareerAverages& averages) {
    return {cut(averages.fhtot, 5), cut(averages.ghtot, 5), cut(averages.stot, 5), cut(averages.ptot, 5),
            cut(averages.sctot, 5)};
}

PlayerCareer player_career(const DataDir& dir, std::string_view display_name, const TeeSetIndex& tee_sets) {
    const PlayerRounds found = getrounds(dir, display_name);
    PlayerCareer career;
    career.player_number = found.player_number;
    career.rounds_on_file = static_cast<int>(found.rounds.size());
    career.totals = career_totals(found.rounds, tee_sets);
    return career;
}

}  // namespace hw
