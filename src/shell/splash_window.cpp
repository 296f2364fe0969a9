/*
 * Sizes a frameless window to the splash picture, centres it on the screen and paints the picture
 * over white. The picture is loaded once in the constructor, and its validity then decides both
 * the window's size and whether anything is drawn on the white. The choice of the data folder
 * lives here too.
 */
#include "shell/splash_window.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>

#include "datafiles/marked_text.hpp"
#include "datafiles/version.hpp"
#include "shell/data_location.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_text.hpp"

namespace hw {

namespace {

// The picture's own size when the SVG cannot be read, so the window still has a sane shape.
constexpr QSize kFallbackSize{480, 300};

}  // namespace

DataDir program_data_dir() {
    const auto local_path = [](const QString& path) {
        // Qt encodes the name for the local file system, so folders with accented letters keep
        // their names.
        return std::filesystem::path(QFile::encodeName(path).toStdString());
    };
    // Both locations depend on the application object, and the second contains its organisation
    // and application names, so those must be set before this call.
    return choose_data_dir(local_path(QCoreApplication::applicationDirPath()),
                           local_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

SplashWindow::SplashWindow(ScreenSize screen, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    if (QFile::exists(QStringLiteral(":/splash.svg"))) {
        picture_.load(QStringLiteral(":/splash.svg"));
    }
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setAccessibleName(qt_tr(HW_TR("Holtwinder", "%1 is starting")).arg(QString::fromLatin1(kProgramTitle)));
    // This tells Qt not to clear the background, so paintEvent must fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const QSize size = picture_.isValid() ? picture_.defaultSize() : kFallbackSize;
    const Rect place = centred(screen, size.width(), size.height());
    setGeometry(place.x, place.y, place.width, place.height);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (picture_.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        picture_.render(&painter, QRectF(rect()));
    }
}

}  // namespace hw
