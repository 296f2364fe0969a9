/*
 * Supplies the course tests with sample records, the file text made from them, and a course form
 * that passes its checks. The builders take the values a test cares about and fill the rest with
 * fixed ones, so records built from equal arguments are equal. Text comes from the program's own
 * encoders, which lets a test compare a whole file with the records it expects.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "courses/course_form.hpp"
#include "datafiles/course_records.hpp"
#include "datafiles/round_record.hpp"
#include "datafiles/value_text.hpp"

namespace hw::test {

inline CourseContactRecord contact(int number, std::string name) {
    CourseContactRecord record;
    record.number = number;
    record.name = std::move(name);
    record.town = "Ashford";
    record.state = "OR";
    return record;
}

// Yardages run 300, 301 and so on up to 317, and pars are 3 on holes 1, 4, 7 and so on, otherwise
// 4. Neither depends on the arguments.
inline TeeSetRecord tee_set(int number, std::string course, std::string tees) {
    TeeSetRecord record;
    record.number = number;
    record.course = std::move(course);
    record.tees = std::move(tees);
    record.rating1 = 70.5;
    record.rating2 = 120;
    for (std::size_t h = 0; h < kHoles; ++h) {
        record.yardage[h] = 300 + static_cast<double>(h);
        record.par[h] = h % 3 == 0 ? 3 : 4;
    }
    return record;
}

// Nothing is put between records, so encode has to supply each line's ending itself.
template <class Record, class Encode>
std::string lines(const std::vector<Record>& records, Encode encode) {
    std::string content;
    for (const auto& record : records) {
        content += encode(record);
    }
    return content;
}

inline std::string contact_lines(const std::vector<CourseContactRecord>& records) {
    return lines(records, encode_contact);
}
inline std::string tee_set_lines(const std::vector<TeeSetRecord>& records) {
    return lines(records, encode_tee_set);
}

// All holes get the same values, so rounds differ just in number, player, course and tees.
inline RoundRecord round_on(int number, std::string player, std::string course, std::string tees) {
    RoundRecord round;
    round.number = number;
    round.player = std::move(player);
    round.course = std::move(course);
    round.tees = std::move(tees);
    for (auto& hole : round.holes) {
        hole = {1, 0, "2", "5"};
    }
    round.date = "5/3/97";
    return round;
}
inline std::string round_lines(const std::vector<RoundRecord>& records) {
    return lines(records, encode_round);
}

// A complete, valid form for a course and tees: every check passes.
inline CourseForm valid_form(std::string number, std::string name, std::string tees) {
    CourseForm form;
    form.number = std::move(number);
    form.name = std::move(name);
    form.town = "Ashford";
    form.state = "OR";
    form.carts_available = true;
    form.tees = std::move(tees);
    form.rating1 = "71.3";
    form.rating2 = "113";
    for (std::size_t h = 0; h < kHoles; ++h) {
        // Gives 350 to 367, well inside the yardage limits, so a test can spoil one box and expect
        // one message.
        form.yards[h] = number_text(350 + static_cast<double>(h));
        form.pars[h] = "4";
    }
    return form;
}

}  // namespace hw::test
