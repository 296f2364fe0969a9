/*
 * Turns one round and its pars into the captioned, coloured bars of six detail views. tally_round
 * adds up counts and sums hole by hole, detail_statistics divides them into percentages and
 * averages, and detail_views pairs each result with a caption, a bar scale and a colour. Many
 * results are held as text already cut to the shown length, and bars and colours are worked out
 * from that same text, so picture and caption agree. The steps share no state beyond the values
 * passed along.
 */
#include "analysis/round_analysis.hpp"

#include "analysis/hole_outcome.hpp"
#include "datafiles/value_text.hpp"

namespace hw {

// Gives the figure behind the caption for bars and colours. Text is parsed back into a number, and
// an empty number counts as 0, so a caller that must tell "none" from zero has to ask empty().
double DetailValue::value() const {
    if (kind == Kind::Text) {
        return numeric_value(text);
    }
    return number.value_or(0.0);
}

// Text comes back exactly as it was cut. A number goes through printed_number, and an empty one
// prints nothing.
std::string DetailValue::printed() const {
    if (kind == Kind::Text) {
        return text;
    }
    return number ? printed_number(*number) : std::string();
}

// Adds up one pass over the played holes, from first_hole to last_hole inclusive. Hole numbers
// start at 1 and the pars array at 0, hence the h - 1. Every average made later depends on a sum
// and its count being raised in the same branch here.
DetailTallies tally_round(const RoundRecord& round, const std::array<double, kHoles>& pars) {
    const HolesPlayed played = holes_played(round);
    DetailTallies t;
    t.holes = played.count;
    for (int h = played.first_hole; h <= played.last_hole; ++h) {
        const HoleEntry& entry = round.hole(h);
        const PlayedHole hole{h,
                              entry.fairway,
                              entry.sand,
                              entry.putts_value(),
                              entry.strokes_value(),
                              pars[static_cast<std::size_t>(h - 1)]};
        const HoleOutcome outcome = hole_outcome(hole);
        const double putts = hole.putts;
        const double strokes = hole.strokes;
        const double par = hole.par;
        const double to_par = outcome.to_par;
        const bool green = outcome.green_in_regulation;

        (h <= 9 ? t.out_putts : t.in_putts) += putts;

        // Hitting or missing splits every hole by its mark as entered, a par 3 with a mark included.
        if (entry.fairway == 1) {
            ++t.fairway_hit_holes;
            t.fairway_hit_to_par += to_par;
        } else {
            ++t.fairway_missed_holes;
            t.fairway_missed_to_par += to_par;
        }

        // The same kind of split for greens. missed_gir_holes is also the number that up-and-downs
        // are measured against later.
        if (green) {
            ++t.gir_holes;
            t.gir_to_par += to_par;
        } else {
            ++t.missed_gir_holes;
            t.missed_gir_to_par += to_par;
        }
        t.up_and_downs += outcome.up_and_down ? 1 : 0;

        // The per-par groups. A hole with a par other than 3, 4 or 5 enters none of them but still
        // counts in the overall sums. Par 3 holes are not counted in this branch;
        // detail_statistics asks par3_holes() for their number.
        if (par == 3) {
            t.par3_gir += green ? 1 : 0;
            t.par3_strokes += strokes;
            t.par3_putts += putts;
        } else if (par == 4) {
            ++t.par4_holes;
            // Goes by the outcome's fairway_hit, while fairway_hit_holes above goes by the mark as
            // entered, so the two totals need not agree.
            t.par4_fairways += outcome.fairway_hit ? 1 : 0;
            t.par4_gir += green ? 1 : 0;
            t.par4_strokes += strokes;
            t.par4_putts += putts;
        } else if (par == 5) {
            ++t.par5_holes;
            t.par5_fairways += outcome.fairway_hit ? 1 : 0;
            t.par5_gir += green ? 1 : 0;
            t.par5_strokes += strokes;
            t.par5_putts += putts;
        }

        // Sand holes are counted apart from their par, so one hole can add to its par group and to
        // this one.
        if (outcome.sand_hole) {
            ++t.sand_holes;
            t.sand_saves += outcome.sand_save ? 1 : 0;
            t.sand_to_par += to_par;
            t.sand_putts += putts;
        }
    }
    return t;
}

namespace {

DetailValue text_value(std::string text) {
    return DetailValue::of_text(std::move(text));
}

// With no holes the result is an empty number, not zero, so the caption shows no figure while
// value() still gives 0.
DetailValue average_or_empty(double sum, int count) {
    return count > 0 ? DetailValue::of_number(sum / count) : DetailValue::empty_number();
}

// A fairway ratio of one par is shown as a percentage of at most four characters, so the ratio
// itself is held with that precision.
DetailValue par_fairway_ratio(int fairways, int holes) {
    // Seven fairways of 14 give 0.5, shown as 50 percent and held as 0.5 again. Without holes the
    // ratio is the number 0, not an empty one. The cast matters: whole numbers would divide to 0
    // for anything short of a full hit rate.
    const double ratio = holes > 0 ? static_cast<double>(fairways) / holes : 0.0;
    return DetailValue::of_number(numeric_value(cut(ratio * 100, 4)) / 100);
}

// Both branches give text, so a par without holes prints a plain "0" exactly as written here.
DetailValue percent_text_or_text_zero(int count, int of, std::size_t width) {
    return text_value(of > 0 ? cut(static_cast<double>(count) / of * 100, width) : "0");
}

// Differs from the function above in the zero case: there it holds a number, which is printed by
// printed_number instead of as fixed text.
DetailValue percent_text_or_number_zero(int count, int of) {
    return of > 0 ? text_value(cut(static_cast<double>(count) / of * 100, 4)) : DetailValue::of_number(0);
}

// Always gives text, empty when there was nothing to average. The width limits the characters
// shown, and thereby the precision left for the bar and the colour.
DetailValue average_text_or_empty(double sum, int count, std::size_t width) {
    return text_value(count > 0 ? cut(sum / count, width) : "");
}

}  // namespace

// Turns the tallies into the values the captions need, and keeps a copy of the tallies for the
// "of" counts. Whether a value is text or number decides how it prints, so changing the helper
// used for a field can change its caption as well as its precision.
DetailStatistics detail_statistics(const DetailTallies& t) {
    DetailStatistics s;
    s.tallies = t;
    // Only par 4 and par 5 holes have a fairway to hit here; par 3 holes stay out of the ratio.
    const int fairway_holes = t.par4_holes + t.par5_holes;
    s.fairway_ratio = text_value(
        fairway_holes > 0 ? cut(static_cast<double>(t.par4_fairways + t.par5_fairways) / fairway_holes, 5)
                          : "0");
    s.par4_fairway_ratio = par_fairway_ratio(t.par4_fairways, t.par4_holes);
    s.par5_fairway_ratio = par_fairway_ratio(t.par5_fairways, t.par5_holes);
    // These averages stay numbers at full precision; to_par_row shortens them when it makes the
    // caption.
    s.to_par_hit_fairways = average_or_empty(t.fairway_hit_to_par, t.fairway_hit_holes);
    s.to_par_missed_fairways = average_or_empty(t.fairway_missed_to_par, t.fairway_missed_holes);

    s.gir_percent =
        text_value(cut(static_cast<double>(t.par3_gir + t.par4_gir + t.par5_gir) / t.holes * 100, 5));
    s.par3_gir_percent = percent_text_or_text_zero(t.par3_gir, t.par3_holes(), 5);
    s.par4_gir_percent = percent_text_or_text_zero(t.par4_gir, t.par4_holes, 5);
    s.par5_gir_percent = percent_text_or_text_zero(t.par5_gir, t.par5_holes, 5);
    s.to_par_hit_greens = average_or_empty(t.gir_to_par, t.gir_holes);
    s.to_par_missed_greens = average_or_empty(t.missed_gir_to_par, t.missed_gir_holes);
    // Measured against missed greens, not all holes: 3 up-and-downs on 8 missed greens are 37.5
    // percent.
    s.up_and_down_percent = percent_text_or_number_zero(t.up_and_downs, t.missed_gir_holes);

    s.sand_save_percent = percent_text_or_number_zero(t.sand_saves, t.sand_holes);
    s.sand_to_par = average_or_empty(t.sand_to_par, t.sand_holes);
    s.sand_putting = average_or_empty(t.sand_putts, t.sand_holes);

    s.putting_average = text_value(cut((t.out_putts + t.in_putts) / t.holes, 5));
    s.par3_putting = average_text_or_empty(t.par3_putts, t.par3_holes(), 4);
    s.par4_putting = average_text_or_empty(t.par4_putts, t.par4_holes, 4);
    s.par5_putting = average_text_or_empty(t.par5_putts, t.par5_holes, 4);
    s.par3_scoring = average_text_or_empty(t.par3_strokes, t.par3_holes(), 5);
    s.par4_scoring = average_text_or_empty(t.par4_strokes, t.par4_holes, 5);
    s.par5_scoring = average_text_or_empty(t.par5_strokes, t.par5_holes, 5);
    return s;
}

// For ratios from 0 to 1. Each later test overrides the one before, so the stricter limit must
// come last. The limits themselves belong to the lower colour: 0.33 is red, 0.5 blue, 0.66 still
// blue and 0.7 green.
Rgb ratio_colour(double v) {
    Rgb colour = colors::kRed;
    if (v > 0.33) {
        colour = colors::kBlue;
    }
    if (v > 0.66) {
        colour = colors::kGreen;
    }
    return colour;
}

// For percentages from 0 to 100, with limits of its own rather than those of ratio_colour times
// 100: 25 is red, 50 is blue and 51 is green.
Rgb percentage_colour(double v) {
    Rgb colour = colors::kRed;
    if (v > 25) {
        colour = colors::kBlue;
    }
    if (v > 50) {
        colour = colors::kGreen;
    }
    return colour;
}

// Lower is better here, so the tests run downwards: 1.5 is red, 1 is blue and 0.9 is green.
Rgb to_par_colour(double v) {
    Rgb colour = colors::kRed;
    if (v < 1.5) {
        colour = colors::kBlue;
    }
    if (v < 1) {
        colour = colors::kGreen;
    }
    return colour;
}

// Green needs an average below par: 0 is still blue, and 1.5 or more is red.
Rgb sand_scoring_colour(double v) {
    Rgb colour = colors::kRed;
    if (v < 1.5) {
        colour = colors::kBlue;
    }
    if (v < 0) {
        colour = colors::kGreen;
    }
    return colour;
}

// Two colours only; an average of exactly 2 putts is red.
Rgb sand_putting_colour(double v) {
    return v < 2 ? colors::kBlue : colors::kRed;
}

// 2.5 putts or more is red, exactly 2 is blue and 1.9 is green.
Rgb putting_colour(double v) {
    Rgb colour = colors::kRed;
    if (v < 2.5) {
        colour = colors::kBlue;
    }
    if (v < 2) {
        colour = colors::kGreen;
    }
    return colour;
}

Rgb scoring_colour(double v, int par) {
    Rgb colour = colors::kBlue;
    if (v < par - 0.5) {
        colour = colors::kGreen;
    }
    if (v > par + 0.5) {
        colour = colors::kRed;
    }
    return colour;
}

namespace {

std::string number_item(double value) {
    return printed_number(value);
}

// The caption lines of the views, each one pattern in the language of `wording` with its figures.
class Captions {
  public:
    // Only a reference is kept, so the wording must outlive this object. detail_views uses it as a
    // local within one call, which meets that.
    explicit Captions(const TextWording& wording) : wording_(wording) {}

