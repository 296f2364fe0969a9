// The program's message boxes as the golfer sees them: the title whole in the window's title bar,
// however short the text beneath it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "ui/qt_prompter.hpp"

namespace hw {
namespace {

// What the box showed, read while it is up, before it is answered with `button`.
struct ShownBox {
    QString title;
    QString text;
    int width = 0;
};

ShownBox answer_box(QMessageBox::StandardButton button, const std::function<void()>& show) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown, button] {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::qWait(20);  // the box takes its size once it is shown
        shown = {box->windowTitle(), box->text(), box->width()};
        box->button(button)->click();
    });
    show();
    return shown;
}

// The title as a title bar draws it: bold, in the title font or the box's own, whichever is wider.
int title_width(const QString& title) {
    int widest = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
        font.setBold(true);
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(title));
    }
    return widest;
}

TEST(QtPrompterBoxes, ALongTitleOverAShortTextIsShownWhole) {
    QtPrompter prompter;
    const struct {
        const char* title;
        const char* text;
    } boxes[] = {
        {"Permanent Record Deletion", "Oak"},
        {"Restore All Data", "OK?"},
        {"Check Date", "Store it?"},
        {"Holtwinder", "Round Stored"},
    };
    // Room beside the title for the title bar's buttons and icon: three lines' height at least.
    const int buttons = 3 * QFontMetrics(QApplication::font()).height();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.title);
        const ShownBox notice = answer_box(QMessageBox::Ok, [&] { prompter.notice(b.text, b.title); });
        EXPECT_EQ(notice.title, b.title);
        EXPECT_EQ(notice.text, b.text);
        EXPECT_GE(notice.width, title_width(notice.title) + buttons);
        bool answer = false;
        const ShownBox question =
            answer_box(QMessageBox::Yes, [&] { answer = prompter.ask(b.text, b.title); });
        EXPECT_TRUE(answer);
        EXPECT_GE(question.width, title_width(question.title) + buttons);
        const ShownBox stop = answer_box(QMessageBox::Ok, [&] { prompter.stop_notice(b.text, b.title); });
        EXPECT_GE(stop.width, title_width(stop.title) + buttons);
    }
}

}  // namespace
}  // namespace hw
