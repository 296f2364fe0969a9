/*
 * Builds the form in which a player is created or edited and moves records between it and the data
 * files. The constructor fixes the mode, reads the last number on file and, when editing, shows
 * that player; the arrows then step through the numbers. boxes and show_boxes are the two
 * directions between the widgets and a PlayerRecord, and saving uses both. last_number_ is read
 * once per window, while each show_player reads the players again.
 */
#include "players/player_editor_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/value_text.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// Width and height in pixels of the pixmap; the drawing is scaled to fill it.
constexpr int kPictureSize = 28;

// Takes text already marked with HW_TR. Only the text colour is changed in a copy of the label's
// own palette, so its other colours stay.
QLabel* red_label(const char* text, QWidget* parent) {
    auto* label = new QLabel(qt_tr(text), parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

// The line edit itself enforces the length on typed text. show_boxes passes the same constants to
// show_text, so a changed limit must be changed in both places.
QLineEdit* text_box(int longest, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(longest);
    gate_record_text(box);
    return box;
}

QLabel* picture(const char* resource, QWidget* parent) {
    auto* label = new QLabel(parent);
    QSvgRenderer renderer(QString::fromUtf8(resource));
    QPixmap pixmap(kPictureSize, kPictureSize);
    // A new pixmap holds undefined pixels. Filling it first gives the picture a clear background,
    // and leaves a blank of the same size when the resource can't be rendered.
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        // The painter lives in this block so that it has finished with the pixmap before the label
        // takes it.
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    label->setPixmap(pixmap);
    return label;
}

}  // namespace

// The widgets are created in the order the class declares them, and Qt's default Tab order follows
// that creation order. Rearranging the members therefore changes how the keyboard moves through
// the form.
PlayerEditorWindow::PlayerEditorWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_box_(text_box(kPlayerNumberLength, this)),
      first_name_box_(text_box(kPlayerNameLength, this)),
      last_name_box_(text_box(kPlayerNameLength, this)),
      nickname_box_(text_box(kPlayerDetailLength, this)),
      home_course_box_(text_box(kPlayerDetailLength, this)),
      phone_box_(text_box(kPlayerDetailLength, this)),
      strengths_box_(text_box(kPlayerStrengthsLength, this)),
      male_option_(new QRadioButton(this)),
      female_option_(new QRadioButton(this)),
      previous_arrow_(browse_arrow(Qt::LeftArrow, HW_TR("Holtwinder", "Previous"), this)),
      next_arrow_(browse_arrow(Qt::RightArrow, HW_TR("Holtwinder", "Next"), this)),
      save_button_(new QPushButton(qt_tr(HW_TR("Holtwinder", "OK")), this)),
      cancel_button_(new QPushButton(qt_tr(HW_TR("Holtwinder", "CANCEL")), this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "New Player")));
    use_task_window_frame(this, TaskFrame::Fixed);
    // close() disposes of the window, so it must be created with new, and no pointer to it may be
    // kept past closing.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The number is shown, not typed, yet boxes() reads it back from this box, so the text here
    // decides the number handed over on saving.
    number_box_->setReadOnly(true);
    guard_box_text(number_box_);
    // Tab passes over the number, while a click can still reach it.
    number_box_->setFocusPolicy(Qt::ClickFocus);
    // Measured in average characters so that the boxes grow with the font.
    const int name_width = fontMetrics().averageCharWidth() * 32;
    for (QLineEdit* box : {first_name_box_, last_name_box_, nickname_box_, home_course_box_, phone_box_}) {
        box->setMinimumWidth(name_width);
    }
    number_box_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);

    auto* grid = new QGridLayout;
    // The position in this table is the grid row. The arrows are placed by a fixed row number
    // further down and depend on this order.
    const std::pair<const char*, QLineEdit*> rows[] = {
        {HW_TR("Holtwinder", "Player Number"), number_box_},
        {HW_TR("Holtwinder", "First Name"), first_name_box_},
        {HW_TR("Holtwinder", "Last Name"), last_name_box_},
        {HW_TR("Holtwinder", "Nickname"), nickname_box_},
        {HW_TR("Holtwinder", "Home Course"), home_course_box_},
        {HW_TR("Holtwinder", "Phone Number"), phone_box_},
    };
    int row = 0;
    for (const auto& [caption, box] : rows) {
        QLabel* label = red_label(caption, this);
        label_control(label, box);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        // The number box has a maximum width and keeps to the left of its cell; the empty
        // alignment lets the other boxes fill theirs.
        grid->addWidget(box, row, 1, box == number_box_ ? Qt::AlignLeft : Qt::Alignment());
        ++row;
    }
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(previous_arrow_);
    arrows->addWidget(next_arrow_);
    // Row 1 is First Name. A row inserted above it would require this index to move as well.
    grid->addLayout(arrows, 1, 2);

    QLabel* strengths_label = red_label(HW_TR("Holtwinder", "Strengths / Weaknesses"), this);
    strengths_label->setAlignment(Qt::AlignHCenter);
    label_control(strengths_label, strengths_box_);

    auto* sex_frame = new QGroupBox(qt_tr(HW_TR("Holtwinder", "Sex")), this);
    QPalette frame_palette = sex_frame->palette();
    frame_palette.setColor(QPalette::WindowText, Qt::red);
    sex_frame->setPalette(frame_palette);
    name_control(male_option_, HW_TR("Holtwinder", "Male"));
    name_control(female_option_, HW_TR("Holtwinder", "Female"));
    // Adding the radio buttons to this layout moves them from the window into the group box. As
    // children of one parent they stay mutually exclusive.
    auto* sex_layout = new QGridLayout(sex_frame);
    sex_layout->addWidget(male_option_, 0, 0);
    sex_layout->addWidget(picture(":/icons/male.svg", sex_frame), 0, 1);
    sex_layout->addWidget(female_option_, 1, 0);
    sex_layout->addWidget(picture(":/icons/female.svg", sex_frame), 1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_button_);
    buttons->addWidget(cancel_button_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sex_frame);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(strengths_label);
    layout->addWidget(strengths_box_);
    layout->addLayout(bottom);

    connect(previous_arrow_, &QToolButton::clicked, this, [this] { browse(-1); });
    connect(next_arrow_, &QToolButton::clicked, this, [this] { browse(+1); });
    connect(save_button_, &QPushButton::clicked, this, &PlayerEditorWindow::save_and_close);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);

    // Opening: the mode the main window handed over, read once.
    mode_ = take_window_mode(context_.data) == static_cast<int>(PlayerEditorMode::EditPlayers)
                ? PlayerEditorMode::EditPlayers
                : PlayerEditorMode::NewPlayer;
    show_boxes(PlayerRecord{});
    // Starts with one option chosen. Since the two are exclusive, a click can then only switch
    // between them, not clear both.
    male_option_->setChecked(true);
    const bool editing = mode_ == PlayerEditorMode::EditPlayers;
    previous_arrow_->setVisible(editing);
    next_arrow_->setVisible(editing);
    setWindowTitle(editing ? qt_tr(HW_TR("Holtwinder", "Edit Player"))
                           : qt_tr(HW_TR("Holtwinder", "Create New Player")));
    save_button_->setText(editing ? qt_tr(HW_TR("Holtwinder", "Save Changes"))
                                  : qt_tr(HW_TR("Holtwinder", "Save Player")));
    // Needs mode_ to be set, and must run before show_player because it supplies shown_number_
    // when editing.
    show_last_number();
    if (editing) {
        show_player(shown_number_);
    }

    // Comes after the captions and the arrows' visibility are settled, since both affect the size,
    // and before the placing below, which uses the resulting width and height.
    keep_content_size(this);
    first_name_box_->setFocus();
    const Rect place = upper_centred(context_.screen, width(), height());
    move(place.x, place.y);
}