    std::string line(std::string_view pattern, std::string_view figures) const {
        return fill_in(wording_(pattern), {figures});
    }

    // "... of N " after a count: each number between blanks.
    std::string count_of(double count, double of) const {
        return fill_in(wording_(HW_TR("Holtwinder", "%1of%2")), {number_item(count), number_item(of)});
    }

    // "Average to Par ...: +0.5": the plus sign stands also before an empty average.
    DetailRow to_par_row(std::string_view pattern, const DetailValue& average) const {
        // An empty average gives 0 here, so its row carries a value of 0 and the green of
        // to_par_colour behind a lone plus sign. A negative average gets no sign added, as its own
        // minus comes with the number.
        const double v = average.value();
        std::string figure = v >= 0 ? "+" : "";
        figure += average.empty() ? "" : cut(v, 5);
        return {line(pattern, figure), v, BarKind::ToPar, 0, to_par_colour(v)};
    }

    DetailRow gir_row(std::string_view pattern, const DetailValue& percent, int greens, int holes) const {
        // Caption, bar length and colour all start from the same percent value, while the counts
        // after it are the uncut tallies.
        return {line(pattern, percent.printed() + " " + count_of(greens, holes)), percent.value(),
                BarKind::Percentage, 0, percentage_colour(percent.value())};
    }

