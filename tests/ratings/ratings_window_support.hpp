#pragma once

// Driving the rating windows as a golfer does: typing a name into a player list and pressing
// Return picks it, as choosing it from the drop-down does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdlib>

namespace hw::test {

// Opens the drop-down and clicks the name, as a golfer picks a player.
inline void pick(QComboBox* list, const QString& name) {
    const int index = list->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, list->modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    for (int wait = 0; wait < 100 && view->isVisible(); ++wait) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(view->isVisible());
}

inline QStringList listed(const QComboBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->itemText(i);
    }
    return names;
}

// With HOLTWINDER_SHOTS=DIR in the environment, a test leaves a picture of the window there.
inline void keep_picture(QWidget* window, const QString& name) {
    const char* dir = std::getenv("HOLTWINDER_SHOTS");
    if (dir != nullptr) {
        window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

}  // namespace hw::test
