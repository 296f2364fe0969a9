#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/data_dir.hpp"
#include "datafiles/read_result.hpp"
#include "datafiles/round_record.hpp"

namespace hw {

inline constexpr std::string_view kTeeSetsFile = "courses.txt";
inline constexpr std::string_view kContactsFile = "bcourse.txt";

// The tee names every tees list offers, in this order; a typed name is taken as well.
inline constexpr std::array<std::string_view, 6> kTeeNames = {"Gold", "Red",   "White",
                                                              "Blue", "Black", "Championship"};

// One line of courses.txt: a set of tees of a course, 41 fields.
struct TeeSetRecord {
    int number = 0;
    std::string course;
    std::string tees;
    double rating1 = 0;
    double rating2 = 0;
    std::array<double, kHoles> yardage{};  // hole h at [h - 1]
    std::array<double, kHoles> par{};

    double yardage_of(int hole) const { return yardage[static_cast<std::size_t>(hole - 1)]; }
    double par_of(int hole) const { return par[static_cast<std::size_t>(hole - 1)]; }
    bool operator==(const TeeSetRecord&) const = default;
};

// One line of bcourse.txt: a course's contact details, 11 fields.
struct CourseContactRecord {
    int number = 0;
    std::string name;
    std::string town;
    std::string state;
    std::string phone;
    std::string pro;
    std::string fees;
    bool carts_available = false;
    bool carts_mandatory = false;
    std::string cart_fee;
    bool tee_times_required = false;
    bool operator==(const CourseContactRecord&) const = default;
};

// Every tee set of the content, each the next 41 fields.
std::vector<TeeSetRecord> parse_tee_sets(std::string_view content);
std::vector<CourseContactRecord> parse_contacts(std::string_view content);
FileRecords<TeeSetRecord> read_tee_sets(const DataDir& dir);
FileRecords<CourseContactRecord> read_contacts(const DataDir& dir);

// A tee set line as written: a head of five fields, then one piece per hole.
std::string encode_tee_set(const TeeSetRecord& tee_set);
std::string encode_contact(const CourseContactRecord& contact);

[[nodiscard]] bool append_tee_set(const DataDir& dir, const TeeSetRecord& tee_set);
[[nodiscard]] bool append_contact(const DataDir& dir, const CourseContactRecord& contact);
// Replace the whole file through the given temporary file ("c.tmp", "bc.tmp").
[[nodiscard]] bool rewrite_tee_sets(const DataDir& dir, const std::vector<TeeSetRecord>& tee_sets,
                                    std::string_view temporary_name);
[[nodiscard]] bool rewrite_contacts(const DataDir& dir, const std::vector<CourseContactRecord>& contacts,
                                    std::string_view temporary_name);

// Course names of bcourse.txt in file order.
std::vector<std::string> course_names(const DataDir& dir);
// Tees of every tee set of this course, in file order.
std::vector<std::string> tees_of_course(const DataDir& dir, std::string_view course);
// The tee set with this course name and tees (exact text equality).
std::optional<TeeSetRecord> find_tee_set(const DataDir& dir, std::string_view course, std::string_view tees,
                                         Match match);
const TeeSetRecord* find_tee_set(const std::vector<TeeSetRecord>& tee_sets, std::string_view course,
                                 std::string_view tees, Match match);
// The first contact record with this number.
std::optional<CourseContactRecord> contact_by_number(const DataDir& dir, int number);

// Numbers of the first and the last record of bcourse.txt (both 0 when it is empty).
struct ContactNumbers {
    int first = 0;
    int last = 0;
};
ContactNumbers first_and_last_contact_numbers(const DataDir& dir);

// courses.txt read once and indexed by course and tees, for operations that look up the pars of
// many rounds.
class TeeSetIndex {
  public:
    TeeSetIndex() = default;
    explicit TeeSetIndex(std::vector<TeeSetRecord> tee_sets);
    static TeeSetIndex load(const DataDir& dir);

    const TeeSetRecord* find(std::string_view course, std::string_view tees, Match match) const;
    const std::vector<TeeSetRecord>& records() const { return tee_sets_; }

  private:
    std::vector<TeeSetRecord> tee_sets_;
    // The positions of the tee sets, ordered by course and tees and, within the same course and
    // tees, in file order: the first and the last record of a course and tees stand side by side.
    std::vector<std::size_t> in_key_order_;
};

}  // namespace hw
