#include "courses/course_deletion_window.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "courses/course_deletion.hpp"
#include "datafiles/marked_text.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

CourseDeletionWindow::CourseDeletionWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      course_list_(new QComboBox(this)),
      status_line_(new QLineEdit(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Delete Course")));
    use_task_window_frame(this, TaskFrame::Fixed);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Course to Delete")), this);
    course_list_->setObjectName(QStringLiteral("course_list"));
    course_list_->setEditable(true);
    course_list_->setInsertPolicy(QComboBox::NoInsert);
    course_list_->setMinimumContentsLength(30);
    gate_record_text(course_list_);
    label_control(label, course_list_);

    status_line_->setReadOnly(true);
    status_line_->setFocusPolicy(Qt::NoFocus);
    name_control(status_line_, HW_TR("Holtwinder", "Status"));
    // The line is as wide as its longest step in the window's language, so that none is cut.
    int widest = 0;
    for (const std::string_view step :
         {kDeletingCourse, kAdjustingContacts, kAdjustingTeeSets, kRemovingRounds, kRemovalComplete}) {
        widest = std::max(widest, status_line_->fontMetrics().horizontalAdvance(qt_tr(step)));
    }
    status_line_->setMinimumWidth(widest + 4 * status_line_->fontMetrics().averageCharWidth());
    // The line keeps its room while hidden, so the window does not change size when it appears.
    QSizePolicy keep_room = status_line_->sizePolicy();
    keep_room.setRetainSizeWhenHidden(true);
    status_line_->setSizePolicy(keep_room);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(course_list_);
    layout->addWidget(status_line_);

    connect(course_list_, &QComboBox::activated, this, &CourseDeletionWindow::delete_picked_course);

    status_line_->hide();
    keep_content_size(this);
    const Rect place = course_deletion_rect(context_.screen, width(), height());
    move(place.x, place.y);
    fill_list();
}

void CourseDeletionWindow::fill_list() {
    fill_name_list(course_list_, deletion_list(context_.data));
}

void CourseDeletionWindow::delete_picked_course() {
    // The window stays open and its list is not read again.
    (void)delete_course(context_.data, *context_.prompter, std_text(course_list_->currentText()),
                        [this](std::string_view text) { show_status(text); });
}

void CourseDeletionWindow::show_status(std::string_view text) {
    // The steps are marked texts, said in the window's language.
    const QString shown = qt_tr(text);
    if (status_line_->text() == shown && !status_line_->isHidden()) {
        return;
    }
    status_line_->setText(shown);
    status_line_->show();
    // The cascade runs inside this one event; painting now lets the user follow its progress.
    status_line_->repaint();
}

}  // namespace hw
