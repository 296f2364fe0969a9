/*
 * Saves or prints a window's picture, and asks where an exported table goes. A menu action or a
 * caller hands over a surface or a paint function; the shared save and print steps ask the golfer
 * through picture_dialogs(), then run the paint function on a file or a page. The picture and
 * table questions share one remembered folder in the settings. The surface is read when the paint
 * function runs, so it must still exist then.
 */
#include "ui/qt_window_picture.hpp"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <array>

#include "datafiles/marked_text.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_text.hpp"

namespace hw {

namespace {

constexpr auto kFolderKey = "pictures/folder";

struct PictureFilter {
    const char* filter;
    const char* suffix;
};
// Kept untranslated here and passed through qt_tr at each use, so the wording follows the language
// in force when the dialog opens. SVG stands first, matching the ".svg" that suggested_name()
// adds.
constexpr std::array<PictureFilter, 3> kFilters = {{{HW_TR("Holtwinder", "SVG picture (*.svg)"), ".svg"},
                                                    {HW_TR("Holtwinder", "PNG picture (*.png)"), ".png"},
                                                    {HW_TR("Holtwinder", "PDF document (*.pdf)"), ".pdf"}}};

QSettings settings() {
    return QSettings(QStringLiteral("Holtwinder"), QStringLiteral("Holtwinder"));
}

QString ask_picture_file(QWidget* parent, const QString& suggested) {
    QString folder = settings().value(kFolderKey).toString();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    QStringList filters;
    for (const auto& filter : kFilters) {
        filters << qt_tr(filter.filter);
    }
    QString chosen_filter;
    QString file = QFileDialog::getSaveFileName(parent, qt_tr(HW_TR("Holtwinder", "Save Picture")),
                                                folder + "/" + suggested, filters.join(QStringLiteral(";;")),
                                                &chosen_filter);
    if (file.isEmpty()) {
        return {};
    }
    // A name typed without its extension takes the one of the chosen kind.
    if (!picture_format_of(file.toStdString())) {
        for (const auto& filter : kFilters) {
            // The dialog hands back the filter as it was displayed, so the comparison needs the
            // translated text. "card" with the PNG filter becomes "card.png"; if no filter
            // matches, the name stays as typed and write_picture() returns false for it.
            if (chosen_filter == qt_tr(filter.filter)) {
                file += QString::fromLatin1(filter.suffix);
            }
        }
    }
    // Reached only after a choice, so cancelling keeps the folder remembered before.
    settings().setValue(kFolderKey, QFileInfo(file).absolutePath());
    return file;
}

QString ask_table_file(QWidget* parent, const QString& suggested) {
    QString folder = settings().value(kFolderKey).toString();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString file = QFileDialog::getSaveFileName(parent, qt_tr(HW_TR("Holtwinder", "Export Table")),
                                                folder + "/" + suggested,
                                                qt_tr(HW_TR("Holtwinder", "CSV table (*.csv)")));
    if (file.isEmpty()) {
        return {};
    }
    // "card.CSV" is kept, while "card.txt" becomes "card.txt.csv".
    if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        file += QStringLiteral(".csv");
    }
    settings().setValue(kFolderKey, QFileInfo(file).absolutePath());
    return file;
}

// The dialog writes the golfer's choices into `printer` itself, so the caller must paint on this
// same object.
bool ask_printer(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The task window the surface belongs to: its title names the picture, not the main window's.
const QWidget& task_of(const CanvasWidget& surface) {
    if (const QWidget* task = surface.parentWidget()) {
        return *task;
    }
    return surface;
}

QString task_title(const QWidget& task) {
    return task.windowTitle().simplified();
}

// A slash in the title would be read as a folder once the name is joined to the path: "Round 3/4"
// gives "Round 3-4.svg". A blank title gives "Holtwinder.svg".
QString suggested_name(const QWidget& task) {
    QString name = task_title(task);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? QStringLiteral("Holtwinder") : name) + QStringLiteral(".svg");
}

// Cancelling ends quietly; a failed write is reported through the prompter.
void save_picture(const QWidget& task, QWidget* dialog_parent, QSize size, const PicturePainter& paint,
                  Prompter& prompter) {
    const QString file = picture_dialogs().picture_file(dialog_parent, suggested_name(task));
    if (file.isEmpty()) {
        return;
    }
    const std::filesystem::path path = file.toStdString();
    if (!write_picture(path, size, paint)) {
        prompter.notice(picture_not_written_message(path, wording_of(prompter)));
    }
}

void print_picture(const QWidget& task, QWidget* dialog_parent, QSize size, const PicturePainter& paint,
                   Prompter& prompter) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the orientation that suits the picture
    // and the golfer can still change it. A square picture counts as landscape.
    printer.setPageOrientation(size.width() >= size.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    printer.setDocName(task_title(task));
    if (!picture_dialogs().choose_printer(printer, dialog_parent)) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        prompter.notice(HW_TR("Holtwinder", "The window could not be printed ... check the printer"));
        return;
    }
    // The picture as large as the page allows, its proportions kept. The drawing's texts reach the
    // printer (or its PDF file) as texts; Qt prints the controls on it as pixels.
    const QRect page = painter.viewport();
    // An 800 by 600 picture on a 9000 by 6000 page is fitted to 8000 by 6000, starting at the
    // page's top left corner.
    const QSize fitted = size.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), fitted.width(), fitted.height());
    // From here one unit is one picture pixel, so `paint` draws with its screen coordinates and
    // the painter scales them to the viewport.
    painter.setWindow(QRect(QPoint(0, 0), size));
    painter.fillRect(painter.window(), Qt::white);
    paint(painter);
    painter.end();
}

}  // namespace

