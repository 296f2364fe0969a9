#include "courses/course_store.hpp"

#include <filesystem>

#include "backup/snapshots.hpp"
#include "datafiles/file_io.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "ui/prompter.hpp"

namespace hw {

namespace {

bool refused(Prompter& prompter, const CourseForm& form) {
    const auto messages = checkentries(form);
    for (const auto message : messages) {
        prompter.notice(message);
    }
    return !messages.empty();
}

// The whole content of a data file: empty for a file that does not exist yet, nothing for one
// that exists but cannot be read, which must never be rewritten from an empty reading.
std::optional<std::string> current_content(const DataDir& dir, std::string_view name) {
    if (auto content = read_file(dir.file(name))) {
        return content;
    }
    if (std::filesystem::exists(dir.file(name))) {
        return std::nullopt;
    }
    return std::string();
}

// Puts a file back as it was before this operation, so that two files changed together are
// either both changed or both as before.
bool put_back(const DataDir& dir, std::string_view name, std::string_view temporary,
              const std::string& before) {
    return replace_file(dir.file(name), dir.file(temporary), before);
}

// "Course changes were not saved: courses.txt could not be written", `what` a marked text.
std::string not_stored(const Prompter& prompter, std::string_view what, std::string_view pattern,
                       std::string_view file) {
    return fill_in(prompter.wording(HW_TR("Holtwinder", "%1: %2")),
                   {prompter.wording(what), fill_in(prompter.wording(pattern), {file})});
}
constexpr std::string_view kCouldNotBeRead = HW_TR("Holtwinder", "%1 could not be read");
constexpr std::string_view kCouldNotBeWritten = HW_TR("Holtwinder", "%1 could not be written");

std::string not_written(const Prompter& prompter, std::string_view what, std::string_view file) {
    return not_stored(prompter, what, kCouldNotBeWritten, file);
}

}  // namespace

NewTeeSetSave save_new_tee_set(const DataDir& dir, Prompter& prompter, const CourseForm& form,
                               bool contact_written) {
    if (refused(prompter, form)) {
        return NewTeeSetSave::Refused;
    }
    constexpr std::string_view kNotArchived = HW_TR("Holtwinder", "Course information was not archived");
    const int number = static_cast<int>(numeric_value(form.number));
    const auto contacts_before = current_content(dir, kContactsFile);
    const auto tee_sets_before = current_content(dir, kTeeSetsFile);
    for (const auto& [name, content] :
         {std::pair{kContactsFile, &contacts_before}, std::pair{kTeeSetsFile, &tee_sets_before}}) {
        if (!*content) {
            prompter.notice(not_stored(prompter, kNotArchived, kCouldNotBeRead, name));
            return NewTeeSetSave::NotStored;
        }
    }
    // The day's first change is kept as it was before, once nothing can stop the change.
    if (const auto problem = first_change_snapshot_problem(dir, wording_of(prompter))) {
        prompter.notice(fill_in(prompter.wording(HW_TR("Holtwinder", "%1: %2")),
                                {prompter.wording(kNotArchived), *problem}));
        return NewTeeSetSave::NotStored;
    }
    // An append that fails part-way is undone, so that a refused save leaves both files as they
    // were and the user can simply save again.
    if (!contact_written && !append_contact(dir, contact_of(form, number))) {
        (void)put_back(dir, kContactsFile, "bc.tmp", *contacts_before);
        prompter.notice(not_written(prompter, kNotArchived, kContactsFile));
        return NewTeeSetSave::NotStored;
    }
    if (!append_tee_set(dir, tee_set_of(form, number))) {
        std::string message = not_written(prompter, kNotArchived, kTeeSetsFile);
        const bool tee_sets_back = put_back(dir, kTeeSetsFile, "c.tmp", *tee_sets_before);
        const bool contacts_back =
            contact_written || put_back(dir, kContactsFile, "bc.tmp", *contacts_before);
        if (!tee_sets_back || !contacts_back) {
            message = fill_in(prompter.wording(HW_TR("Holtwinder", "%1; check %2 and %3")),
                              {message, kContactsFile, kTeeSetsFile});
        }
        prompter.notice(message);
        return NewTeeSetSave::NotStored;
    }
    prompter.notice(kCourseArchived);
    return prompter.ask(kAnotherTeeSet, kAnotherTeeSetTitle) ? NewTeeSetSave::AnotherSet
                                                             : NewTeeSetSave::Finished;
}

std::optional<int> save_course_changes(const DataDir& dir, Prompter& prompter, const CourseForm& form) {
    if (refused(prompter, form)) {
        return std::nullopt;
    }
    constexpr std::string_view kNotSaved = HW_TR("Holtwinder", "Course changes were not saved");
    const auto contacts_before = current_content(dir, kContactsFile);
    const auto tee_sets_before = current_content(dir, kTeeSetsFile);
    for (const auto& [name, content] :
         {std::pair{kContactsFile, &contacts_before}, std::pair{kTeeSetsFile, &tee_sets_before}}) {
        if (!*content) {
            prompter.notice(not_stored(prompter, kNotSaved, kCouldNotBeRead, name));
            return std::nullopt;
        }
    }
    // The day's first change is kept as it was before, once nothing can stop the change.
    if (const auto problem = first_change_snapshot_problem(dir, wording_of(prompter))) {
        prompter.notice(fill_in(prompter.wording(HW_TR("Holtwinder", "%1: %2")),
                                {prompter.wording(kNotSaved), *problem}));
        return std::nullopt;
    }
    const auto contacts = parse_contacts(*contacts_before);
    const auto tee_sets = parse_tee_sets(*tee_sets_before);

    const double shown = numeric_value(form.number);
    std::vector<CourseContactRecord> new_contacts;
    new_contacts.reserve(contacts.size() + 1);
    for (const auto& contact : contacts) {
        if (contact.number != shown) {
            new_contacts.push_back(contact);
        }
    }
    const int contact_number = (contacts.empty() ? 0 : contacts.back().number) + 1;
    new_contacts.push_back(contact_of(form, contact_number));

    std::vector<TeeSetRecord> new_tee_sets;
    new_tee_sets.reserve(tee_sets.size() + 1);
    for (const auto& tee_set : tee_sets) {
        if (tee_set.course != form.name || tee_set.tees != form.tees) {
            new_tee_sets.push_back(tee_set);
        }
    }
    const int tee_set_number = (tee_sets.empty() ? 0 : tee_sets.back().number) + 1;
    new_tee_sets.push_back(tee_set_of(form, tee_set_number));

    if (!rewrite_contacts(dir, new_contacts, "bc.tmp")) {
        prompter.notice(not_written(prompter, kNotSaved, kContactsFile));
        return std::nullopt;
    }
    if (!rewrite_tee_sets(dir, new_tee_sets, "c.tmp")) {
        std::string message = not_written(prompter, kNotSaved, kTeeSetsFile);
        if (!put_back(dir, kContactsFile, "bc.tmp", *contacts_before)) {
            message = fill_in(
                prompter.wording(HW_TR("Holtwinder", "%1, and %2 already holds the changed contact details")),
                {message, kContactsFile});
        }
        prompter.notice(message);
        return std::nullopt;
    }
    prompter.notice(kCourseChangesArchived);
    return contact_number;
}

}  // namespace hw
