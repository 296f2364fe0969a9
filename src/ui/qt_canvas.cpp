#include "ui/qt_canvas.hpp"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "ui/qt_canvas_accessibility.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

QColor to_qcolor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

namespace {

QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt measures angles in sixteenths of a degree, counterclockwise from 3 o'clock, like the canvas.
int sixteenths(double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
}

}  // namespace

QtCanvas::QtCanvas(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(background_);
}

void QtCanvas::resize(QSize size) {
    if (size == image_.size() || size.isEmpty()) {
        return;
    }
    QImage larger(size, QImage::Format_RGB32);
    larger.fill(background_);
    QPainter painter(&larger);
    painter.drawImage(0, 0, image_);
    image_ = larger;
}

void QtCanvas::clear() {
    image_.fill(background_);
    if (!description_.empty()) {
        description_.clear();
        description_changed();
    }
}

void QtCanvas::describe(std::string_view line) {
    description_.add_line(line);
    description_changed();
}

void QtCanvas::describe_table(DescribedTable table) {
    description_.add_table(std::move(table));
    description_changed();
}

void QtCanvas::description_changed() const {
    if (description_changed_) {
        description_changed_();
    }
}

void QtCanvas::point(double x, double y, Rgb colour) {
    QPainter painter(&image_);
    painter.setPen(to_qcolor(colour));
    painter.drawPoint(QPointF(x, y));
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width, LineStyle style) {
    QPainter painter(&image_);
    QPen pen(to_qcolor(colour));
    pen.setWidth(width);
    pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    QPainter painter(&image_);
    const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (filled) {
        painter.fillRect(rect, to_qcolor(colour));
    } else {
        painter.setPen(to_qcolor(colour));
        painter.drawRect(rect);
    }
}

void QtCanvas::pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                          Rgb outline) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(to_qcolor(outline));
    painter.setBrush(to_qcolor(fill));
    const QRectF bounds(cx - radius, cy - radius, 2 * radius, 2 * radius);
    double span = end - start;
    if (span < 0) {
        span += 2 * std::numbers::pi;  // runs counterclockwise through 3 o'clock
    }
    painter.drawPie(bounds, sixteenths(start), sixteenths(span));
}

void QtCanvas::disc(double cx, double cy, double radius, Rgb fill, Rgb outline) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(to_qcolor(outline));
    painter.setBrush(to_qcolor(fill));
    painter.drawEllipse(QPointF(cx, cy), radius, radius);
}

void QtCanvas::text(double x, double y, std::string_view text, Rgb colour) {
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(to_qcolor(colour));
    const QFontMetricsF metrics(font_);
    painter.drawText(QPointF(x, y + metrics.ascent()), to_qt(text));
}

double QtCanvas::text_height() const {
    return QFontMetricsF(font_).height();
}

double QtCanvas::text_width(std::string_view text) const {
    return QFontMetricsF(font_).horizontalAdvance(to_qt(text));
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.set_font(font());
    install_canvas_accessibility();
    canvas_.on_description_change([this] { description_changed(); });
}

void CanvasWidget::description_changed() {
    ++description_version_;
    // A drawing says many things at once; a listening screen reader hears them once it is done.
    if (announcement_pending_ || !QAccessible::isActive()) {
        return;
    }
    announcement_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        announcement_pending_ = false;
        refresh_canvas_accessibility(this);
    });
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image());
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    canvas_.resize(size());
}

void frame_graph_window(QWidget* window, CanvasWidget* surface, QSize screen, std::string_view surface_name,
                        const std::function<void()>& change_player) {
    auto* menus = new QMenuBar(window);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), window, &QWidget::close);
    QMenu* player = menus->addMenu(QStringLiteral("&Player"));
    player->addAction(QStringLiteral("&Change"), window, change_player);

    // Shown only when the menus do not fit; a screen reader still needs its name.
    if (auto* more = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        name_control(more, "More menus");
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menus);
    layout->addWidget(surface);
    surface->canvas().resize(screen);
    name_control(surface, surface_name);
}

}  // namespace hw
