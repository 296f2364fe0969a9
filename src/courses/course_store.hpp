#pragma once

#include <optional>
#include <string_view>

#include "courses/course_form.hpp"
#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

class Prompter;

inline constexpr std::string_view kCourseArchived = HW_TR("Holtwinder", "Course information archived");
inline constexpr std::string_view kAnotherTeeSet =
    HW_TR("Holtwinder", "Enter another set of tees for this course ?");
inline constexpr std::string_view kAnotherTeeSetTitle = HW_TR("Holtwinder", "More Tee Settings ? ");
inline constexpr std::string_view kCourseChangesArchived = HW_TR("Holtwinder", "Course changes archived");

// Saving in new course mode. The first tee set of a course also writes its contact record;
// later tee sets of the same opening (`contact_written`) only add their tee set.
enum class NewTeeSetSave {
    Refused,     // checkentries failed; its messages were shown
    NotStored,   // a file could not be written; the user was told and nothing changed
    AnotherSet,  // stored, and the user wants to enter another set of tees
    Finished,    // stored, and the window closes
};
NewTeeSetSave save_new_tee_set(const DataDir& dir, Prompter& prompter, const CourseForm& form,
                               bool contact_written);

// Saving changes to the course shown: its contact record and the tee set of the same tees move to
// the end of their files with new numbers. Gives the contact record's new number, which the
// window shows from then on, so that saving again replaces that record instead of adding a
// second one. Nothing when the entries were refused or a file could not be written (told).
std::optional<int> save_course_changes(const DataDir& dir, Prompter& prompter, const CourseForm& form);

}  // namespace hw
