#include "ui/qt_widgets.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace hw {

void refuse_double_quotes(QLineEdit* box) {
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), box));
}

void refuse_double_quotes(QComboBox* list) {
    if (list->lineEdit() != nullptr) {
        refuse_double_quotes(list->lineEdit());
    }
}

void label_control(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    QString name = label->text();
    name.remove(QLatin1Char('&'));
    control->setAccessibleName(name);
}

void keep_content_size(QWidget* window) {
    const QSize size = window->sizeHint();
    window->setMinimumSize(size);
    window->setMaximumSize(size);
}

void name_control(QWidget* control, std::string_view accessible_name) {
    control->setAccessibleName(qt_text(accessible_name));
}

QToolButton* browse_arrow(Qt::ArrowType type, std::string_view accessible_name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setAutoRaise(true);
    name_control(button, accessible_name);
    return button;
}

}  // namespace hw
