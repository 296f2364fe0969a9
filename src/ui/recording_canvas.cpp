#include "ui/recording_canvas.hpp"

#include <cmath>
#include <cstdio>

namespace hw {

std::string recorded_number(double value) {
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0) {
        rounded = 0;  // no "-0"
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text(buffer);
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

namespace {

std::string numbers(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        text += " " + recorded_number(value);
    }
    return text;
}

}  // namespace

void RecordingCanvas::clear() { calls_.push_back("clear"); }

void RecordingCanvas::point(double x, double y, Rgb colour) {
    calls_.push_back("point" + numbers({x, y}) + " " + recorded_colour(colour));
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width, LineStyle style) {
    calls_.push_back("line" + numbers({x1, y1, x2, y2}) + " " + recorded_colour(colour) + " w" +
                     std::to_string(width) + (style == LineStyle::Dotted ? " dotted" : " solid"));
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    calls_.push_back("rect" + numbers({x1, y1, x2, y2}) + " " + recorded_colour(colour) +
                     (filled ? " filled" : " outline"));
}

void RecordingCanvas::pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                                 Rgb outline) {
    char angles[96];
    std::snprintf(angles, sizeof angles, " %.4f %.4f", start, end);
    calls_.push_back("sector" + numbers({cx, cy, radius}) + angles + " " + recorded_colour(fill) + " " +
                     recorded_colour(outline));
}

void RecordingCanvas::disc(double cx, double cy, double radius, Rgb fill, Rgb outline) {
    calls_.push_back("disc" + numbers({cx, cy, radius}) + " " + recorded_colour(fill) + " " +
                     recorded_colour(outline));
}

void RecordingCanvas::text(double x, double y, std::string_view text, Rgb colour) {
    calls_.push_back("text" + numbers({x, y}) + " " + recorded_colour(colour) + " [" + std::string(text) + "]");
}

std::vector<std::string> RecordingCanvas::calls_of(std::string_view kind) const {
    std::vector<std::string> result;
    for (const auto& call : calls_) {
        if (call.starts_with(kind) && (call.size() == kind.size() || call[kind.size()] == ' ')) {
            result.push_back(call);
        }
    }
    return result;
}

}  // namespace hw
