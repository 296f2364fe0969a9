#pragma once

#include <vector>

#include "analysis/report.hpp"
#include "datafiles/marked_text.hpp"
#include "ui/canvas.hpp"
#include "ui/screen_size.hpp"

namespace hw {

inline constexpr Rgb kReportBandGrey{192, 192, 192};
inline constexpr Rgb kScoreGridViolet{155, 100, 255};
inline constexpr std::string_view kScoreGraphTitle = HW_TR("Holtwinder", "PLAYER SCORING PROGRESSION");
inline constexpr std::string_view kReportTableName = HW_TR("Holtwinder", "Performance report table");
inline constexpr std::string_view kReportColourKey =
    HW_TR("Holtwinder",
          "In the LAST 5, LAST 10 and LAST 20 columns blue is better than the average, red worse and cyan "
          "the same");

// Where the score graph lies, in fractions of the screen: narrower margins on larger screens.
struct ScoreGraphBox {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double title_x = 0;  // the status line moves here as well
    double title_y = 0;
    double left_label_x = 0;
};

ScoreGraphBox score_graph_box(ScreenSize screen);

// The status line's last words, the report's title: "Performance Report for NAME".
std::string report_title(std::string_view display_name, const TextWording& wording = as_written);
// Where the status line stands at the top of the band: above the middle, or once a score graph is
// drawn, at the graph's title.
double report_title_x(bool with_score_graph, ScreenSize screen);
// The title where the window's status line shows it, for a picture drawn without the window.
void draw_report_title(Canvas& canvas, std::string_view display_name, bool with_score_graph,
                       ScreenSize screen);

// The light grey band across the top of the report on which the table stands.
void draw_report_band(Canvas& canvas, ScreenSize screen);

// Row and column labels and the 48 cells in their colours, on the band; described as well.
void draw_report_table(Canvas& canvas, const PerformanceReport& report, ScreenSize screen);

// The table in words: every cell with its row, its column and what its colour means, then the
// key to the colours.
void describe_report_table(Canvas& canvas, const PerformanceReport& report);

// "PLAYER SCORING PROGRESSION": the violet grid with its score labels, the score of every round in
// red and its running mean in a thicker red line. Described as its title, its score range and the
// scores in round order.
void draw_score_graph(Canvas& canvas, const std::vector<double>& scores, const ScoreScale& scale,
                      ScreenSize screen);

}  // namespace hw
