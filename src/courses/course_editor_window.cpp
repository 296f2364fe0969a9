/*
 * Shows a course form and moves its contents between the boxes, CourseForm values and the stored
 * records. The constructor builds the boxes, reads once whether a course is to be added or stored
 * ones viewed, and opens on a blank form or on the last course. Records come in through browse,
 * which fills the contact part, and pick_tees, which fills the tee part; save gathers the boxes
 * with read_form and hands them to the store functions. numbers_ and shown_number_ steer browsing,
 * read_yards_ goes with the yardages on show, and contact_written_ links the saves of several tee
 * sets for one new course.
 */
#include "courses/course_editor_window.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "courses/course_store.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"
#include "ui/prompter.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// Boxes for short numbers keep their width; text boxes may grow with the window.
constexpr int kShortBox = 8;

// Three spare characters are added to the width asked for. A 5-character box is fixed at 8 average
// character widths, since 5 is within kShortBox; a 20-character box gets 23 as a minimum only and
// can stretch with its layout.
void set_width(QLineEdit* box, int width_in_characters) {
    const int width = box->fontMetrics().averageCharWidth() * (width_in_characters + 3);
    if (width_in_characters <= kShortBox) {
        box->setFixedWidth(width);
    } else {
        box->setMinimumWidth(width);
    }
}

// `longest` limits what can be typed, while `width_in_characters` only sizes the box, so a text
// may be longer than the part on show.
QLineEdit* text_box(int longest, int width_in_characters, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(longest);
    gate_record_text(box);
    set_width(box, width_in_characters);
    return box;
}

// Read-only and without focus, so neither a click nor Tab stops here; updatetotals supplies the
// contents. The width of 6 is within kShortBox, so the box keeps a fixed size.
QLineEdit* total_box(std::string_view name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    guard_box_text(box);
    box->setFocusPolicy(Qt::NoFocus);
    set_width(box, 6);
    name_control(box, name);
    return box;
}

// The control must exist already, because the label is tied to it here. Only the label is
// returned: the caller still has to put the control itself into a layout.
QLabel* labelled(const char* caption, QWidget* control, QWidget* parent) {
    auto* label = new QLabel(qt_tr(caption), parent);
    label_control(label, control);
    return label;
}

}  // namespace

// Three answers are possible: with neither button checked the result is empty, which keeps "not
// answered" apart from "No".
std::optional<bool> CourseEditorWindow::YesNo::value() const {
    if (yes->isChecked()) {
        return true;
    }
    if (no->isChecked()) {
        return false;
    }
    return std::nullopt;
}

// Only the chosen button is set: yes_no_frame puts the pair in one QButtonGroup, exclusive by
// default, so checking one unchecks the other.
void CourseEditorWindow::YesNo::show(std::optional<bool> value) const {
    if (value) {
        (*value ? yes : no)->setChecked(true);
    }
}