// With 12 as the last number, editing starts at 12 and a new player is offered 13. shown_number_
// is set only when editing; for a new player it stays 0.
void PlayerEditorWindow::show_last_number() {
    last_number_ = last_player_number(read_players(context_.data).records);
    if (mode_ == PlayerEditorMode::EditPlayers) {
        shown_number_ = last_number_;
        show_text(number_box_, number_text(last_number_), kPlayerNumberLength);
    } else {
        show_text(number_box_, number_text(last_number_ + 1), kPlayerNumberLength);
    }
}

// Reads the file on every call, so changes saved meanwhile show up. It leaves shown_number_ to the
// caller.
void PlayerEditorWindow::show_player(int n) {
    const PlayerView view = hw::getinfo(read_players(context_.data).records, n, qt_wording);
    show_boxes(view.boxes);
    // Without a record the boxes hold placeholder texts, and disabling the button keeps those from
    // being saved as a player.
    save_button_->setEnabled(view.found);
}

// Needs both a prompter and a clock in the context. The entries are collected before show_boxes
// overwrites them with their trimmed form, and the window closes whatever the outcome of the save.
void PlayerEditorWindow::save_and_close() {
    const PlayerSave saved =
        hw::saveplayer(context_.data, *context_.prompter, *context_.clock, mode_, boxes());
    show_boxes(saved.trimmed);
    close();
}

// browse_player sees only numbers, not records, so numbers of deleted players are not skipped
// here; show_player deals with them. The new number is stored first so that the next step starts
// from it.
void PlayerEditorWindow::browse(int step) {
    shown_number_ = browse_player(shown_number_, step, last_number_);
    show_player(shown_number_);
}

// Collects the entries as they stand in the widgets; the trimmed version comes back from
// saveplayer. The sex is empty when neither option is checked.
PlayerRecord PlayerEditorWindow::boxes() const {
    PlayerRecord player;
    player.number = std_text(number_box_->text());
    player.first_name = std_text(first_name_box_->text());
    player.last_name = std_text(last_name_box_->text());
    player.nickname = std_text(nickname_box_->text());
    player.home_course = std_text(home_course_box_->text());
    player.phone = std_text(phone_box_->text());
    player.strengths = std_text(strengths_box_->text());
    player.sex = male_option_->isChecked() ? std::string(kMaleSex)
                                           : (female_option_->isChecked() ? std::string(kFemaleSex) : "");
    return player;
}

// The texts are always replaced, but the number and the sex only when the record carries them: an
// empty number keeps the one in the box, and a sex that is neither constant leaves the options as
// they are.
void PlayerEditorWindow::show_boxes(const PlayerRecord& player) {
    if (!player.number.empty()) {
        show_text(number_box_, player.number, kPlayerNumberLength);
    }
    show_text(first_name_box_, player.first_name, kPlayerNameLength);
    show_text(last_name_box_, player.last_name, kPlayerNameLength);
    show_text(nickname_box_, player.nickname, kPlayerDetailLength);
    show_text(home_course_box_, player.home_course, kPlayerDetailLength);
    show_text(phone_box_, player.phone, kPlayerDetailLength);
    show_text(strengths_box_, player.strengths, kPlayerStrengthsLength);
    if (player.sex == kMaleSex) {
        male_option_->setChecked(true);
    } else if (player.sex == kFemaleSex) {
        female_option_->setChecked(true);
    }
}

}  // namespace hw
