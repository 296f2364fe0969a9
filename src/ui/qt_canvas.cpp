/*
 * Paints each drawing call at once into a retained image and keeps it as a closure, so that replay
 * can run the same calls on another canvas. CanvasWidget copies that image to the screen and
 * resizes it along with itself. Descriptions take a separate path: a described line or table
 * changes the description, the canvas calls its listener, and the widget raises a version number
 * and queues one refresh of its accessible children. frame_graph_window puts such a widget under
 * the shared menus.
 */
#include "ui/qt_canvas.hpp"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "ui/qt_canvas_accessibility.hpp"
#include "ui/qt_text.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

QtCanvas::QtCanvas(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(background_);
}

void QtCanvas::resize(QSize size) {
    // An empty size is ignored and the old image stays. Growing fills the new area with the
    // background and keeps the drawing at the top left; shrinking crops the image, while calls_
    // still holds the whole drawing.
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
    calls_.clear();
    // The listener hears nothing when there was no description to drop.
    if (!description_.empty()) {
        description_.clear();
        description_changed();
    }
}

// The image gets the font and background set at this moment; a later change of either does not
// repaint what is already drawn.
void QtCanvas::keep(Call call) {
    QPainter painter(&image_);
    PainterCanvas on_image(painter, font_, background_);
    call(on_image);
    calls_.push_back(std::move(call));
}

void QtCanvas::replay(Canvas& canvas) const {
    for (const Call& call : calls_) {
        call(canvas);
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
    keep([=](Canvas& canvas) { canvas.point(x, y, colour); });
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Rgb colour, int width, LineStyle style) {
    keep([=](Canvas& canvas) { canvas.line(x1, y1, x2, y2, colour, width, style); });
}

void QtCanvas::rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    keep([=](Canvas& canvas) { canvas.rectangle(x1, y1, x2, y2, colour, filled); });
}

void QtCanvas::pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                          Rgb outline) {
    keep([=](Canvas& canvas) { canvas.pie_sector(cx, cy, radius, start, end, fill, outline); });
}

void QtCanvas::disc(double cx, double cy, double radius, Rgb fill, Rgb outline) {
    keep([=](Canvas& canvas) { canvas.disc(cx, cy, radius, fill, outline); });
}

void QtCanvas::text(double x, double y, std::string_view text, Rgb colour) {
    // The closure outlives the caller's string_view, so it owns a copy of the text.
    keep([=, kept = std::string(text)](Canvas& canvas) { canvas.text(x, y, kept, colour); });
}

double QtCanvas::text_height() const {
    return QFontMetricsF(font_).height();
}

double QtCanvas::text_width(std::string_view text) const {
    return QFontMetricsF(font_).horizontalAdvance(qt_tr(text));
}

std::string QtCanvas::wording(std::string_view marked) const {
    return qt_wording(marked);
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.set_font(font());
    install_canvas_accessibility();
    canvas_.on_description_change([this] { description_changed(); });
}

void CanvasWidget::description_changed() {
    // Counted even with no screen reader active, so that a later query notices that its pieces are
    // out of date.
    ++description_version_;
    // A drawing says many things at once; a listening screen reader hears them once it is done.
    if (announcement_pending_ || !QAccessible::isActive()) {
        return;
    }
    announcement_pending_ = true;
    // The zero timer fires back in the event loop, so ten lines described in one drawing give one
    // refresh. With this as its context, it is dropped if the widget dies first.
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
                        Prompter* prompter, const std::function<void()>& change_player) {
    auto* menus = new QMenuBar(window);
    QMenu* file = menus->addMenu(qt_tr(HW_TR("Holtwinder", "&File")));
    QAction* exit = file->addAction(qt_tr(HW_TR("Holtwinder", "E&xit")), window, &QWidget::close);
    add_save_picture_action(file, exit, surface, prompter);
    add_print_action(file, exit, surface, prompter);
    QMenu* player = menus->addMenu(qt_tr(HW_TR("Holtwinder", "&Player")));
    player->addAction(qt_tr(HW_TR("Holtwinder", "&Change")), window, change_player);

    // Shown only when the menus do not fit; a screen reader still needs its name.
    if (auto* more = menus->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        name_control(more, HW_TR("Holtwinder", "More menus"));
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menus);
    layout->addWidget(surface);
    // Gives drawings made before the first resizeEvent the full screen to paint on; from then on
    // the canvas follows the widget's size.
    surface->canvas().resize(screen);
    name_control(surface, surface_name);
}

}  // namespace hw
