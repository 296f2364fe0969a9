/*
 * Builds a performance report from a player's rounds: columns for single rounds, for the average
 * and for recent form, and a scale for the score graph. read_report_rounds collects the rounds
 * that yield statistics, and performance_report relies on their order, taking the front as the
 * first round and the back as the last. The cells hold finished text, and the form colours are
 * worked out from that text. The average column must therefore be filled before the recent columns
 * are coloured.
 */
#include "analysis/report.hpp"

#include <cmath>

#include "datafiles/course_records.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

namespace {

// Running sums over some of the rounds: the average and the recent-form columns.
struct Sums {
    int count = 0;
    double fairways = 0;
    double greens = 0;
    double sand = 0;
    double putts18 = 0;
    double score = 0;

    // Adds the round's own percentages, not its hits and holes, so in the mean each round weighs
    // the same however many holes stand behind its figures.
    void add(const RoundStatistics& stats) {
        ++count;
        fairways += stats.fairways_percent();
        greens += stats.greens_percent();
        sand += stats.sand_percent();
        putts18 += stats.putts18();
        score += stats.score();
    }
};

void fill_round_column(PerformanceReport& report, ReportColumn column, const ReportRound& round) {
    auto& cells = report.cells;
    cells[kDateRow][column].text = round.date;
    cells[kFairwaysRow][column].text = cut(round.stats.fairways_percent(), 4);
    cells[kGirRow][column].text = cut(round.stats.greens_percent(), 4);
    cells[kSandRow][column].text = cut(round.stats.sand_percent(), 4);
    // Putts per hole: 31 putts give 1.7222, cut here to 1.72. The mean columns keep one character
    // more and show 1.722.
    cells[kPuttsRow][column].text = cut(round.stats.putts18() / 18, 4);
    cells[kScoreRow][column].text = printed_number(round.stats.score());
}

// The sums must hold at least one round, as n is the divisor. performance_report sees to that by
// returning early without rounds and by skipping recent columns that lack enough of them.
void fill_mean_column(PerformanceReport& report, ReportColumn column, const Sums& sums) {
    auto& cells = report.cells;
    const double n = sums.count;
    cells[kDateRow][column].text = std::string(kNoDate);
    cells[kFairwaysRow][column].text = cut(sums.fairways / n, 4);
    cells[kGirRow][column].text = cut(sums.greens / n, 4);
    cells[kSandRow][column].text = cut(sums.sand / n, 4);
    cells[kPuttsRow][column].text = cut(sums.putts18 / n / 18, 5);
    cells[kScoreRow][column].text = cut(sums.score / n, 4);
}

// Recent form against the average: blue is better, red worse, cyan the same. Fewer putts and
// strokes are better; more fairways, greens and sand saves are.
Rgb form_colour(ReportRow row, double recent, double average) {
    // A row not named here counts as lower is better, so a new row where more is better has to be
    // added to this test.
    const bool higher_is_better = row == kFairwaysRow || row == kGirRow || row == kSandRow;
    if (recent == average) {
        return colors::kCyan;
    }
    const bool better = higher_is_better ? recent > average : recent < average;
    return better ? colors::kBlue : colors::kRed;
}

}  // namespace

// Puts the colours of form_colour into words, so the two must change together. Any other colour
// gives an empty text.
std::string_view report_colour_meaning(Rgb colour) {
    if (colour == colors::kBlue) {
        return HW_TR("Holtwinder", "better than the average");
    }
    if (colour == colors::kRed) {
        return HW_TR("Holtwinder", "worse than the average");
    }
    if (colour == colors::kCyan) {
        return HW_TR("Holtwinder", "the same as the average");
    }
    return "";
}

std::string score_label(double score) {
    std::string text = decimal_places(score, 2);
    const bool negative = text.starts_with('-');
    // The sign is left out of the count and the zeros go in behind it: 8.5 becomes 08.50 and -3.5
    // becomes -03.50, while 72.25 stays as it is.
    const std::size_t digits_before = text.find('.') - (negative ? 1 : 0);
    if (digits_before < 2) {
        text.insert(negative ? 1 : 0, 2 - digits_before, '0');
    }
    return text;
}

