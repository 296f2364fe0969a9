#include "ratings/qt_rating_controls.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include "ui/qt_widgets.hpp"

namespace hw {

QLabel* label_at(QWidget* parent, const QString& text, int x, int y, int width, int height,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    label->setAlignment(alignment);
    return label;
}

QLineEdit* value_box_at(QWidget* parent, int x, int y, int width, int height) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(x, y, width, height);
    box->setReadOnly(true);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QComboBox* player_list_at(QWidget* parent, int x, int y, int width) {
    auto* list = new_choice_list(parent, "player_list");
    list->setGeometry(x, y, width, list->sizeHint().height());
    return list;
}

QGroupBox* frame_at(QWidget* parent, const QString& caption, int x, int y, int width, int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(x, y, width, height);
    return frame;
}

void keep_size(QWidget* window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* sized = frame != nullptr ? static_cast<QWidget*>(frame) : window;
    if (!sized->isMaximized()) {
        sized->setFixedSize(sized->size());
    }
}

}  // namespace hw