    DetailRow par_fairway_row(std::string_view pattern, const DetailValue& ratio, int fairways,
                              int holes) const {
        // The caption shows the ratio times 100, but the bar and its colour take the ratio itself.
        // A ratio of 0.5 reads as 50 percent and is blue by ratio_colour.
        return {line(pattern, cut(ratio.value() * 100, 5) + count_of(fairways, holes)), ratio.value(),
                BarKind::Ratio, 0, ratio_colour(ratio.value())};
    }

    DetailRow putting_row(std::string_view pattern, const DetailValue& average) const {
        return {line(pattern, average.printed()), average.value(), BarKind::Putting, 0,
                putting_colour(average.value())};
    }

    DetailRow scoring_row(std::string_view pattern, const DetailValue& average, int par) const {
        // The par goes into the row as well as into the colour; the other row makers here put 0 in
        // that place.
        return {line(pattern, average.printed()), average.value(), BarKind::Scoring, par,
                scoring_colour(average.value(), par)};
    }

  private:
    const TextWording& wording_;
};

}  // namespace

// Builds the views in fixed order: fairways, greens, sand, putting, scoring and a summary. Callers
// find a view by its index, so a reordering here changes what each index shows.
std::array<DetailView, 6> detail_views(const DetailStatistics& s, const TextWording& wording) {
    const Captions c(wording);
    const DetailTallies& t = s.tallies;
    const int fairways = t.par4_fairways + t.par5_fairways;
    const int fairway_holes = t.par4_holes + t.par5_holes;
    const double ratio = s.fairway_ratio.value();
    const std::string fairway_items = number_item(ratio * 100) + c.count_of(fairways, fairway_holes);

    const DetailRow all_fairways{c.line(HW_TR("Holtwinder", "All Fairways %: %1"), fairway_items), ratio,
                                 BarKind::Ratio, 0, ratio_colour(ratio)};
    // Built once and used in both the greens view and the summary, as sand_saves below is for the
    // sand view, so the two places cannot show different figures.
    const DetailRow overall_gir = c.gir_row(HW_TR("Holtwinder", "Overall GIR %: %1"), s.gir_percent,
                                            t.par3_gir + t.par4_gir + t.par5_gir, t.holes);
    const double sand_percent = s.sand_save_percent.value();
    const DetailRow sand_saves{c.line(HW_TR("Holtwinder", "Sand Save %: %1"),
                                      s.sand_save_percent.printed() + c.count_of(t.sand_saves, t.sand_holes)),
                               sand_percent, BarKind::Percentage, 0, percentage_colour(sand_percent)};
    const double putting = s.putting_average.value();
    const double up_and_down = s.up_and_down_percent.value();

    std::array<DetailView, 6> views;
    views[0] = {
        all_fairways,
        c.par_fairway_row(HW_TR("Holtwinder", "Par 4 Fairway %: %1"), s.par4_fairway_ratio, t.par4_fairways,
                          t.par4_holes),
        c.par_fairway_row(HW_TR("Holtwinder", "Par 5 Fairway %: %1"), s.par5_fairway_ratio, t.par5_fairways,
                          t.par5_holes),
        c.to_par_row(HW_TR("Holtwinder", "Average to Par Hitting Fairways: %1"), s.to_par_hit_fairways),
        c.to_par_row(HW_TR("Holtwinder", "Average to Par Missing Fairways: %1"), s.to_par_missed_fairways),
    };
    views[1] = {
        overall_gir,
        c.gir_row(HW_TR("Holtwinder", "Par 3 GIR %: %1"), s.par3_gir_percent, t.par3_gir, t.par3_holes()),
        c.gir_row(HW_TR("Holtwinder", "Par 4 GIR %: %1"), s.par4_gir_percent, t.par4_gir, t.par4_holes),
        c.gir_row(HW_TR("Holtwinder", "Par 5 GIR %: %1"), s.par5_gir_percent, t.par5_gir, t.par5_holes),
        c.to_par_row(HW_TR("Holtwinder", "Average to Par Hitting Greens: %1"), s.to_par_hit_greens),
        c.to_par_row(HW_TR("Holtwinder", "Average to Par Missing Greens: %1"), s.to_par_missed_greens),
    };
    // Each row here has its own colour rule: sand scoring and sand putting share the to-par scale
    // for their bars but not their limits.
    views[2] = {
        sand_saves,
        {c.line(HW_TR("Holtwinder", "Sand Scoring Avg from par: %1"), s.sand_to_par.printed()),
         s.sand_to_par.value(), BarKind::ToPar, 0, sand_scoring_colour(s.sand_to_par.value())},
        {c.line(HW_TR("Holtwinder", "Sand Putting Avg: %1"), s.sand_putting.printed()),
         s.sand_putting.value(), BarKind::ToPar, 0, sand_putting_colour(s.sand_putting.value())},
    };
    views[3] = {
        c.putting_row(HW_TR("Holtwinder", "Overall Putting Avg: %1"), s.putting_average),
        c.putting_row(HW_TR("Holtwinder", "Par 3 Putting: %1"), s.par3_putting),
        c.putting_row(HW_TR("Holtwinder", "Par 4 Putting: %1"), s.par4_putting),
        c.putting_row(HW_TR("Holtwinder", "Par 5 Putting: %1"), s.par5_putting),
    };
    // The par given here must match the par of the average beside it, since the colour is judged
    // against it.
    views[4] = {
        c.scoring_row(HW_TR("Holtwinder", "Par 3 Scoring Avg: %1"), s.par3_scoring, 3),
        c.scoring_row(HW_TR("Holtwinder", "Par 4 Scoring Avg: %1"), s.par4_scoring, 4),
        c.scoring_row(HW_TR("Holtwinder", "Par 5 Scoring Avg: %1"), s.par5_scoring, 5),
    };
    // The summary repeats the overall figures. Its fairway row is made anew because its caption is
    // shorter than that of all_fairways, though ratio, counts and colour are the same.
    views[5] = {
        {c.line(HW_TR("Holtwinder", "Fairway %: %1"), fairway_items), ratio, BarKind::Ratio, 0,
         ratio_colour(ratio)},
        overall_gir,
        {c.line(HW_TR("Holtwinder", "Up & Down %: %1"),
                s.up_and_down_percent.printed() + c.count_of(t.up_and_downs, t.missed_gir_holes)),
         up_and_down, BarKind::Percentage, 0, percentage_colour(up_and_down)},
        sand_saves,
        // Drawn on the to-par scale: an average of three putts or more fills the box here.
        {c.line(HW_TR("Holtwinder", "Overall Putting Avg: %1"), s.putting_average.printed()), putting,
         BarKind::ToPar, 0, putting_colour(putting)},
    };
    return views;
}

// Runs the whole chain for one round. The pars must be in hole order, hole 1 first, as tally_round
// looks them up by hole number.
std::array<DetailView, 6> detail_views(const RoundRecord& round, const std::array<double, kHoles>& pars,
                                       const TextWording& wording) {
    return detail_views(detail_statistics(tally_round(round, pars)), wording);
}

}  // namespace hw