CourseEditorWindow::CourseEditorWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_box_(text_box(kCourseNumberLength, 5, this)),
      name_box_(text_box(kCourseTextLength, 30, this)),
      town_box_(text_box(kCourseTextLength, 20, this)),
      state_box_(text_box(kCourseStateLength, 10, this)),
      phone_box_(text_box(kCourseTextLength, 20, this)),
      pro_box_(text_box(kCourseTextLength, 20, this)),
      fees_box_(text_box(kCourseFeeLength, 30, this)),
      cart_fee_box_(text_box(kCartFeeLength, 8, this)),
      tees_list_(new QComboBox(this)),
      rating1_box_(text_box(kRatingLength, 5, this)),
      rating2_box_(text_box(kRatingLength, 5, this)),
      front_yards_box_(total_box(distance_words(context.distances).front_nine, this)),
      front_par_box_(total_box(HW_TR("Holtwinder", "Front nine par"), this)),
      back_yards_box_(total_box(distance_words(context.distances).back_nine, this)),
      back_par_box_(total_box(HW_TR("Holtwinder", "Back nine par"), this)),
      previous_arrow_(browse_arrow(Qt::LeftArrow, HW_TR("Holtwinder", "Previous"), this)),
      next_arrow_(browse_arrow(Qt::RightArrow, HW_TR("Holtwinder", "Next"), this)),
      save_button_(new QPushButton(qt_tr(HW_TR("Holtwinder", "SAVE COURSE")), this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "New Course Form")));
    use_task_window_frame(this, TaskFrame::Fixed);
    setAttribute(Qt::WA_DeleteOnClose);
    number_box_->setReadOnly(true);
    // The number and, once added, the course's name, town and state are the program's to set.
    for (QLineEdit* box : {number_box_, name_box_, town_box_, state_box_}) {
        guard_box_text(box);
    }
    // A click can still put the cursor here, for instance to copy the number, but Tab passes the
    // box by; that is why it has no place in the tab order below.
    number_box_->setFocusPolicy(Qt::ClickFocus);

    // Contact part.
    auto* contact = new QGridLayout;
    contact->addWidget(labelled(HW_TR("Holtwinder", "Course Number"), number_box_, this), 0, 0);
    contact->addWidget(number_box_, 0, 1, Qt::AlignLeft);
    contact->addWidget(labelled(HW_TR("Holtwinder", "Course Name"), name_box_, this), 1, 0);
    contact->addWidget(name_box_, 1, 1, 1, 3);
    contact->addWidget(labelled(HW_TR("Holtwinder", "Town"), town_box_, this), 2, 0);
    contact->addWidget(town_box_, 2, 1);
    contact->addWidget(labelled(HW_TR("Holtwinder", "State"), state_box_, this), 2, 2);
    contact->addWidget(state_box_, 2, 3);
    contact->addWidget(labelled(HW_TR("Holtwinder", "Phone Number"), phone_box_, this), 3, 0);
    contact->addWidget(phone_box_, 3, 1);
    contact->addWidget(labelled(HW_TR("Holtwinder", "Club Pro"), pro_box_, this), 3, 2);
    contact->addWidget(pro_box_, 3, 3);
    contact->addWidget(labelled(HW_TR("Holtwinder", "Greens Fees"), fees_box_, this), 4, 0);
    contact->addWidget(fees_box_, 4, 1, 1, 3);

    // Fills in the YesNo it is given, so the frame must be made before value() or show() is called
    // on that member. The button group belongs to the frame and goes when the frame does.
    auto yes_no_frame = [this](const char* caption, YesNo& options) {
        auto* frame = new QGroupBox(qt_tr(caption), this);
        options.yes = new QRadioButton(qt_tr(HW_TR("Holtwinder", "Yes")), frame);
        options.no = new QRadioButton(qt_tr(HW_TR("Holtwinder", "No")), frame);
        auto* group = new QButtonGroup(frame);
        group->addButton(options.yes);
        group->addButton(options.no);
        auto* layout = new QHBoxLayout(frame);
        layout->addWidget(options.yes);
        layout->addWidget(options.no);
        return frame;
    };
    QGroupBox* carts_available = yes_no_frame(HW_TR("Holtwinder", "Carts Available"), carts_available_);
    // The cast holds because yes_no_frame gives its frame a QHBoxLayout; a different layout there
    // would make it invalid. Going through the layout puts the cart fee in the same row as Yes and
    // No.
    auto* cart_fee_row = static_cast<QHBoxLayout*>(carts_available->layout());
    cart_fee_row->addSpacing(8);
    cart_fee_row->addWidget(labelled(HW_TR("Holtwinder", "Cart Fee"), cart_fee_box_, carts_available));
    cart_fee_row->addWidget(cart_fee_box_);
    auto* frames = new QHBoxLayout;
    frames->addWidget(carts_available);
    frames->addWidget(yes_no_frame(HW_TR("Holtwinder", "Carts Mandatory"), carts_mandatory_));
    frames->addWidget(yes_no_frame(HW_TR("Holtwinder", "Tee Times Required ? "), tee_times_required_));

    // Tee set part.
    tees_list_->setEditable(true);
    // A typed tee name stays in the edit field and is not added to the list as a new entry.
    tees_list_->setInsertPolicy(QComboBox::NoInsert);
    // A combo box has no length limit of its own, so the limit goes on its edit field. lineEdit()
    // is null until the box has been made editable, so this has to come after that call.
    tees_list_->lineEdit()->setMaxLength(kTeesLength);
    tees_list_->setMinimumContentsLength(14);
    gate_record_text(tees_list_);
    auto* information = new QGroupBox(qt_tr(HW_TR("Holtwinder", "COURSE INFORMATION")), this);
    auto* information_row = new QHBoxLayout(information);
    information_row->addWidget(labelled(HW_TR("Holtwinder", "Tees"), tees_list_, information));
    information_row->addWidget(tees_list_);
    information_row->addSpacing(16);
    information_row->addWidget(labelled(HW_TR("Holtwinder", "Rating 1"), rating1_box_, information));
    information_row->addWidget(rating1_box_);
    information_row->addSpacing(16);
    information_row->addWidget(labelled(HW_TR("Holtwinder", "Rating 2"), rating2_box_, information));
    information_row->addWidget(rating2_box_);
    information_row->addStretch();

    auto* details = new QGroupBox(qt_tr(HW_TR("Holtwinder", "Course Details")), this);
    auto* halves = new QHBoxLayout(details);
    for (int half = 0; half < 2; ++half) {
        auto* grid = new QGridLayout;
        const std::string_view heads[] = {HW_TR("Holtwinder", "HOLE"),
                                          distance_words(context_.distances).capitals,
                                          HW_TR("Holtwinder", "PAR")};
        for (int column = 0; column < 3; ++column) {
            grid->addWidget(new QLabel(qt_tr(heads[column]), details), 0, column, Qt::AlignHCenter);
        }
        for (int row = 1; row <= 9; ++row) {
            // Holes count from 1 on the form and from 0 in the arrays: half 1, row 3 is hole 12,
            // kept at index 11.
            const int hole = half * 9 + row;
            const auto at = static_cast<std::size_t>(hole - 1);
            QLineEdit* yards = text_box(kYardageLength, 4, details);
            QLineEdit* par = text_box(kParLength, 2, details);
            const std::string number = std::to_string(hole);
            name_control(yards, fill_in(qt_wording(distance_words(context_.distances).hole_box), {number}));
            name_control(par, fill_in(qt_wording(HW_TR("Holtwinder", "Par %1")), {number}));
            yards_boxes_[at] = yards;
            par_boxes_[at] = par;
            grid->addWidget(new QLabel(QString::number(hole), details), row, 0, Qt::AlignHCenter);
            grid->addWidget(yards, row, 1);
            grid->addWidget(par, row, 2);
            // updatetotals reads all 36 hole boxes, so no hole box may change its text before both
            // halves are built and the arrays are full. The first change comes from clearform or
            // later.
            connect(yards, &QLineEdit::textChanged, this, &CourseEditorWindow::updatetotals);
            connect(par, &QLineEdit::textChanged, this, &CourseEditorWindow::updatetotals);
        }
        // Row 0 holds the heads and rows 1 to 9 the holes, so the totals go in row 10. These boxes
        // were created with the window as parent and pass to the details frame once the grid is
        // added to its layout.
        grid->addWidget(half == 0 ? front_yards_box_ : back_yards_box_, 10, 1);
        grid->addWidget(half == 0 ? front_par_box_ : back_par_box_, 10, 2);
        halves->addLayout(grid);
        if (half == 0) {
            halves->addSpacing(24);
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous_arrow_);
    buttons->addWidget(next_arrow_);
    buttons->addStretch();
    buttons->addWidget(save_button_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(contact);
    layout->addLayout(frames);
    layout->addWidget(information);
    layout->addWidget(details);
    layout->addLayout(buttons);

    // Tab follows the form as it reads: the contact part, the yes/no frames left to right, the tee
    // set, the holes 1 to 18, then browsing and saving.
    std::vector<QWidget*> order = {name_box_,
                                   town_box_,
                                   state_box_,
                                   phone_box_,
                                   pro_box_,
                                   fees_box_,
                                   carts_available_.yes,
                                   carts_available_.no,
                                   cart_fee_box_,
                                   carts_mandatory_.yes,
                                   carts_mandatory_.no,
                                   tee_times_required_.yes,
                                   tee_times_required_.no,
                                   tees_list_,
                                   rating1_box_,
                                   rating2_box_};
    // Yards and par alternate, so Tab goes across a hole before it moves down to the next one.
    for (std::size_t h = 0; h < kHoles; ++h) {
        order.push_back(yards_boxes_[h]);
        order.push_back(par_boxes_[h]);
    }
    order.insert(order.end(), {previous_arrow_, next_arrow_, save_button_});
    // Each call places the second widget right after the first, so the pairs are linked from front
    // to back. A new input box needs a place in `order` to be reached in its turn.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }

    connect(previous_arrow_, &QToolButton::clicked, this, [this] { browse(false); });
    connect(next_arrow_, &QToolButton::clicked, this, [this] { browse(true); });
    // activated comes from a choice by the user, not from changes made in code, so settees can
    // refill and clear the list without starting a lookup.
    connect(tees_list_, &QComboBox::activated, this, &CourseEditorWindow::pick_tees);
    connect(save_button_, &QPushButton::clicked, this, &CourseEditorWindow::save);

    // Opening: the mode the main window handed over, read once.
    mode_ = take_window_mode(context_.data) == static_cast<int>(CourseEditorMode::ViewEdit)
                ? CourseEditorMode::ViewEdit
                : CourseEditorMode::NewCourse;
    place_on_screen();
    save_button_->setEnabled(false);
    const bool adding = mode_ == CourseEditorMode::NewCourse;
    setWindowTitle(adding ? qt_tr(HW_TR("Holtwinder", "Add New Course"))
                          : qt_tr(HW_TR("Holtwinder", "View/Edit Course")));
    save_button_->setText(adding ? qt_tr(HW_TR("Holtwinder", "Save Course"))
                                 : qt_tr(HW_TR("Holtwinder", "Save Changes")));
    previous_arrow_->setVisible(!adding);
    next_arrow_->setVisible(!adding);
    // The course name is what rounds and tee sets find a course by, so it is set once, when the
    // course is added.
    for (QLineEdit* box : {name_box_, town_box_, state_box_}) {
        box->setReadOnly(!adding);
    }
    // The order matters. clearform writes 0 into the number box, so it runs before getlast, which
    // puts the new course's number there. getlast in turn runs before seecourse, because
    // numbers_.last picks the course shown first.
    clearform();
    getlast();
    if (!adding) {
        shown_number_ = numbers_.last;
        seecourse(shown_number_);
    }
    settees();
    (adding ? name_box_ : phone_box_)->setFocus();
}

// Needs the finished layouts, since sizeHint is worked out from them. A maximised window returns
// early, so that keep_content_size is not applied to a window meant to fill the screen.
void CourseEditorWindow::place_on_screen() {
    const QSize size = sizeHint();
    const Placement place = maximised_on_small_screen(context_.screen, size.width(), size.height());
    if (place.maximised) {
        move(0, 0);
        setWindowState(Qt::WindowMaximized);
        return;
    }
    keep_content_size(this);
    move(place.rect.x, place.rect.y);
}

// Text boxes become empty and number boxes become "0", while the hole boxes are left blank rather
// than zero. Each hole box that held something fires textChanged and so runs updatetotals on the
// way.
void CourseEditorWindow::clearform() {
    for (QLineEdit* box : {name_box_, town_box_, state_box_, phone_box_, pro_box_, fees_box_}) {
        show_box_text(box, QString());
    }
    for (QLineEdit* box : {number_box_, cart_fee_box_, rating1_box_, rating2_box_, front_yards_box_,
                           front_par_box_, back_yards_box_, back_par_box_}) {
        show_box_text(box, QStringLiteral("0"));
    }
    for (std::size_t h = 0; h < kHoles; ++h) {
        yards_boxes_[h]->clear();
        par_boxes_[h]->clear();
    }
    // read_form sends read_yards_ along with the yardages, so it has to be emptied with the boxes;
    // otherwise values from the previous tee set would go out with the next one.
    read_yards_ = {};
    // Emptying boxes that were empty already changes no text, so the totals are run here too.
    updatetotals();
}

// The `hw::` is needed: without it the name would find this method and not the free function. Both
// modes refresh numbers_, but only a new course gets a number from it: with 12 as the last, the
// box shows 13.
void CourseEditorWindow::getlast() {
    numbers_ = hw::getlast(read_contacts(context_.data).records);
    if (mode_ == CourseEditorMode::NewCourse) {
        show_text(number_box_, number_text(numbers_.last + 1), kCourseNumberLength);
    }
}

// Reads the contacts again on each call, so the form shows what is stored now. When no record is
// found for `n` the boxes are left as they are, which after clearform means a blank form.
void CourseEditorWindow::seecourse(int n) {
    const auto contacts = read_contacts(context_.data).records;
    if (const CourseContactRecord* record = hw::seecourse(contacts, n)) {
        CourseForm form;
        show_contact(form, *record);
        show_contact_part(form);
    }
}

void CourseEditorWindow::settees() {
    tees_list_->clear();
    for (const auto tees : kTeeNames) {
        tees_list_->addItem(qt_text(tees));
    }
    // Qt makes the first item added to an empty list the current one, which would show a tee name
    // that nobody picked. Index -1 and an empty edit text undo that.
    tees_list_->setCurrentIndex(-1);
    tees_list_->setEditText(QString());
}

// Runs on each change in a hole box. The total boxes it writes are not connected to it, so filling
// them does not start it again.
void CourseEditorWindow::updatetotals() {
    std::array<std::string, kHoles> yards;
    std::array<std::string, kHoles> pars;
    for (std::size_t h = 0; h < kHoles; ++h) {
        yards[h] = std_text(yards_boxes_[h]->text());
        pars[h] = std_text(par_boxes_[h]->text());
    }
    const CourseTotals totals = hw::updatetotals(yards, pars);
    show_box_text(front_yards_box_, qt_text(totals.front_yards));
    show_box_text(front_par_box_, qt_text(totals.front_par));
    show_box_text(back_yards_box_, qt_text(totals.back_yards));
    show_box_text(back_par_box_, qt_text(totals.back_par));
    // textChanged does not tell typing from a change made in code, so filling or clearing hole
    // boxes enables saving too.
    save_button_->setEnabled(true);
}

// The form is cleared before the course is shown because a contact record fills only the contact
// part: the ratings and holes of the course left behind would otherwise stay beside the new name.
// They remain blank until pick_tees loads a set. The ends of the range come from numbers_ as
// getlast last read it.
void CourseEditorWindow::browse(bool next) {
    shown_number_ = next ? browse_next(shown_number_, numbers_) : browse_previous(shown_number_, numbers_);
    clearform();
    seecourse(shown_number_);
}

// For a new course the list only supplies the name of the set being entered, so there is nothing
// to look up. Otherwise the set is found by the name in the read-only name box and the tees
// picked; when none is found, a notice appears and the ratings and holes stay as they were.
void CourseEditorWindow::pick_tees() {
    if (mode_ == CourseEditorMode::NewCourse) {
        return;
    }
    const std::string tees = std_text(tees_list_->currentText());
    const auto tee_set = find_tee_set(context_.data, std_text(name_box_->text()), tees, Match::First);
    if (!tee_set) {
        context_.prompter->notice(fill_in(context_.prompter->wording(kTeesNotFound), {tees}));
        return;
    }
    save_button_->setEnabled(true);
    CourseForm form;
    // Set before show_tee_set is called, so that the distance setting is in the form while the
    // yardages are filled in. read_form puts the same setting in for the way back.
    form.distances = context_.distances;
    show_tee_set(form, *tee_set);
    show_tee_part(form);
}

void CourseEditorWindow::save() {
    const CourseForm form = read_form();
    if (mode_ == CourseEditorMode::ViewEdit) {
        if (const auto number = save_course_changes(context_.data, *context_.prompter, form)) {
            // The course now lives under its new number: showing it lets a second save replace
            // this record instead of adding another one for the same course.
            shown_number_ = *number;
            show_text(number_box_, number_text(*number), kCourseNumberLength);
            // The save may have changed which number is the last, and browse takes its ends from
            // numbers_.
            getlast();
        }
        return;
    }
    // Adding a course can take several saves, one for each tee set. contact_written_ is false for
    // the first and true after AnotherSet, which tells the store function that the contact part
    // was dealt with by an earlier save.
    switch (save_new_tee_set(context_.data, *context_.prompter, form, contact_written_)) {
        case NewTeeSetSave::AnotherSet:
            contact_written_ = true;
            tees_list_->setEditText(QString());
            rating1_box_->setText(QStringLiteral("0"));
            rating2_box_->setText(QStringLiteral("0"));
            for (std::size_t h = 0; h < kHoles; ++h) {
                yards_boxes_[h]->clear();
                par_boxes_[h]->clear();
            }
            read_yards_ = {};
            // form.number was read before the save, so a form saved as 13 goes on as 14. The
            // contact boxes are left filled, since the next tee set belongs to the same course.
            show_text(number_box_, number_text(numeric_value(form.number) + 1), kCourseNumberLength);
            break;
        case NewTeeSetSave::Finished:
            contact_written_ = false;
            // The window has WA_DeleteOnClose, so closing also ends its life; no member should be
            // used after this call.
            close();
            break;
        // Nothing is cleared and the window stays open, so the entries are still there for another
        // try.
        case NewTeeSetSave::Refused:
        case NewTeeSetSave::NotStored:
            break;
    }
}

// Numbers are passed on as the text in their boxes, with no conversion or check here, and an
// unanswered yes/no pair arrives as an empty value. The form is a copy, so later changes to the
// boxes, as in the AnotherSet case, do not alter it.
CourseForm CourseEditorWindow::read_form() const {
    CourseForm form;
    form.number = std_text(number_box_->text());
    form.name = std_text(name_box_->text());
    form.town = std_text(town_box_->text());
    form.state = std_text(state_box_->text());
    form.phone = std_text(phone_box_->text());
    form.pro = std_text(pro_box_->text());
    form.fees = std_text(fees_box_->text());
    form.carts_available = carts_available_.value();
    form.carts_mandatory = carts_mandatory_.value();
    form.cart_fee = std_text(cart_fee_box_->text());
    form.tee_times_required = tee_times_required_.value();
    form.tees = std_text(tees_list_->currentText());
    form.rating1 = std_text(rating1_box_->text());
    form.rating2 = std_text(rating2_box_->text());
    for (std::size_t h = 0; h < kHoles; ++h) {
        form.yards[h] = std_text(yards_boxes_[h]->text());
        form.pars[h] = std_text(par_boxes_[h]->text());
    }
    form.distances = context_.distances;
    form.read_yards = read_yards_;
    return form;
}

// The lengths are those the constructor gave the same boxes as their maximum, so a limit has to be
// changed in both places. Tees, ratings and holes are not touched.
void CourseEditorWindow::show_contact_part(const CourseForm& form) {
    show_text(number_box_, form.number, kCourseNumberLength);
    show_text(name_box_, form.name, kCourseTextLength);
    show_text(town_box_, form.town, kCourseTextLength);
    show_text(state_box_, form.state, kCourseStateLength);
    show_text(phone_box_, form.phone, kCourseTextLength);
    show_text(pro_box_, form.pro, kCourseTextLength);
    show_text(fees_box_, form.fees, kCourseFeeLength);
    carts_available_.show(form.carts_available);
    carts_mandatory_.show(form.carts_mandatory);
    show_text(cart_fee_box_, form.cart_fee, kCartFeeLength);
    tee_times_required_.show(form.tee_times_required);
}

// The totals need no call here: they follow from the textChanged connections of the hole boxes.
void CourseEditorWindow::show_tee_part(const CourseForm& form) {
    show_text(rating1_box_, form.rating1, kRatingLength);
    show_text(rating2_box_, form.rating2, kRatingLength);
    for (std::size_t h = 0; h < kHoles; ++h) {
        show_text(yards_boxes_[h], form.yards[h], kYardageLength);
        show_text(par_boxes_[h], form.pars[h], kParLength);
    }
    // Replaced together with the boxes, so that read_form pairs the yardages on show with the
    // values that came with this same tee set.
    read_yards_ = form.read_yards;
}

}  // namespace hw
