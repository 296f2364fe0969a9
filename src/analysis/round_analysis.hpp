#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/marked_text.hpp"
#include "datafiles/round_record.hpp"
#include "ui/canvas.hpp"

namespace hw {

// The captions of the six detail buttons, index 0 to 5.
inline constexpr std::array<std::string_view, 6> kDetailButtons = {
    HW_TR("Holtwinder", "Detail Fairways"),  HW_TR("Holtwinder", "Detail Iron Play"),
    HW_TR("Holtwinder", "Detail Sand Play"), HW_TR("Holtwinder", "Detail Putting"),
    HW_TR("Holtwinder", "Detail Scoring"),   HW_TR("Holtwinder", "Detail Overview")};

// A value of the detail views. A text value (a cut statistic) prints unchanged; a number value
// prints as its signed text and one blank. Either may be empty: it then prints as nothing and
// counts as 0.
struct DetailValue {
    enum class Kind { Text, Number };
    Kind kind = Kind::Text;
    std::string text;              // a text value
    std::optional<double> number;  // a number value; nothing when empty

    static DetailValue of_text(std::string text) { return {Kind::Text, std::move(text), std::nullopt}; }
    static DetailValue of_number(double number) { return {Kind::Number, "", number}; }
    static DetailValue empty_number() { return {Kind::Number, "", std::nullopt}; }

    bool empty() const { return kind == Kind::Text ? text.empty() : !number.has_value(); }
    double value() const;
    std::string printed() const;
    bool operator==(const DetailValue&) const = default;
};

// The counts and sums over the holes a round covers, with the detail views' own rules: a fairway
// is counted on par-4 and par-5 holes, a green in regulation whenever strokes - putts <= par - 2.
struct DetailTallies {
    int holes = 18;  // N: 18, or 9 for a nine
    double out_putts = 0;
    double in_putts = 0;
    int fairway_hit_holes = 0;
    double fairway_hit_to_par = 0;
    int fairway_missed_holes = 0;
    double fairway_missed_to_par = 0;
    int gir_holes = 0;
    double gir_to_par = 0;
    int missed_gir_holes = 0;
    double missed_gir_to_par = 0;
    int up_and_downs = 0;
    int par4_holes = 0;
    int par5_holes = 0;
    int par4_fairways = 0;
    int par5_fairways = 0;
    int par3_gir = 0;
    int par4_gir = 0;
    int par5_gir = 0;
    double par3_strokes = 0;
    double par4_strokes = 0;
    double par5_strokes = 0;
    double par3_putts = 0;
    double par4_putts = 0;
    double par5_putts = 0;
    int sand_holes = 0;
    int sand_saves = 0;
    double sand_to_par = 0;
    double sand_putts = 0;

    // Every hole that is neither par 4 nor par 5 counts here, a par 6 included.
    int par3_holes() const { return holes - par4_holes - par5_holes; }
    bool operator==(const DetailTallies&) const = default;
};

DetailTallies tally_round(const RoundRecord& round, const std::array<double, kHoles>& pars);

// The statistics the six views print, each held as text or as number as it is shown.
struct DetailStatistics {
    DetailTallies tallies;
    DetailValue fairway_ratio;        // text
    DetailValue par4_fairway_ratio;   // number
    DetailValue par5_fairway_ratio;   // number
    DetailValue to_par_hit_fairways;  // number
    DetailValue to_par_missed_fairways;
    DetailValue gir_percent;  // text
    DetailValue par3_gir_percent;
    DetailValue par4_gir_percent;
    DetailValue par5_gir_percent;
    DetailValue to_par_hit_greens;  // number
    DetailValue to_par_missed_greens;
    DetailValue up_and_down_percent;  // text, or the number 0 without missed greens
    DetailValue sand_save_percent;    // text, or the number 0 without sand holes
    DetailValue sand_to_par;          // number
    DetailValue sand_putting;         // number
    DetailValue putting_average;      // text
    DetailValue par3_putting;
    DetailValue par4_putting;
    DetailValue par5_putting;
    DetailValue par3_scoring;
    DetailValue par4_scoring;
    DetailValue par5_scoring;
};

DetailStatistics detail_statistics(const DetailTallies& tallies);

// How a row's value becomes a bar in the box from x0 to x0 + L.
enum class BarKind {
    Ratio,       // 1 fills the box
    Percentage,  // 100 fills the box
    ToPar,       // three strokes fill the box; below 0 it runs left of the box
    Putting,     // three putts fill the box, never more
    Scoring,     // starts in the middle (par); one and a half strokes reach either end
};

// One row of a detail view: the caption line exactly as printed and its bar.
struct DetailRow {
    std::string caption;
    double value = 0;
    BarKind bar = BarKind::Ratio;
    int par = 0;  // the par a scoring bar is drawn against
    Rgb colour;
    bool operator==(const DetailRow&) const = default;
};

using DetailView = std::vector<DetailRow>;

// The six views, in button order, their caption lines in the words of `wording`.
std::array<DetailView, 6> detail_views(const DetailStatistics& statistics,
                                       const TextWording& wording = as_written);
// Tallies, statistics and views of one round with the pars of its tee set.
std::array<DetailView, 6> detail_views(const RoundRecord& round, const std::array<double, kHoles>& pars,
                                       const TextWording& wording = as_written);

// The colour rules of the bars.
Rgb ratio_colour(double v);
Rgb percentage_colour(double v);
Rgb to_par_colour(double v);
Rgb sand_scoring_colour(double v);
Rgb sand_putting_colour(double v);
Rgb putting_colour(double v);
Rgb scoring_colour(double v, int par);

}  // namespace hw
