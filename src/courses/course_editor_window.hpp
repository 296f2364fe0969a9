#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "courses/course_form.hpp"
#include "shell/window_context.hpp"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace hw {

// Adds a course with its sets of tees (mode 1), or browses, views and changes the courses on
// file (mode 2); the mode is the one the main window left in io.tmp.
class CourseEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit CourseEditorWindow(const WindowContext& context, QWidget* parent = nullptr);

    CourseEditorMode mode() const { return mode_; }
    int shown_number() const { return shown_number_; }
    bool contact_written() const { return contact_written_; }

    void clearform();
    void getlast();
    void seecourse(int n);
    void settees();
    void updatetotals();

  private:
    struct YesNo {
        QRadioButton* yes = nullptr;
        QRadioButton* no = nullptr;
        std::optional<bool> value() const;
        void show(std::optional<bool> value) const;
    };

    void place_on_screen();
    void browse(bool next);
    void pick_tees();
    void save();
    CourseForm read_form() const;
    void show_contact_part(const CourseForm& form);
    void show_tee_part(const CourseForm& form);

    WindowContext context_;
    CourseEditorMode mode_ = CourseEditorMode::NewCourse;
    ContactNumbers numbers_;
    int shown_number_ = 0;
    bool contact_written_ = false;

    QLineEdit* number_box_;
    QLineEdit* name_box_;
    QLineEdit* town_box_;
    QLineEdit* state_box_;
    QLineEdit* phone_box_;
    QLineEdit* pro_box_;
    QLineEdit* fees_box_;
    QLineEdit* cart_fee_box_;
    YesNo carts_available_;
    YesNo carts_mandatory_;
    YesNo tee_times_required_;
    QComboBox* tees_list_;
    QLineEdit* rating1_box_;
    QLineEdit* rating2_box_;
    // The hole lengths, in the golfer's unit, and the yards of the tee set they were read from.
    std::array<QLineEdit*, kHoles> yards_boxes_{};
    std::array<std::optional<double>, kHoles> read_yards_{};
    std::array<QLineEdit*, kHoles> par_boxes_{};
    QLineEdit* front_yards_box_;
    QLineEdit* front_par_box_;
    QLineEdit* back_yards_box_;
    QLineEdit* back_par_box_;
    QToolButton* previous_arrow_;
    QToolButton* next_arrow_;
    QPushButton* save_button_;
};

}  // namespace hw
