#include "ui/qt_painter_canvas.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "ui/qt_text.hpp"

namespace hw {

QColor to_qcolor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

namespace {

// Qt measures angles in sixteenths of a degree, counterclockwise from 3 o'clock, like the canvas.
int sixteenths(double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

// Each call sets what it needs and leaves the painter as it found it.
class PainterState {
  public:
    explicit PainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterState() { painter_.restore(); }
    PainterState(const PainterState&) = delete;
    PainterState& operator=(const PainterState&) = delete;

  private:
    QPainter& painter_;
};

// The drawing's coordinates are pixels of the screen whatever the device: a font sized in points
// would grow again with the device's resolution (a printer's 1200 dots to the inch), so it is
// sized in the pixels it takes on the screen.
QFont screen_pixel_font(const QFont& font) {
    if (font.pixelSize() > 0) {
        return font;
    }
    QFont sized(font);
    sized.setPixelSize(QFontInfo(font).pixelSize());
    return sized;
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter, const QFont& font, QColor background)
    : painter_(painter), font_(screen_pixel_font(font)), background_(background) {}

void PainterCanvas::clear() {
    painter_.fillRect(painter_.window(), background_);
}

void PainterCanvas::point(double x, double y, Rgb colour) {
    const PainterState state(painter_);
    painter_.setPen(to_qcolor(colour));
    painter_.drawPoint(QPointF(x, y));
}

void PainterCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width, LineStyle style) {
    const PainterState state(painter_);
    QPen pen(to_qcolor(colour));
    pen.setWidth(width);
    pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    const PainterState state(painter_);
    const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (filled) {
        painter_.fillRect(rect, to_qcolor(colour));
    } else {
        painter_.setPen(to_qcolor(colour));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(rect);
    }
}

void PainterCanvas::pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                               Rgb outline) {
    const PainterState state(painter_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(to_qcolor(outline));
    painter_.setBrush(to_qcolor(fill));
    const QRectF bounds(cx - radius, cy - radius, 2 * radius, 2 * radius);
    double span = end - start;
    if (span < 0) {
        span += 2 * std::numbers::pi;  // runs counterclockwise through 3 o'clock
    }
    painter_.drawPie(bounds, sixteenths(start), sixteenths(span));
}

void PainterCanvas::disc(double cx, double cy, double radius, Rgb fill, Rgb outline) {
    const PainterState state(painter_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(to_qcolor(outline));
    painter_.setBrush(to_qcolor(fill));
    painter_.drawEllipse(QPointF(cx, cy), radius, radius);
}

void PainterCanvas::text(double x, double y, std::string_view text, Rgb colour) {
    const PainterState state(painter_);
    painter_.setFont(font_);
    painter_.setPen(to_qcolor(colour));
    painter_.drawText(QPointF(x, y + QFontMetricsF(font_, painter_.device()).ascent()), qt_tr(text));
}

double PainterCanvas::text_height() const {
    return QFontMetricsF(font_, painter_.device()).height();
}

double PainterCanvas::text_width(std::string_view text) const {
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(qt_tr(text));
}

std::string PainterCanvas::wording(std::string_view marked) const {
    return qt_wording(marked);
}

}  // namespace hw
