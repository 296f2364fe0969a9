#pragma once

#include <string>
#include <vector>

#include "ui/canvas.hpp"

namespace hw {

// A Canvas for tests: keeps every call as one line of text, numbers rounded to two decimals,
// so a test can pin a drawing recipe exactly ("line 10 20 30 40 255,0,0 w1 solid"), and what the
// recipe says in words.
// Text is 12 pixels high and 7 pixels wide per character.
class RecordingCanvas : public Canvas {
  public:
    void clear() override;
    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width = 1,
              LineStyle style = LineStyle::Solid) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                    Rgb outline) override;
    void disc(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
    void text(double x, double y, std::string_view text, Rgb colour) override;
    double text_height() const override { return 12; }
    double text_width(std::string_view text) const override { return 7.0 * static_cast<double>(text.size()); }
    void describe(std::string_view line) override;
    void describe_table(DescribedTable table) override;
    std::string wording(std::string_view marked) const override { return language(marked); }

    // How this surface words a marked pattern; a test sets another language to see the recipe
    // put its texts together from translated patterns.
    TextWording language = as_written;

    const std::vector<std::string>& calls() const { return calls_; }
    // The calls that begin with this word ("line", "text", ...).
    std::vector<std::string> calls_of(std::string_view kind) const;
    // What the recipe said in words since the last clear(), kept apart from the drawing calls.
    const CanvasDescription& description() const { return description_; }

  private:
    std::vector<std::string> calls_;
    CanvasDescription description_;
};

// "12.5" style text used by the recording: two decimals at most, trailing zeros dropped.
std::string recorded_number(double value);
std::string recorded_colour(Rgb colour);

}  // namespace hw
