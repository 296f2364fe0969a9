#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <string_view>

#include "ui/canvas.hpp"

namespace hw {

QColor to_qcolor(Rgb colour);

// A Canvas over a painter that is already painting on some device: the window's retained image, a
// picture file (SVG, PNG, PDF) or a printer page. Texts are drawn as texts, so a vector device keeps
// them selectable and searchable. clear() fills the painter's whole window with the background.
class PainterCanvas : public Canvas {
  public:
    PainterCanvas(QPainter& painter, const QFont& font, QColor background = Qt::white);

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
    std::string wording(std::string_view marked) const override;

  private:
    QPainter& painter_;
    QFont font_;
    QColor background_;
};

}  // namespace hw
