#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

class Prompter;

inline constexpr std::string_view kDeletionWarningTitle = HW_TR("Holtwinder", "Permanent Record Deletion");
inline constexpr std::string_view kDeleteCourseTitle = HW_TR("Holtwinder", "OK to delete?");
inline constexpr std::string_view kDeletingCourse = HW_TR("Holtwinder", "Deleting Course");
inline constexpr std::string_view kAdjustingContacts =
    HW_TR("Holtwinder", "Adjusting Course Contact Information Database");
inline constexpr std::string_view kAdjustingTeeSets =
    HW_TR("Holtwinder", "Adjusting Course Tee Settings Information Database");
inline constexpr std::string_view kRemovingRounds =
    HW_TR("Holtwinder", "Removing rounds for players on selected course");
inline constexpr std::string_view kRemovalComplete = HW_TR("Holtwinder", "Removal complete");

// The deletion window's status line.
using StatusLine = std::function<void(std::string_view)>;

// The deletion window's list: every course name of bcourse.txt, in file order.
std::vector<std::string> deletion_list(const DataDir& dir);

// `delcourse`: takes the course's contact records and every one of its tee sets out of the course
// files, renumbering the rest of each file 1, 2, 3, ..., and drops every round played on it from
// every player's round file. Each file is replaced whole, so it is always either as before or as
// after. Should a file fail, the cascade stops there and names it. bcourse.txt is written last,
// so the course stays on the deletion list until the rest is done, and every step can run again:
// deleting the same course once more finishes the work.
struct CourseDeletion {
    bool complete = false;
    std::string failed_file;  // which file could not be read or written
    bool unreadable = false;  // read, rather than written
};
CourseDeletion delcourse(const DataDir& dir, std::string_view name, const StatusLine& status);

// A pick from the deletion list: the warning, the question, the cascade, and a message when it
// stopped. Names of fewer than two characters are ignored. True when the cascade ran to its end.
bool delete_course(const DataDir& dir, Prompter& prompter, std::string_view name, const StatusLine& status);

}  // namespace hw
