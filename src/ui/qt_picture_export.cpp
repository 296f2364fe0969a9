/*
 * Turns a painting function into SVG, PNG or PDF bytes and puts them in a file. picture_bytes sets
 * up the device for the format and hands it to paint_on, which maps the picture's pixels onto the
 * device and runs the painting function. write_picture takes the format from the file name and
 * starts writing only when the bytes are complete. recipe_picture wraps a canvas recipe so that it
 * fits the same path.
 */
#include "ui/qt_picture_export.hpp"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <string_view>

#include "datafiles/file_io.hpp"
#include "ui/qt_painter_canvas.hpp"

namespace hw {

namespace {

constexpr int kScreenDpi = 96;
constexpr double kInchesPerMetre = 1 / 0.0254;
constexpr double kPointsPerInch = 72;

bool paint_on(QPaintDevice* device, QSize size, const PicturePainter& paint) {
    QPainter painter;
    if (!painter.begin(device)) {
        return false;
    }
    // Window and viewport together scale the picture's pixels to the device's own units, so the
    // painting function need not know the device.
    painter.setViewport(0, 0, device->width(), device->height());
    painter.setWindow(0, 0, size.width(), size.height());
    painter.fillRect(painter.window(), Qt::white);
    paint(painter);
    // The SVG and PDF devices finish their output when painting ends, so this has to come before
    // the caller reads the bytes.
    return painter.end();
}

}  // namespace

std::optional<QByteArray> picture_bytes(PictureFormat format, QSize size, const PicturePainter& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
        case PictureFormat::Svg: {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(kScreenDpi);
            if (!paint_on(&svg, size, paint)) {
                return std::nullopt;
            }
            break;
        }
        case PictureFormat::Png: {
            QImage image(size, QImage::Format_RGB32);
            // 96 / 0.0254 is 3779.53; adding 0.5 before the cast rounds it to 3780.
            const int dots_per_metre = static_cast<int>(kScreenDpi * kInchesPerMetre + 0.5);
            image.setDotsPerMeterX(dots_per_metre);
            image.setDotsPerMeterY(dots_per_metre);
            if (!paint_on(&image, size, paint) || !image.save(&buffer, "PNG")) {
                return std::nullopt;
            }
            break;
        }
        case PictureFormat::Pdf: {
            // One page exactly as large as the picture, without margins.
            QPdfWriter pdf(&buffer);
            pdf.setResolution(kScreenDpi);
            // A picture of 800 by 600 pixels becomes a page of 600 by 450 points.
            const QSizeF points = QSizeF(size) * (kPointsPerInch / kScreenDpi);
            // ExactMatch keeps Qt from taking a standard paper size that is merely close.
            pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            pdf.setCreator(QStringLiteral("Holtwinder"));
            if (!paint_on(&pdf, size, paint)) {
                return std::nullopt;
            }
            break;
        }
    }
    return bytes;
}

bool write_picture(const std::filesystem::path& file, QSize size, const PicturePainter& paint) {
    const auto format = picture_format_of(file);
    if (!format) {
        return false;
    }
    const auto bytes = picture_bytes(*format, size, paint);
    if (!bytes) {
        return false;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return replace_file(file, temporary,
                        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
}

PicturePainter recipe_picture(std::function<void(Canvas&)> recipe, const QFont& font) {
    // The painting function owns copies of recipe and font; whatever the recipe itself refers to
    // must live until the painting is done.
    return [recipe = std::move(recipe), font](QPainter& painter) {
        PainterCanvas canvas(painter, font);
        recipe(canvas);
    };
}

}  // namespace hw
