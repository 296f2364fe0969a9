/*
 * Moves a course between the text of the editor's boxes and its two records, checks the entries
 * and picks the contact record to show, without touching a file. Records read go into the form
 * through show_contact and show_tee_set. On saving, checkentries has to come first, because
 * contact_of and tee_set_of build the records without repeating its checks. The check and the
 * stored record both take a hole's length from yards_to_store, so the yardage tested is the
 * yardage written.
 */
#include "courses/course_form.hpp"

#include "datafiles/value_text.hpp"

namespace hw {

namespace {

bool outside(double value, double low, double high) {
    return value < low || value > high;
}

std::size_t at(int hole) {
    return static_cast<std::size_t>(hole - 1);
}

}  // namespace

std::string distance_box_text(double yards, DistanceUnit unit) {
    return number_text(shown_distance(yards, unit));
}

// The comparison is between texts, and distance_box_text also filled the box, so it works only
// while form.distances is still the unit the box was filled in.
double yards_to_store(const CourseForm& form, int hole) {
    const std::string& shown = form.yards[at(hole)];
    const std::optional<double>& read = form.read_yards[at(hole)];
    if (read && shown == distance_box_text(*read, form.distances)) {
        return *read;
    }
    return stored_yards(numeric_value(shown), form.distances);
}

CourseTotals updatetotals(const std::array<std::string, kHoles>& yards,
                          const std::array<std::string, kHoles>& pars) {
    double sums[4] = {0, 0, 0, 0};
    for (int h = 1; h <= kHoles; ++h) {
        // Start of this nine's pair in sums: hole 9 adds to sums[0] and sums[1], hole 10 to
        // sums[2] and sums[3].
        const std::size_t nine = h <= 9 ? 0 : 2;
        sums[nine] += numeric_value(yards[at(h)]);
        sums[nine + 1] += numeric_value(pars[at(h)]);
    }
    return {number_text(sums[0]), number_text(sums[1]), number_text(sums[2]), number_text(sums[3])};
}

std::vector<std::string_view> checkentries(const CourseForm& form) {
    std::vector<std::string_view> messages;
    if (form.tees.empty()) {
        messages.push_back(kSelectTees);
    }
    // Both bounds are accepted, so 60 and 80 themselves pass.
    if (outside(numeric_value(form.rating1), 60, 80)) {
        messages.push_back(kRatingRange);
    }
    if (outside(numeric_value(form.rating2), 55, 155)) {
        messages.push_back(kSecondaryRatingRange);
    }
    bool yardage_bad = false;
    bool par_bad = false;
    // The yardage rule holds for the yards stored, whatever unit they were typed in.
    for (int h = 1; h <= kHoles; ++h) {
        // A flag once set stays set, so several bad holes still give a single message.
        yardage_bad = yardage_bad || outside(yards_to_store(form, h), 50, 1000);
        par_bad = par_bad || outside(numeric_value(form.pars[at(h)]), 3, 6);
    }
    if (yardage_bad) {
        messages.push_back(kYardageRange);
    }
    if (par_bad) {
        messages.push_back(kParRange);
    }
    return messages;
}

CourseContactRecord contact_of(const CourseForm& form, int number) {
    CourseContactRecord contact;
    contact.number = number;
    contact.name = form.name;
    contact.town = form.town;
    contact.state = form.state;
    contact.phone = form.phone;
    contact.pro = form.pro;
    contact.fees = form.fees;
    // A question left unanswered is stored as no.
    contact.carts_available = form.carts_available.value_or(false);
    contact.carts_mandatory = form.carts_mandatory.value_or(false);
    contact.cart_fee = form.cart_fee;
    contact.tee_times_required = form.tee_times_required.value_or(false);
    return contact;
}

// The course name is what later lookups match a tee set by, so it is copied exactly as the contact
// record has it.
TeeSetRecord tee_set_of(const CourseForm& form, int number) {
    TeeSetRecord tee_set;
    tee_set.number = number;
    tee_set.course = form.name;
    tee_set.tees = form.tees;
    tee_set.rating1 = numeric_value(form.rating1);
    tee_set.rating2 = numeric_value(form.rating2);
    for (int h = 1; h <= kHoles; ++h) {
        tee_set.yardage[at(h)] = yards_to_store(form, h);
        tee_set.par[at(h)] = numeric_value(form.pars[at(h)]);
    }
    return tee_set;
}

void show_contact(CourseForm& form, const CourseContactRecord& contact) {
    form.number = number_text(contact.number);
    form.name = contact.name;
    form.town = contact.town;
    form.state = contact.state;
    form.phone = contact.phone;
    form.pro = contact.pro;
    form.fees = contact.fees;
    form.carts_available = contact.carts_available;
    form.carts_mandatory = contact.carts_mandatory;
    form.cart_fee = contact.cart_fee;
    form.tee_times_required = contact.tee_times_required;
}

// form.distances must be set before the call, since the lengths are converted to it here. The
// chosen tees in the form are left alone.
void show_tee_set(CourseForm& form, const TeeSetRecord& tee_set) {
    form.rating1 = number_text(tee_set.rating1);
    form.rating2 = number_text(tee_set.rating2);
    for (std::size_t h = 0; h < kHoles; ++h) {
        form.yards[h] = distance_box_text(tee_set.yardage[h], form.distances);
        form.read_yards[h] = tee_set.yardage[h];
        form.pars[h] = number_text(tee_set.par[h]);
    }
}

ContactNumbers getlast(const std::vector<CourseContactRecord>& contacts) {
    ContactNumbers numbers;
    for (const auto& contact : contacts) {
        // While first is 0 no number has been taken yet: records numbered 0, 3, 4 give first 3 and
        // last 4.
        if (numbers.first == 0) {
            numbers.first = contact.number;
        }
    }
    if (!contacts.empty()) {
        numbers.last = contacts.back().number;
    }
    return numbers;
}

const CourseContactRecord* seecourse(const std::vector<CourseContactRecord>& contacts, int n) {
    for (const auto& contact : contacts) {
        if (contact.number == n) {
            // The pointer leads into contacts, so it is usable only while that vector lives
            // unchanged.
            return &contact;
        }
    }
    return contacts.empty() ? nullptr : &contacts.back();
}

int browse_previous(int shown, const ContactNumbers& numbers) {
    // The step is by number, not by position in the file: from 1 it reaches 0, and the first
    // number is given instead.
    const int previous = shown - 1;
    return previous <= 0 ? numbers.first : previous;
}

int browse_next(int shown, const ContactNumbers& numbers) {
    const int next = shown + 1;
    return next >= numbers.last ? numbers.last : next;
}

}  // namespace hw