ScoreScale score_scale(const std::vector<double>& scores) {
    ScoreScale scale;
    // lo starts high and hi starts low, so that a first score between 0 and 200 replaces both.
    scale.lo = 200;
    scale.hi = 0;
    for (const double score : scores) {
        if (score < scale.lo) {
            scale.lo = score;
        }
        if (score > scale.hi) {
            scale.hi = score;
        }
    }
    // Equal scores would leave a range of 0 and put the same value on each division. Lowering lo
    // opens the scale: 72 alone gives 62 to 72, in 4 steps of 2.5.
    if (scale.lo == scale.hi) {
        scale.lo -= 10;
    }
    const double range = scale.range();
    // A range of 12 gets 8 steps of 1.5, and a range of 30 gets 10 steps of 3. The loop includes
    // both ends, so there is one value and one label more than there are divisions.
    scale.divisions = range <= 10 ? 4 : (range < 30 ? 8 : 10);
    for (int j = 0; j <= scale.divisions; ++j) {
        const double value = scale.lo + j * (range / scale.divisions);
        scale.values.push_back(value);
        scale.labels.push_back(score_label(value));
    }
    return scale;
}

PerformanceReport performance_report(const std::vector<ReportRound>& rounds) {
    PerformanceReport report;
    const std::size_t n = rounds.size();
    if (n == 0) {
        return report;
    }
    for (const auto& round : rounds) {
        report.scores.push_back(round.stats.score());
    }

    // Among equal Scores the later round is the best or the worst.
    std::optional<std::size_t> best;
    std::optional<std::size_t> worst;
    // These starting limits also act as bounds: a score above 200 is never the best and one below
    // 0 never the worst. If no round qualifies, the optional stays empty and its column is not
    // filled.
    double lowest = 200;
    double highest = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double score = report.scores[k];
        if (score <= lowest) {
            lowest = score;
            best = k;
        }
        if (score >= highest) {
            highest = score;
            worst = k;
        }
    }
    fill_round_column(report, kFirst, rounds.front());
    fill_round_column(report, kLast, rounds.back());
    if (best) {
        fill_round_column(report, kBest, rounds[*best]);
    }
    if (worst) {
        fill_round_column(report, kWorst, rounds[*worst]);
    }

    // Walking back from the last round: the first 5, 10 and 20 met make the recent form.
    Sums all;
    Sums last5;
    Sums last10;
    Sums last20;
    // The test comes before the decrement, so the unsigned k handles 0 and then stops. The last
    // round has met = 1: with 7 rounds, last5 takes k = 6 down to 2.
    for (std::size_t k = n; k-- > 0;) {
        const std::size_t met = n - k;
        if (met <= 5) {
            last5.add(rounds[k].stats);
        }
        if (met <= 10) {
            last10.add(rounds[k].stats);
        }
        if (met <= 20) {
            last20.add(rounds[k].stats);
        }
        all.add(rounds[k].stats);
    }
    fill_mean_column(report, kAverage, all);
    const std::array<std::pair<ReportColumn, const Sums*>, 3> recent = {
        {{kLast5, &last5}, {kLast10, &last10}, {kLast20, &last20}}};
    const std::array<std::size_t, 3> needed = {5, 10, 20};
    for (std::size_t i = 0; i < recent.size(); ++i) {
        // With 7 rounds, last10 and last20 hold all 7 by now, but a mean over too few rounds would
        // carry a wrong heading, so only the column for 5 is filled.
        if (n < needed[i]) {
            continue;
        }
        const auto [column, sums] = recent[i];
        fill_mean_column(report, column, *sums);
        for (std::size_t row = kFairwaysRow; row < kReportRowCount; ++row) {
            auto& cell = report.cells[row][column];
            // Compares the cut texts and not the exact means, so the colour agrees with the
            // figures on view: greens of 36.42 and 36.48 both read 36.4 and count as the same.
            cell.colour = form_colour(static_cast<ReportRow>(row), numeric_value(cell.text),
                                      numeric_value(report.cells[row][kAverage].text));
        }
    }

    // A scale needs at least two rounds; a single round still gets its columns, but no graph.
    if (n > 1) {
        report.graph = score_scale(report.scores);
    }
    return report;
}

std::vector<ReportRound> read_report_rounds(const DataDir& dir, std::string_view display_name,
                                            const std::function<void(int)>& on_round) {
    std::vector<ReportRound> rounds;
    // Where several players share a display name, the first match counts here, whereas pie_summary
    // takes the last.
    const auto number = player_number_by_name(dir, display_name, Match::First);
    if (!number) {
        return rounds;
    }
    const auto file = read_round_file(dir, *number);
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    int k = 0;
    for (const auto& round : file.records) {
        ++k;
        if (on_round) {
            // Called before the round is examined, so the number starts at 1 and also counts
            // rounds that are then left out for want of statistics.
            on_round(k);
        }
        if (const auto stats = round_statistics(round, tee_sets)) {
            rounds.push_back({round.date, *stats});
        }
    }
    return rounds;
}

}  // namespace hw
