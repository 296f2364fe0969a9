#include "ratings/qt_rating_controls.hpp"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <algorithm>

#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

void give_text_its_room(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QString shown = QString(label->text()).remove(QLatin1Char('&'));
    // The form's own captions overhang their places by a few pixels and show whole; a longer text
    // does not.
    if (metrics.horizontalAdvance(shown) <= label->width() + metrics.averageCharWidth()) {
        return;
    }
    // A longer text (a translation) wraps within the label's width, which grows to its longest
    // word; the label grows down as far as its lines need.
    label->setWordWrap(true);
    int longest_word = 0;
    for (const QString& word : shown.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        longest_word = std::max(longest_word, metrics.horizontalAdvance(word));
    }
    const int width = std::max(label->width(), longest_word + 2);
    const int height = std::max(label->height(), label->heightForWidth(width));
    // A label set against the control at its right grows to the left.
    const int x =
        label->alignment() & Qt::AlignRight ? std::max(0, label->x() - (width - label->width())) : label->x();
    label->setGeometry(x, label->y(), width, height);
}

}  // namespace

QLabel* label_at(QWidget* parent, const QString& text, int x, int y, int width, int height,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    label->setAlignment(alignment);
    give_text_its_room(label);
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
