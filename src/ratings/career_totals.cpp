/*
 * Adds the statistics of single rounds into career counts, and turns these into averages, ranking
 * values and display texts. Rounds come either from records in memory or straight from a round
 * file as it is read; both ways pass through round_statistics and CareerTotals::add, so the same
 * rules apply. Averages are derived only from the finished sums.
 */
#include "ratings/career_totals.hpp"

#include <array>
#include <string>

#include "datafiles/value_text.hpp"

namespace hw {

// Sums counts instead of averaging rounds, so longer rounds weigh more: 18 putts on 9 holes and 30
// on 18 give 48 / 27 = 1.78 putts per hole, not the 1.83 between 2 and 1.67.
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

namespace {

RoundFileTotals totals_of_round_file(const DataDir& dir, std::string_view player_number,
                                     const TeeSetIndex& tee_sets, std::string& content) {
    RoundFileTotals file;
    // `found` stays false here, which tells an unreadable file from one that was read but holds no
    // records.
    if (!read_round_file_content(dir, player_number, content)) {
        return file;
    }
    file.found = true;
    RecordReader reader(content);
    while (!reader.at_end()) {
        const RoundNumbers round = next_round_numbers(reader);
        // Counted before the round is measured, so rounds_on_file minus totals.rounds is the
        // number of rounds left out.
        ++file.rounds_on_file;
        if (const auto statistics = round_statistics(round, tee_sets)) {
            file.totals.add(*statistics);
        }
    }
    return file;
}

}  // namespace

RoundFileTotals round_file_totals(const DataDir& dir, std::string_view player_number,
                                  const TeeSetIndex& tee_sets) {
    std::string content;
    return totals_of_round_file(dir, player_number, tee_sets, content);
}

std::vector<RoundFileTotals> round_file_totals(const DataDir& dir, const std::vector<PlayerRecord>& players,
                                               const TeeSetIndex& tee_sets, std::size_t threads) {
    return map_in_parallel<RoundFileTotals>(players.size(), threads, [&](std::size_t i) {
        // Each reading thread reads every file it takes into the same room, which stays warm in
        // its cache. A round file of 100 rounds takes some 30 KB; the room an outsized file
        // needed is given back.
        constexpr std::size_t kRoomKept = std::size_t{1} << 20;
        // One string per thread, kept between calls, so threads never share a buffer. The totals
        // hold only numbers and do not depend on it once returned.
        thread_local std::string content;
        RoundFileTotals totals = totals_of_round_file(dir, players[i].number, tee_sets, content);
        if (content.capacity() > kRoomKept) {
            content = std::string();
        }
        return totals;
    });
}

CareerAverages career_averages(const CareerTotals& totals) {
    CareerAverages averages;
    // With no fairway holes the default 0 stands. The cast matters because both counts are int: 9
    // of 14 gives 64.28..., where integer division would give 0.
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
    // Lower is better for these two, so the 0 left by career_averages would rank a player without
    // holes first. The three percentages need no change, since 0 is already their worst value.
    if (totals.holes == 0) {
        values.ptot = 100;
        values.sctot = 500;
    }
    values.ptot += kPuttingMargin;
    return values;
}

// Filled by position: the order must follow the fields of AverageTexts, and as all are strings the
// compiler would not notice a swap.
AverageTexts average_texts(const CareerAverages& averages) {
    return {cut(averages.fhtot, 5), cut(averages.ghtot, 5), cut(averages.stot, 5), cut(averages.ptot, 5),
            cut(averages.sctot, 5)};
}

PlayerCareer player_career(const DataDir& dir, std::string_view display_name, const TeeSetIndex& tee_sets) {
    PlayerCareer career;
    career.player_number = player_number_by_name(dir, display_name, Match::Last);
    // An unknown name leaves the number empty and all counts at 0; a known player without a
    // readable round file has the number but the same zero counts.
    if (career.player_number) {
        const RoundFileTotals file = round_file_totals(dir, *career.player_number, tee_sets);
        career.rounds_on_file = file.rounds_on_file;
        career.totals = file.totals;
    }
    return career;
}

}  // namespace hw
