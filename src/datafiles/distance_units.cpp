/*
 * Converts lengths between the stored yards and the unit shown, and picks the words and the
 * settings key for that unit. Metres are rounded in both directions, while yards pass through
 * untouched, fractions included.
 */
#include "datafiles/distance_units.hpp"

#include "datafiles/marked_text.hpp"

#include <cmath>

namespace hw {

double metres_of_yards(double yards) {
    return std::round(yards * kMetresPerYard);
}

double yards_of_metres(double metres) {
    return std::round(metres / kMetresPerYard);
}

double shown_distance(double yards, DistanceUnit unit) {
    return unit == DistanceUnit::Metres ? metres_of_yards(yards) : yards;
}

// Not an exact inverse of shown_distance() in metres: 414 and 415 yards both show as 379, and 379
// / 0.9144 = 414.48 is stored as 414.
double stored_yards(double shown, DistanceUnit unit) {
    return unit == DistanceUnit::Metres ? yards_of_metres(shown) : shown;
}

// The views point at string literals, so they stay valid after the return.
DistanceWords distance_words(DistanceUnit unit) {
    if (unit == DistanceUnit::Metres) {
        return {HW_TR("Holtwinder", "Metres"),
                HW_TR("Holtwinder", "METRES"),
                HW_TR("Holtwinder", "Metres %1"),
                HW_TR("Holtwinder", "Metres:"),
                HW_TR("Holtwinder", "Front nine metres"),
                HW_TR("Holtwinder", "Back nine metres")};
    }
    return {HW_TR("Holtwinder", "Yards"),
            HW_TR("Holtwinder", "YARDS"),
            HW_TR("Holtwinder", "Yards %1"),
            HW_TR("Holtwinder", "Yardage:"),
            HW_TR("Holtwinder", "Front nine yards"),
            HW_TR("Holtwinder", "Back nine yards")};
}

DistanceUnit default_distance_unit(bool metric_measurement) {
    return metric_measurement ? DistanceUnit::Metres : DistanceUnit::Yards;
}

std::string_view distance_unit_key(DistanceUnit unit) {
    return unit == DistanceUnit::Metres ? "metres" : "yards";
}

// The match is exact, capitals included: "Metres" or an empty key gives nothing.
std::optional<DistanceUnit> distance_unit_of_key(std::string_view key) {
    if (key == "metres") {
        return DistanceUnit::Metres;
    }
    if (key == "yards") {
        return DistanceUnit::Yards;
    }
    return std::nullopt;
}

}  // namespace hw
