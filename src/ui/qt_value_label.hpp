#pragma once

#include <QLabel>

namespace hw {

// A label that shows a value, such as a score card cell or total. Its accessible name says what
// the value is ("Putts 3", "PAR total"); a screen reader hears the value shown through the text
// interface, as it hears a read-only box.
class ValueLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ValueLabel(QWidget* parent = nullptr);

    // Shows the text and tells screen readers that the value changed.
    void show_value(const QString& text);
};

}  // namespace hw
