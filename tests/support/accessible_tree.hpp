#pragma once

#include <QAccessible>
#include <QWidget>
#include <string>
#include <vector>

// What a screen reader finds in a window by walking its accessible tree, without knowing our
// classes: the pieces that stand for no widget of their own (what a drawing describes).
namespace hw::test {

inline void collect_described(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) {
            continue;
        }
        if (child->object() == nullptr) {
            found.push_back(child);
        }
        collect_described(child, found);
    }
}

inline std::vector<QAccessibleInterface*> described_nodes(QWidget& window) {
    std::vector<QAccessibleInterface*> found;
    collect_described(QAccessible::queryAccessibleInterface(&window), found);
    return found;
}

// The names of the described lines (static texts), in reading order.
inline std::vector<std::string> described_lines(QWidget& window) {
    std::vector<std::string> lines;
    for (QAccessibleInterface* node : described_nodes(window)) {
        if (node->role() == QAccessible::StaticText) {
            lines.push_back(node->text(QAccessible::Name).toStdString());
        }
    }
    return lines;
}

}  // namespace hw::test
