#pragma once

#include <QString>
#include <functional>

#include "ui/prompter.hpp"
#include "ui/qt_picture_export.hpp"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace hw {

class CanvasWidget;

// How a window asks where its picture goes and on which printer it prints: Qt's dialogs, unless a
// test puts its own answers in (no modal dialog then opens).
struct PictureDialogs {
    // The file chosen for the picture, or empty when the golfer cancelled. `suggested` is a file
    // name without folder.
    std::function<QString(QWidget* parent, const QString& suggested)> picture_file;
    // True once a printer is chosen and set up.
    std::function<bool(QPrinter& printer, QWidget* parent)> choose_printer;
    // The file chosen for an exported table (CSV), or empty when the golfer cancelled.
    std::function<QString(QWidget* parent, const QString& suggested)> table_file;
};
PictureDialogs& picture_dialogs();

// What a drawing surface shows, at its size: the drawing, then the controls standing on it (status
// lines, check boxes, option buttons, the score card) as they are on screen. Texts stay texts.
PicturePainter surface_picture(const CanvasWidget& surface);

// File > Save Picture...: the picture of the surface in a file of the golfer's choice (SVG, PNG or
// PDF). A file that cannot be written is said through the prompter.
void save_surface_picture(const CanvasWidget& surface, Prompter& prompter);
// File > Print...: the picture of the surface on a printer page, as large as the page allows.
void print_surface_picture(const CanvasWidget& surface, Prompter& prompter);

// The same for a window whose picture is drawn by a recipe at a size of its own rather than shown
// on one surface: `window`'s title names the picture.
void save_recipe_picture(QWidget* window, QSize size, const PicturePainter& paint, Prompter& prompter);
void print_recipe_picture(QWidget* window, QSize size, const PicturePainter& paint, Prompter& prompter);

// The picture items of a window's File menu, before `before` (E&xit).
QAction* add_save_picture_action(QMenu* file, QAction* before, const CanvasWidget* surface,
                                 Prompter* prompter);
QAction* add_print_action(QMenu* file, QAction* before, const CanvasWidget* surface, Prompter* prompter);

}  // namespace hw
