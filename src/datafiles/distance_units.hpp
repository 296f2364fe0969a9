#pragma once

#include <optional>
#include <string_view>

namespace hw {

// The unit the desktop program shows hole lengths in. courses.txt always holds yards; metres are
// whole metres worked out from them and back.
enum class DistanceUnit { Yards, Metres };

inline constexpr double kMetresPerYard = 0.9144;

// A yardage in whole metres, and whole metres as the whole yards stored for them. A yard is
// shorter than a metre, so every whole metre comes back as itself: round(round(m / 0.9144) x 0.9144)
// is m. Two yardages may share a metre, which is why a length the golfer leaves alone is written
// back as the yards it was.
double metres_of_yards(double yards);
double yards_of_metres(double metres);

// A stored yardage as shown in `unit`: unchanged in yards, whole metres in metres.
double shown_distance(double yards, DistanceUnit unit);
// A length typed in `unit` as the yards stored for it.
double stored_yards(double shown, DistanceUnit unit);

// The words a window, table or picture heads its lengths with.
struct DistanceWords {
    std::string_view heading;     // "Yards" / "Metres": a column, a card row, a hole box's name
    std::string_view capitals;    // "YARDS" / "METRES": the course editor's column head
    std::string_view hole_box;    // "Yards %1" / "Metres %1": the name of hole %1's length box
    std::string_view caption;     // "Yardage:" / "Metres:": the round entry's current hole
    std::string_view front_nine;  // "Front nine yards" / "Front nine metres": the editor's total box
    std::string_view back_nine;   // "Back nine yards" / "Back nine metres"
};
DistanceWords distance_words(DistanceUnit unit);

// The unit a golfer starts with: metres where the measurement system is metric.
DistanceUnit default_distance_unit(bool metric_measurement);

// The unit as kept in the settings, "yards" or "metres", and read back; anything else is nothing
// (the default then holds).
std::string_view distance_unit_key(DistanceUnit unit);
std::optional<DistanceUnit> distance_unit_of_key(std::string_view key);

}  // namespace hw
