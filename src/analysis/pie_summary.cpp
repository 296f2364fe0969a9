/*
 * Classifies a player's holes into the totals behind the pie graphs and carries those totals
 * through pie.tmp. pie_summary adds up the holes, write_pie_file stores the encoded result and
 * read_pie_file parses it back. The file holds bare numbers without names, so lines and
 * parse_pie_summary must keep the same order of fields, and a change in one needs the same change
 * in the other. A failed lookup or parse comes back as an empty optional, which tells it apart
 * from a summary of zeros.
 */
#include "analysis/pie_summary.hpp"

#include "analysis/round_statistics.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/record_codec.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

// Index i stands for i - 2 strokes over par, so 5 strokes on a par 4 give 3. The comparison is
// exact: a difference below -2 or between whole numbers matches no i and falls through to no
// class.
std::optional<std::size_t> score_category(double strokes, double par) {
    const double over = strokes - par;
    if (over > 2) {
        return 5;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        if (over == static_cast<double>(i) - 2) {
            return i;
        }
    }
    return std::nullopt;
}

// Compares instead of casting the count to an index, so a negative, fractional or NaN count
// matches nothing and cannot pick a wrong array place.
std::optional<std::size_t> putt_class(double putts) {
    if (putts > 4) {
        return 5;
    }
    for (std::size_t i = 0; i <= 4; ++i) {
        if (putts == static_cast<double>(i)) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::vector<double>> PieSummary::lines() const {
    std::vector<std::vector<double>> result;
    for (const auto& par : categories) {
        result.emplace_back(par.begin(), par.end());
    }
    result.emplace_back(fairways.begin(), fairways.end());
    result.emplace_back(greens.begin(), greens.end());
    result.emplace_back(putts.begin(), putts.end());
    // The sand fraction goes on the end of the putts line, between putts and strokes, and
    // parse_pie_summary reads it at that place.
    result.back().push_back(sand_fraction);
    result.emplace_back(strokes.begin(), strokes.end());
    return result;
}

std::optional<PieSummary> pie_summary(const DataDir& dir, std::string_view display_name) {
    const auto number = player_number_by_name(dir, display_name, Match::Last);
    if (!number) {
        return std::nullopt;
    }
    const auto file = read_round_file(dir, *number);
    if (!file.found) {
        return std::nullopt;
    }
    const TeeSetIndex tee_sets = TeeSetIndex::load(dir);
    PieSummary summary;
    int counted = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    for (const auto& round : file.records) {
        // The file is chosen by player number, so the name stored in each round is compared as
        // well; a round under another spelling is not counted.
        if (round.player != display_name) {
            continue;
        }
        const TeeSetRecord* tee_set = tee_set_of(round, tee_sets);
        if (tee_set == nullptr) {
            continue;
        }
        ++counted;
        for (const PlayedHole& hole : played_holes(round, *tee_set)) {
            // Putts, like sand further down, count on holes of any par. Scores, greens and
            // fairways need the par test, because their arrays have places for par 3, 4 and 5
            // only.
            if (const auto putts = putt_class(hole.putts)) {
                ++summary.putts[*putts];
            }
            if (hole.par == 3 || hole.par == 4 || hole.par == 5) {
                // Par 3, 4 and 5 become 0, 1 and 2. Each par owns a pair of places, hits first and
                // holes second: a par 5 uses greens 4 and 5. Fairways begin at par 4, so there the
                // pair moves down by one and a par 5 uses 2 and 3.
                const auto par = static_cast<std::size_t>(hole.par) - 3;
                summary.strokes[par] += hole.strokes;
                if (const auto category = score_category(hole.strokes, hole.par)) {
                    ++summary.categories[par][*category];
                }
                if (hole.strokes - hole.putts == hole.par - 2) {
                    ++summary.greens[2 * par];
                }
                ++summary.greens[2 * par + 1];
                if (par > 0) {
                    const std::size_t fairway = 2 * (par - 1);
                    summary.fairways[fairway] += hole.fairway;
                    ++summary.fairways[fairway + 1];
                }
            }
            if (hole.sand == 1) {
                ++sand_holes;
                if (hole.strokes <= hole.par) {
                    ++sand_saves;
                }
            }
        }
    }
    // Without this test, a player whose rounds were all passed over would get a summary of zeros
    // that looks like a real one.
    if (counted == 0) {
        return std::nullopt;
    }
    summary.sand_fraction = sand_holes == 0 ? 0.0 : static_cast<double>(sand_saves) / sand_holes;
    return summary;
}

std::string pie_no_rounds_message(std::string_view display_name, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "No rounds found for %1")), {display_name});
}

std::string encode_pie_summary(const PieSummary& summary) {
    std::string content;
    for (const auto& line : summary.lines()) {
        RecordWriter writer;
        for (const double value : line) {
            writer.number(value);
        }
        content += writer.finish();
    }
    return content;
}

std::optional<PieSummary> parse_pie_summary(std::string_view content) {
    RecordReader reader(content);
    PieSummary summary;
    bool complete = true;
    // Once the text runs out, each further call gives 0 and complete stays false. The loops below
    // therefore need no check of their own, and the partly filled summary is dropped at the end.
    // Values after the last expected one are not looked at.
    const auto next = [&]() {
        if (reader.at_end()) {
            complete = false;
            return 0.0;
        }
        return reader.next().number();
    };
    for (auto& par : summary.categories) {
        for (auto& count : par) {
            count = next();
        }
    }
    for (auto& value : summary.fairways) {
        value = next();
    }
    for (auto& value : summary.greens) {
        value = next();
    }
    for (auto& value : summary.putts) {
        value = next();
    }
    summary.sand_fraction = next();
    for (auto& value : summary.strokes) {
        value = next();
    }
    if (!complete) {
        return std::nullopt;
    }
    return summary;
}

bool write_pie_file(const DataDir& dir, const PieSummary& summary) {
    return replace_file(dir.file(kPieFile), dir.file(std::string(kPieFile) + ".new"),
                        encode_pie_summary(summary));
}

std::optional<PieSummary> read_pie_file(const DataDir& dir) {
    const auto content = read_file(dir.file(kPieFile));
    if (!content) {
        return std::nullopt;
    }
    return parse_pie_summary(*content);
}

}  // namespace hw
