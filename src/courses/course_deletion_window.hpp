#pragma once

#include <QWidget>

#include "shell/window_context.hpp"

class QComboBox;
class QLineEdit;

namespace hw {

// "Delete Course": picking a course from the list deletes it, its tee sets and every round
// played on it, after a warning and a question. The list is read once when the window opens.
class CourseDeletionWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CourseDeletionWindow(const WindowContext& context, QWidget* parent = nullptr);

    void fill_list();
    QComboBox* course_list() const { return course_list_; }
    QLineEdit* status_line() const { return status_line_; }

  private:
    void delete_picked_course();
    void show_status(std::string_view text);

    WindowContext context_;
    QComboBox* course_list_;
    QLineEdit* status_line_;
};

}  // namespace hw
