#include "ui/qt_value_label.hpp"

#include <QAccessibleWidget>

namespace hw {

namespace {

// A label with an accessible name exposes only that name; this interface adds what it shows as
// its value and its text.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ValueLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return shown();
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start_offset, int end_offset) const override {
        return shown().mid(start_offset, end_offset - start_offset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QString attributes(int, int* start_offset, int* end_offset) const override {
        *start_offset = 0;
        *end_offset = characterCount();
        return {};
    }

    // Nothing to select, no cursor, no geometry per character: the value is read as a whole.
    void selection(int, int* start_offset, int* end_offset) const override {
        *start_offset = 0;
        *end_offset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

  private:
    QString shown() const { return static_cast<const QLabel*>(object())->text(); }
};

QAccessibleInterface* value_label_interface(const QString&, QObject* object) {
    if (auto* label = qobject_cast<ValueLabel*>(object)) {
        return new ValueLabelAccessible(label);
    }
    return nullptr;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(value_label_interface);
        return true;
    }();
    (void)factory_installed;
}

void ValueLabel::show_value(const QString& text) {
    const QString old_text = QLabel::text();
    if (old_text == text) {
        return;
    }
    setText(text);
    QAccessibleTextUpdateEvent event(this, 0, old_text, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace hw
