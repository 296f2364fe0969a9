#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/course_records.hpp"
#include "datafiles/distance_units.hpp"
#include "datafiles/marked_text.hpp"

namespace hw {

inline constexpr std::string_view kSelectTees = HW_TR("Holtwinder", "Select Tees");
inline constexpr std::string_view kRatingRange =
    HW_TR("Holtwinder", "Course Rating between 60 and 80 required");
// The message names 100 and 140 although 55 to 155 is accepted: golfers know the usual range.
inline constexpr std::string_view kSecondaryRatingRange =
    HW_TR("Holtwinder", "Course Secondary Rating between 100 and 140 required");
inline constexpr std::string_view kYardageRange = HW_TR("Holtwinder", "Yardage Value out of range");
inline constexpr std::string_view kParRange = HW_TR("Holtwinder", "Par Value out of range (3-6)");
inline constexpr std::string_view kTeesNotFound = HW_TR("Holtwinder", "%1 tees not found for this course");

// The longest text each box of the course editor takes.
inline constexpr int kCourseTextLength = 30;
inline constexpr int kCourseStateLength = 20;
inline constexpr int kCourseFeeLength = 30;
inline constexpr int kCartFeeLength = 20;
inline constexpr int kCourseNumberLength = 5;
inline constexpr int kTeesLength = 20;
inline constexpr int kRatingLength = 5;
inline constexpr int kYardageLength = 4;
inline constexpr int kParLength = 1;

enum class CourseEditorMode { NewCourse = 1, ViewEdit = 2 };

// Everything the course editor's boxes hold, as typed. A yes/no frame with neither option
// selected (a new course before the user chooses) is empty.
struct CourseForm {
    std::string number;
    std::string name;
    std::string town;
    std::string state;
    std::string phone;
    std::string pro;
    std::string fees;
    std::optional<bool> carts_available;
    std::optional<bool> carts_mandatory;
    std::string cart_fee;
    std::optional<bool> tee_times_required;

    std::string tees;
    std::string rating1;
    std::string rating2;
    std::array<std::string, kHoles> yards;  // hole h at [h - 1], in `distances`
    std::array<std::string, kHoles> pars;

    // The unit the hole lengths are shown and typed in, and the yards of each hole as read from
    // courses.txt (nothing for a box the golfer filled): a length whose box still shows what those
    // yards show as is stored as those yards again, so that metres read and saved unchanged never
    // move a yardage.
    DistanceUnit distances = DistanceUnit::Yards;
    std::array<std::optional<double>, kHoles> read_yards;
};

// A stored yardage as the text of a hole box in `unit`.
std::string distance_box_text(double yards, DistanceUnit unit);
// The yards stored for hole h (1 to 18) of the form: the yards read where its box shows them
// unchanged, else the box's length converted from the form's unit.
double yards_to_store(const CourseForm& form, int hole);

// The four total boxes: the front nine is holes 1 to 9, the back nine holes 10 to 18; the length
// totals add the hole boxes as shown, in yards or metres.
struct CourseTotals {
    std::string front_yards;
    std::string front_par;
    std::string back_yards;
    std::string back_par;
};
CourseTotals updatetotals(const std::array<std::string, kHoles>& yards,
                          const std::array<std::string, kHoles>& pars);

// The messages of every failing check, in the order they are shown; none when the entries are
// valid.
std::vector<std::string_view> checkentries(const CourseForm& form);

CourseContactRecord contact_of(const CourseForm& form, int number);
TeeSetRecord tee_set_of(const CourseForm& form, int number);

// What `seecourse` puts into the contact boxes.
void show_contact(CourseForm& form, const CourseContactRecord& contact);
// What picking tees puts into the rating and hole boxes, the lengths in the form's unit.
void show_tee_set(CourseForm& form, const TeeSetRecord& tee_set);

// `getlast`: the numbers of the first (passing over a leading 0) and the last contact record.
ContactNumbers getlast(const std::vector<CourseContactRecord>& contacts);

// `seecourse`: the first contact record numbered n, or the last record of the file when none is;
// nothing for an empty file.
const CourseContactRecord* seecourse(const std::vector<CourseContactRecord>& contacts, int n);

// The arrows: previous stops at the first number, next at the last.
int browse_previous(int shown, const ContactNumbers& numbers);
int browse_next(int shown, const ContactNumbers& numbers);

}  // namespace hw
