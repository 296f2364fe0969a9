/*
 * Turns the counts of a PieSummary into the fractions the pies are drawn from, and fractions and
 * names into legend, title and message texts. pie_figures does the arithmetic and leaves a figure
 * empty or unmarked where its divisor is 0. The text functions take single values and do not need
 * the summary. Labels and patterns go through the given wording before a number or name is added,
 * so a translation is looked up by the marked text and not by the filled one.
 */
#include "analysis/pie_figures.hpp"

#include "datafiles/value_text.hpp"

namespace hw {

namespace {

// Shares of the whole in the order of the counts: 1, 0, 3, 0, 0, 0 gives 0.25, 0, 0.75 and zeros.
// The total is tested before the division, so counts that are all zero give nothing instead of six
// NaN values.
std::optional<SixFractions> fractions_of(const std::array<double, kPieClasses>& counts) {
    double total = 0;
    for (const double count : counts) {
        total += count;
    }
    if (total == 0) {
        return std::nullopt;
    }
    SixFractions fractions{};
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        fractions[i] = counts[i] / total;
    }
    return fractions;
}

}  // namespace

PieFigures pie_figures(const PieSummary& summary) {
    PieFigures figures;
    std::array<double, kPieClasses> all{};
    for (const auto& par : summary.categories) {
        for (std::size_t i = 0; i < kPieClasses; ++i) {
            all[i] += par[i];
        }
    }
    figures.overall = fractions_of(all);

    for (std::size_t p = 0; p < 3; ++p) {
        double holes = 0;
        for (const double count : summary.categories[p]) {
            holes += count;
        }
        ParFigures& par = figures.by_par[p];
        // This test also covers the dereference below: fractions_of adds up the same counts, so
        // with holes above 0 it returns a value.
        if (holes > 0) {
            par.has_holes = true;
            par.fractions = *fractions_of(summary.categories[p]);
            par.average = summary.strokes[p] / holes;
        }
    }

    // Odd places hold the holes and even places the hits. Par 4 and par 5 are pooled, so 5 of 10
    // and 1 of 4 give 6 / 14, not the mean of the two shares.
    const double fairway_holes = summary.fairways[1] + summary.fairways[3];
    if (fairway_holes > 0) {
        figures.fairways = (summary.fairways[0] + summary.fairways[2]) / fairway_holes;
    }
    const double green_holes = summary.greens[1] + summary.greens[3] + summary.greens[5];
    if (green_holes > 0) {
        figures.greens = (summary.greens[0] + summary.greens[2] + summary.greens[4]) / green_holes;
    }
    figures.sand = summary.sand_fraction;
    figures.putting = fractions_of(summary.putts);
    return figures;
}

std::string percent_text(double fraction, std::size_t characters) {
    return cut(fraction * 100, characters);
}

std::string legend_text(std::string_view label, double fraction, std::size_t characters,
                        const TextWording& wording) {
    return wording(label) + percent_text(fraction, characters) + " %";
}

std::array<std::string, kPieClasses> six_legend_texts(const std::array<std::string_view, kPieClasses>& labels,
                                                      const SixFractions& fractions,
                                                      std::size_t others_characters,
                                                      const TextWording& wording) {
    std::array<std::string, kPieClasses> texts;
    for (std::size_t i = 0; i < kPieClasses; ++i) {
        // With others_characters at 4, a last share of 2/7 reads 28.5, where the rows above would
        // show 28.57.
        texts[i] =
            legend_text(labels[i], fractions[i], i == kPieClasses - 1 ? others_characters : 5, wording);
    }
    return texts;
}

std::string par_average_text(int par, double average, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "Par %1 Scoring Average:%2")),
                   {std::to_string(par), cut(average, 5)});
}

std::size_t others_characters_of_par(int par) {
    return par == 3 ? 5 : 4;
}

TwoPartTexts two_part_texts(std::string_view success_label, std::string_view miss_label,
                            std::optional<double> fraction, const TextWording& wording) {
    // A missing fraction needs its own case: treated as 0, it would make the miss row 100.
    if (!fraction) {
        return {legend_text(success_label, 0, 5, wording), legend_text(miss_label, 0, 5, wording)};
    }
    // Each row is cut on its own, so the two need not add up to 100: 4/7 gives 57.14 and 42.85.
    return {legend_text(success_label, *fraction, 5, wording),
            legend_text(miss_label, 1 - *fraction, 5, wording)};
}

std::string pie_graph_title(const PieGraphInfo& graph, std::string_view display_name,
                            const TextWording& wording) {
    return fill_in(wording(graph.title), {display_name});
}

std::string norounds_message(std::string_view display_name, const TextWording& wording) {
    return fill_in(wording(HW_TR("Holtwinder", "No rounds to graph for %1")), {display_name});
}

}  // namespace hw
