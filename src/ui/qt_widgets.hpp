#pragma once

#include <QString>
#include <Qt>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace hw {

inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string std_text(const QString& text) {
    return text.toUtf8().toStdString();
}

// A double quote would end a text field early in every data file, so text boxes refuse it.
void refuse_double_quotes(QLineEdit* box);
void refuse_double_quotes(QComboBox* list);

// Ties a visible label to its control: the label's access key moves the focus there and a
// screen reader reads the label's text as the control's name.
void label_control(QLabel* label, QWidget* control);

// Holds a window with a fixed border at the size of its content. The window does not count as
// resized by this, so the main window fits its frame around the content rather than squeezing
// the content into a frame of that size.
void keep_content_size(QWidget* window);

// The name a screen reader gives a control that has no visible label ("Players", "Putts 3").
void name_control(QWidget* control, std::string_view accessible_name);

// The flat arrow an editor browses its records with, named for screen readers ("Previous").
QToolButton* browse_arrow(Qt::ArrowType type, std::string_view accessible_name, QWidget* parent);

}  // namespace hw
