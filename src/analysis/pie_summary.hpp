#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

inline constexpr std::string_view kPieFile = "pie.tmp";
inline constexpr std::size_t kPieClasses = 6;

// Strokes against par: 0 eagle, 1 birdie, 2 par, 3 bogey, 4 double, 5 worse. Fewer strokes than
// an eagle (an ace on a par 4, a blank hole) belong to no class.
std::optional<std::size_t> score_category(double strokes, double par);
// Putts: 0 to 4, and 5 for more than 4. Anything else (a negative or broken count) has no class.
std::optional<std::size_t> putt_class(double putts);

// A player's classified totals over all counted rounds, as the six pie graphs draw them. The
// hole numbers of `fairways` and `greens` count every played hole of that par; the category
// counts only the holes that fall in a class.
struct PieSummary {
    std::array<std::array<double, kPieClasses>, 3> categories{};  // par 3, 4, 5
    // hit on par 4, par-4 holes, hit on par 5, par-5 holes
    std::array<double, 4> fairways{};
    // in regulation on par 3, par-3 holes, on par 4, par-4 holes, on par 5, par-5 holes
    std::array<double, 6> greens{};
    std::array<double, kPieClasses> putts{};
    double sand_fraction = 0;         // sand saves / sand holes, 0 without a sand hole
    std::array<double, 3> strokes{};  // total strokes on par 3, 4, 5

    // The 37 values as the seven lines of pie.tmp.
    std::vector<std::vector<double>> lines() const;
    bool operator==(const PieSummary&) const = default;
};

// Reads the player's rounds (the last line of players.txt with this display name gives the
// number) and classifies every hole of every round stored under that very name. A round whose
// course and tees match no tee set has no pars and is left out. Nothing when no round counted or
// the round file cannot be read.
std::optional<PieSummary> pie_summary(const DataDir& dir, std::string_view display_name);

std::string pie_no_rounds_message(std::string_view display_name, const TextWording& wording = as_written);

// pie.tmp: seven lines in the record encoding, always only the newest totals.
std::string encode_pie_summary(const PieSummary& summary);
std::optional<PieSummary> parse_pie_summary(std::string_view content);
[[nodiscard]] bool write_pie_file(const DataDir& dir, const PieSummary& summary);
std::optional<PieSummary> read_pie_file(const DataDir& dir);

}  // namespace hw
