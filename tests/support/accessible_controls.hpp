#pragma once

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>

// Controls found and used the way a screen reader or voice control tool does: by walking the
// window's accessible tree for a name, reading what the control shows through its text
// interface and changing it through the editable text and action interfaces.
namespace hw::test {

inline QAccessibleInterface* find_accessible(QAccessibleInterface* node, const QString& name) {
    if (node == nullptr) {
        return nullptr;
    }
    // A label tied to its control carries the control's name; the control is what is looked for.
    const auto* label = qobject_cast<const QLabel*>(node->object());
    if (node->text(QAccessible::Name) == name && (label == nullptr || label->buddy() == nullptr)) {
        return node;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = find_accessible(node->child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

// The control of the window a screen reader knows by this name, or null.
inline QAccessibleInterface* accessible_named(QWidget& window, const QString& name) {
    return find_accessible(QAccessible::queryAccessibleInterface(&window), name);
}

// What the control shows, as a screen reader reads it: its text, else its value.
inline QString heard_value(QAccessibleInterface* control) {
    if (QAccessibleTextInterface* text = control->textInterface()) {
        return text->text(0, text->characterCount());
    }
    return control->text(QAccessible::Value);
}

// Replaces the whole text, as dictation or an on-screen keyboard does.
inline void replace_text(QAccessibleInterface* control, const QString& text) {
    const int length = control->textInterface()->characterCount();
    control->editableTextInterface()->replaceText(0, length, text);
}

// The box an editable list types into, as a child of the list.
inline QAccessibleInterface* editable_part(QAccessibleInterface* list) {
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->editableTextInterface() != nullptr) {
            return list->child(i);
        }
    }
    return nullptr;
}

// Runs an action the control offers ("Toggle", "Press"); false when it offers no such action.
inline bool run_action(QAccessibleInterface* control, const QString& action) {
    QAccessibleActionInterface* actions = control->actionInterface();
    if (actions == nullptr || !actions->actionNames().contains(action)) {
        return false;
    }
    actions->doAction(action);
    return true;
}

}  // namespace hw::test
