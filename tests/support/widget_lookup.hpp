#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_data_dir.hpp"
#include "ui/qt_text.hpp"

namespace hw::test {

// The control a screen reader knows by this name, as a user of one would find it.
template <class Widget>
Widget* named(const QWidget* window, const QString& accessible_name) {
    for (Widget* widget : window->findChildren<Widget*>()) {
        if (widget->accessibleName() == accessible_name) {
            return widget;
        }
    }
    return nullptr;
}

// The button that carries this caption.
template <class Button = QAbstractButton>
Button* captioned(const QWidget* window, const QString& caption) {
    for (Button* button : window->findChildren<Button*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    return nullptr;
}

// Replaces what a box holds by typing, as a user selects the text and types over it.
inline void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Opens the list and clicks the entry with this text, as a user picks it. False when the list
// holds no such entry.
inline bool pick(QComboBox* list, const QString& text) {
    const int row = list->findText(text, Qt::MatchExactly);
    if (row < 0) {
        return false;
    }
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(row, list->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    return true;
}

// The item of the window's menu bar with this caption ("&Change").
inline QAction* menu_item(QWidget& window, const QString& text) {
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Keeps a picture of the window when HOLTWINDER_SCREENSHOTS names a folder, to look at by eye.
inline void save_screenshot(QWidget& window, const QString& name) {
    const QByteArray folder = qgetenv("HOLTWINDER_SCREENSHOTS");
    if (!folder.isEmpty()) {
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    }
}

// Chooses the entry with this text the way the list reports a choice, without opening it.
inline void choose_entry(QComboBox* list, const QString& text) {
    list->setCurrentIndex(list->findText(text));
    emit list->activated(list->currentIndex());
}

// Lets windows that closed themselves be deleted.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The table as the view shows it, row by row (sorted as it is), every cell's text.
inline std::vector<std::vector<std::string>> shown_table(const QTableView& table) {
    std::vector<std::vector<std::string>> rows;
    const QAbstractItemModel* model = table.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        auto& cells = rows.emplace_back();
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.push_back(std_text(model->index(row, column).data().toString()));
        }
    }
    return rows;
}

}  // namespace hw::test
