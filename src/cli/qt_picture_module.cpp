// The drawing module of holtwinder-cli: Qt's GUI module on its offscreen platform, loaded by
// `picture` alone.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "cli/picture_job.hpp"
#include "ui/qt_painter_canvas.hpp"
#include "ui/qt_picture_export.hpp"

namespace {

// Qt's remarks about the session it starts in (no runtime folder, no display) say nothing about
// the picture; only its errors reach stderr.
void errors_only(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) bool holtwinder_write_picture(hw::cli::PictureJob& job) {
    qInstallMessageHandler(errors_only);
    // The picture never reaches a screen: the offscreen platform draws it with or without a
    // display, whatever platform the environment names for the desktop program.
    char program[] = "holtwinder-cli";
    char platform_option[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {program, platform_option, platform, nullptr};
    int count = 3;
    const QGuiApplication application(count, arguments);
    if (job.fitted_height) {
        // Told from the text as it will be drawn: the same font at the same 96 pixels to the inch.
        QImage surface(1, 1, QImage::Format_ARGB32);
        QPainter painter(&surface);
        const hw::PainterCanvas metrics(painter, QGuiApplication::font());
        job.height = job.fitted_height(metrics);
    }
    return hw::write_picture(job.file, QSize(job.width, job.height),
                             hw::recipe_picture(job.recipe, QGuiApplication::font()));
}
