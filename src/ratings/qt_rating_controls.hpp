#pragma once

#include <QColor>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace hw {

// The rating windows are laid out in pixels, control by control, as their forms always were.

QLabel* label_at(QWidget* parent, const QString& text, int x, int y, int width, int height,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A text box the program fills; the user reads it but does not type into it.
QLineEdit* value_box_at(QWidget* parent, int x, int y, int width, int height);
// An editable drop-down list of display names that takes no typed entry into the list.
QComboBox* player_list_at(QWidget* parent, int x, int y, int width);
// A frame, with or without a caption.
QGroupBox* frame_at(QWidget* parent, const QString& caption, int x, int y, int width, int height);

// A window of fixed size: its frame in the main window's workspace (or the window itself when it
// stands alone) keeps the size it was opened with. Called when the window is shown.
void keep_size(QWidget* window);

}  // namespace hw