PictureDialogs& picture_dialogs() {
    // The order must follow the members of PictureDialogs: the picture and table functions have
    // the same type, so swapping them would still compile. The object lives until the program
    // ends, so a replaced answer stays in force until it is set back.
    static PictureDialogs dialogs{ask_picture_file, ask_printer, ask_table_file};
    return dialogs;
}

PicturePainter surface_picture(const CanvasWidget& surface) {
    return [&surface](QPainter& painter) {
        // Cuts off whatever the drawing puts outside the surface, as the widget's edge does on
        // screen.
        painter.setClipRect(QRect(QPoint(0, 0), surface.size()));
        PainterCanvas canvas(painter, surface.canvas().font());
        surface.canvas().replay(canvas);
        // Direct children are enough, because DrawChildren makes render() paint their own children
        // too. isVisibleTo() leaves out hidden controls yet keeps the others even while the
        // surface itself is not showing.
        for (QWidget* control : surface.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisibleTo(&surface)) {
                // A control without a background of its own lets the drawing show through, as on screen.
                QWidget::RenderFlags flags = QWidget::DrawChildren;
                if (control->autoFillBackground()) {
                    flags |= QWidget::DrawWindowBackground;
                }
                control->render(&painter, control->pos(), QRegion(), flags);
            }
        }
    };
}

void save_surface_picture(const CanvasWidget& surface, Prompter& prompter) {
    save_picture(task_of(surface), surface.window(), surface.size(), surface_picture(surface), prompter);
}

void print_surface_picture(const CanvasWidget& surface, Prompter& prompter) {
    print_picture(task_of(surface), surface.window(), surface.size(), surface_picture(surface), prompter);
}

// `window` is dereferenced at once and must not be null; its top-level window becomes the dialog's
// parent.
void save_recipe_picture(QWidget* window, QSize size, const PicturePainter& paint, Prompter& prompter) {
    save_picture(*window, window->window(), size, paint, prompter);
}

void print_recipe_picture(QWidget* window, QSize size, const PicturePainter& paint, Prompter& prompter) {
    print_picture(*window, window->window(), size, paint, prompter);
}

// The menu owns the action and is the connection's context. The pointers are kept for later
// clicks, so `surface` and `prompter` must stay valid as long as the action can be triggered. A
// null `before` puts the action at the end of the menu.
QAction* add_save_picture_action(QMenu* file, QAction* before, const CanvasWidget* surface,
                                 Prompter* prompter) {
    auto* action = new QAction(qt_tr(HW_TR("Holtwinder", "&Save Picture...")), file);
    QObject::connect(action, &QAction::triggered, file,
                     [surface, prompter] { save_surface_picture(*surface, *prompter); });
    file->insertAction(before, action);
    return action;
}

// Keeps its pointers under the same lifetime rule as the save action.
QAction* add_print_action(QMenu* file, QAction* before, const CanvasWidget* surface, Prompter* prompter) {
    auto* action = new QAction(qt_tr(HW_TR("Holtwinder", "&Print...")), file);
    QObject::connect(action, &QAction::triggered, file,
                     [surface, prompter] { print_surface_picture(*surface, *prompter); });
    file->insertAction(before, action);
    return action;
}

}  // namespace hw
