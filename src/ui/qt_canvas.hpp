#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/canvas.hpp"
#include "ui/prompter.hpp"
#include "ui/qt_painter_canvas.hpp"

namespace hw {

// A Canvas that paints into a retained image; whatever was drawn stays until the next clear(). It
// also keeps the calls since then, so a picture of the drawing can be painted again on another
// device (a file, a printer) with its texts and lines intact rather than as pixels.
class QtCanvas : public Canvas {
  public:
    explicit QtCanvas(QSize size = {1, 1});

    void resize(QSize size);
    const QImage& image() const { return image_; }
    void set_background(QColor colour) { background_ = colour; }
    void set_font(const QFont& font) { font_ = font; }

    void clear() override;
    void point(double x, double y, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width = 1,
              LineStyle style = LineStyle::Solid) override;
    void rectangle(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void pie_sector(double cx, double cy, double radius, double start, double end, Rgb fill,
                    Rgb outline) override;
    void disc(double cx, double cy, double radius, Rgb fill, Rgb outline) override;
    void text(double x, double y, std::string_view text, Rgb colour) override;
    double text_height() const override;
    double text_width(std::string_view text) const override;
    void describe(std::string_view line) override;
    void describe_table(DescribedTable table) override;
    std::string wording(std::string_view marked) const override;

    // What the drawing says in words, for the accessibility tree; `changed` hears every change.
    const CanvasDescription& description() const { return description_; }
    void on_description_change(std::function<void()> changed) { description_changed_ = std::move(changed); }

    // Paints every call since the last clear() onto another canvas, in their order.
    void replay(Canvas& canvas) const;
    const QFont& font() const { return font_; }

  private:
    using Call = std::function<void(Canvas&)>;
    // Paints the call on the image and keeps it.
    void keep(Call call);
    void description_changed() const;

    std::vector<Call> calls_;
    QImage image_;
    QColor background_ = Qt::white;
    QFont font_;
    CanvasDescription description_;
    std::function<void()> description_changed_;
};

// A widget that shows a QtCanvas and keeps it as large as itself. Windows draw into canvas()
// and call update(). Screen readers find what the canvas describes among its accessible
// children.
class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    QtCanvas& canvas() { return canvas_; }
    const QtCanvas& canvas() const { return canvas_; }
    // Counts the changes of what the canvas describes.
    std::uint64_t description_version() const { return description_version_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void description_changed();

    QtCanvas canvas_;
    std::uint64_t description_version_ = 0;
    bool announcement_pending_ = false;
};

// The frame every graph window shares: a menu bar with "&File" > "&Save Picture...", "&Print...",
// "E&xit" and "&Player" > "&Change" over a drawing surface as large as the screen, named for screen
// readers. A picture that cannot be saved or printed is said through the prompter.
void frame_graph_window(QWidget* window, CanvasWidget* surface, QSize screen, std::string_view surface_name,
                        Prompter* prompter, const std::function<void()>& change_player);

}  // namespace hw
