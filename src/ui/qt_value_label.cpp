/*
 * Gives value labels an accessible interface of their own and announces changes of their text. The
 * first label constructed installs the factory; from then on Qt asks it for an interface, which
 * reads the text from the label on demand and keeps no copy. show_value changes the text first and
 * then sends the event.
 */
#include "ui/qt_value_label.hpp"

#include <QAccessibleWidget>

#include "ui/qt_read_only_text.hpp"

namespace hw {

namespace {

// A label with an accessible name exposes only that name; this interface adds what it shows as
// its value and its text.
class ValueLabelAccessible : public QAccessibleWidget, public ReadOnlyAccessibleText {
  public:
    explicit ValueLabelAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    using ReadOnlyAccessibleText::text;
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return shown_text();
        }
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            // The cast matters: with two base classes the text interface has another address than
            // the object's first base.
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

  protected:
    QString shown_text() const override { return static_cast<const QLabel*>(object())->text(); }
};

QAccessibleInterface* value_label_interface(const QString&, QObject* object) {
    if (auto* label = qobject_cast<ValueLabel*>(object)) {
        return new ValueLabelAccessible(label);
    }
    // Null tells Qt that this factory does not handle the object, so that it looks further.
    return nullptr;
}

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    // The static's initialiser runs once, however many labels are made.
    static const bool factory_installed = [] {
        QAccessible::installFactory(value_label_interface);
        return true;
    }();
    (void)factory_installed;
}

void ValueLabel::show_value(const QString& text) {
    // Read before setText, because the event carries both the old and the new text.
    const QString old_text = QLabel::text();
    if (old_text == text) {
        return;
    }
    setText(text);
    QAccessibleTextUpdateEvent event(this, 0, old_text, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace hw
