/*
 * Turns each drawing call into one line of text, a kind word followed by its arguments, and
 * appends it to the list that tests compare. Spoken lines and tables go to a separate description
 * instead, so they leave no trace among the calls. Clearing is itself recorded as a call and keeps
 * the earlier ones, while it empties the description.
 */
#include "ui/recording_canvas.hpp"

#include <cmath>
#include <cstdio>

namespace hw {

std::string recorded_number(double value) {
    // Rounding comes before the sign is dealt with: -0.001 rounds to a negative zero, which the
    // next step turns into a plain 0, while 666.6667 becomes 666.67.
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0) {
        rounded = 0;  // no "-0"
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text(buffer);
    // The loop stops at the point, so zeros in front of it survive: "250.00" becomes "250." and
    // then "250", and "535.50" becomes "535.5".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string recorded_colour(Rgb colour) {
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
}

void RecordingCanvas::clear() {
    calls_.emplace_back("clear");
    description_.clear();
}

void RecordingCanvas::describe(std::string_view line) {
    description_.add_line(line);
}

void RecordingCanvas::describe_table(DescribedTable table) {
    description_.add_table(std::move(table));
}

namespace {

// Appending piece by piece keeps the recording cheap and clear of temporaries.
std::string call(std::string_view kind, std::initializer_list<double> values) {
    std::string text(kind);
    for (const double value : values) {
        text += ' ';
        text += recorded_number(value);
    }
    return text;
}

// Brings its own leading space, so fill and outline can be added one after the other.
void add_colour(std::string& text, Rgb colour) {
    text += ' ';
    text += recorded_colour(colour);
}

}  // namespace

void RecordingCanvas::point(double x, double y, Rgb colour) {
    std::string text = call("point", {x, y});
    add_colour(text, colour);
    calls_.push_back(std::move(text));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           LineStyle style) {
    std::string text = call("line", {x1, y1, x2, y2});
    add_colour(text, colour);
    text += " w";
    text += std::to_string(width);
    text += style == LineStyle::Dotted ? " dotted" : " solid";
    calls_.push_back(std::move(text));
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    std::string text = call("rect", {x1, y1, x2, y2});
    add_colour(text, colour);
    text += filled ? " filled" : " outline";
    calls_.push_back(std::move(text));
}

void RecordingCanvas::pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                                 Rgb outline) {
    std::string text = call("sector", {cx, cy, radius});
    char angles[96];
    // Angles keep four decimals; the two of recorded_number would make nearby sector borders look
    // the same.
    std::snprintf(angles, sizeof angles, " %.4f %.4f", start, end);
    text += angles;
    add_colour(text, fill);
    add_colour(text, outline);
    calls_.push_back(std::move(text));
}

void RecordingCanvas::disc(double cx, double cy, double radius, Rgb fill, Rgb outline) {
    std::string text = call("disc", {cx, cy, radius});
    add_colour(text, fill);
    add_colour(text, outline);
    calls_.push_back(std::move(text));
}

void RecordingCanvas::text(double x, double y, std::string_view text, Rgb colour) {
    std::string recorded = call("text", {x, y});
    add_colour(recorded, colour);
    recorded += " [";
    // The brackets make leading and trailing spaces of the text visible in a comparison.
    recorded += text;
    recorded += ']';
    calls_.push_back(std::move(recorded));
}

std::vector<std::string> RecordingCanvas::calls_of(std::string_view kind) const {
    std::vector<std::string> result;
    for (const auto& call : calls_) {
        // The kind must end at a space or at the end of the line, so a longer word that merely
        // starts with it does not match. The size is compared first, which keeps the index in
        // range for "clear", a line without arguments.
        if (call.starts_with(kind) && (call.size() == kind.size() || call[kind.size()] == ' ')) {
            result.push_back(call);
        }
    }
    return result;
}

}  // namespace hw
