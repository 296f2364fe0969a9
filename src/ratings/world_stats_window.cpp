/*
 * Builds the World Stats File Preparation window and connects it to prepare_world_stats, which
 * does the checking, computing and writing. Picking a player proposes an ID and copies the name
 * into its box. PREPARE FILES gathers the box texts, runs the preparation, and then shows the
 * returned boxes, progress ticks and messages in that order. The box widgets, their places and the
 * texts put into them are matched purely by position, so the Box enum, kBoxPlaces and the array in
 * show_boxes must keep one order.
 */
#include "ratings/world_stats_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ratings/qt_rating_controls.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// Size in pixels that the placement on the screen starts from; the controls below are set at fixed
// coordinates inside it.
constexpr int kWorldStatsWidth = 578;
constexpr int kWorldStatsHeight = 412;
const QColor kGrey(192, 192, 192);
const QColor kFrameGreen(0, 128, 0);
const QColor kOlive(128, 128, 0);

// Indexes into boxes_ and kBoxPlaces. A box inserted here must be inserted at the same position
// there and in show_boxes.
enum Box { kName, kCountry, kState, kRounds, kApi, kFairways, kGreens, kSand, kPutting, kScoring };

// Coordinates are relative to the group box, not to the window. The label is the marked source
// text, translated when the window is built.
struct BoxPlace {
    const char* label;
    int label_x;
    int label_y;
    int box_x;
    int box_y;
    int box_width;
};

// Inside "Information to Upload": each label's left edge, its box to the right of it.
constexpr std::array<BoxPlace, 10> kBoxPlaces = {{
    {HW_TR("Holtwinder", "Name"), 8, 32, 96, 24, 105},
    {HW_TR("Holtwinder", "Country (3)"), 8, 72, 96, 64, 105},
    {HW_TR("Holtwinder", "State/Prov (2)"), 8, 112, 96, 104, 105},
    {HW_TR("Holtwinder", "# of rounds"), 16, 152, 96, 144, 105},
    {HW_TR("Holtwinder", "ZRK API"), 24, 192, 96, 184, 105},
    {HW_TR("Holtwinder", "Fairways %"), 224, 32, 288, 24, 41},
    {HW_TR("Holtwinder", "Greens %"), 224, 72, 288, 64, 41},
    {HW_TR("Holtwinder", "Sand %"), 232, 112, 288, 104, 41},
    {HW_TR("Holtwinder", "Putting"), 216, 152, 288, 144, 41},
    {HW_TR("Holtwinder", "Scoring Avg."), 216, 192, 288, 184, 41},
}};

// Right-aligned against the control beside it; a few pixels wider than the form had, since the
// system font is wider than the one the form was drawn with.
QLabel* red_label(QWidget* parent, const QString& text, int right, int y) {
    // Starting at 0 with a width of `right` puts the label's right edge at `right`: 84 leaves a
    // gap of 4 pixels before the controls at 88.
    QLabel* label = label_at(parent, text, 0, y, right, 16, Qt::AlignRight | Qt::AlignVCenter);
    set_text_colour(label, Qt::red, WhenDisabled::SameColour);
    return label;
}

// The program ticks these as it goes; a click must not tick them for it.
class ProgressBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    // Qt asks this before it accepts a mouse press, so false makes clicks pass without effect
    // while setChecked still works and the box keeps its enabled look.
    bool hitButton(const QPoint&) const override { return false; }
};

QCheckBox* progress_box(QWidget* frame, const QString& caption, int y) {
    auto* box = new ProgressBox(caption, frame);
    box->move(40, y);
    box->resize(150, box->sizeHint().height());
    // Without focus the space bar cannot toggle the box either.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

// The controls are children of this window or of its two frames, so Qt deletes them with it. The
// player list is filled last, when the controls it may need are in place.
WorldStatsWindow::WorldStatsWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "World Stats File Preparation")));
    use_task_window_frame(this);
    set_background(this, kGrey);
    // The form's small print: every caption fits the pixels it has always had.
    QFont small = font();
    small.setPixelSize(11);
    // Set before the controls are made, because label_at and the sizeHint calls below measure text
    // in the font in force at that moment.
    setFont(small);

    QLabel* name_label = red_label(this, qt_tr(HW_TR("Holtwinder", "Player Name")), 84, 40);
    player_list_ = player_list_at(this, 88, 32, 121);
    label_control(name_label, player_list_);

    QLabel* id_label = red_label(this, qt_tr(HW_TR("Holtwinder", "World Stat ID #")), 84, 72);
    id_box_ = new QLineEdit(this);
    id_box_->setGeometry(88, 72, 121, 19);
    id_box_->setMaxLength(static_cast<int>(kWorldStatIdLength));
    // The mask affects the display alone: text() still returns the real ID, which box_texts needs.
    // Character 42 is the asterisk.
    id_box_->setEchoMode(QLineEdit::Password);
    id_box_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    label_control(id_label, id_box_);

    remember_id_ = new QCheckBox(qt_tr(HW_TR("Holtwinder", "Remember ID")), this);
    remember_id_->move(224, 72);
    remember_id_->resize(remember_id_->sizeHint());
    set_text_colour(remember_id_, Qt::red, WhenDisabled::SameColour);

    prepare_button_ = new QPushButton(qt_tr(HW_TR("Holtwinder", "PREPARE FILES")), this);
    prepare_button_->setGeometry(232, 104, 153, 41);
    prepare_button_->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(128, 128, 0); }"));
    cancel_button_ = new QPushButton(qt_tr(HW_TR("Holtwinder", "CANCEL")), this);
    cancel_button_->setGeometry(408, 104, 153, 41);

    QGroupBox* progress = frame_at(this, qt_tr(HW_TR("Holtwinder", "Progress")), 8, 160, 193, 217);
    set_background(progress, kFrameGreen);
    // prepare ticks these by index, so the order here must stay: 1 is the API, 2 the statistics, 3
    // the file.
    progress_ = {progress_box(progress, qt_tr(HW_TR("Holtwinder", "ID File Check")), 32),
                 progress_box(progress, qt_tr(HW_TR("Holtwinder", "Computing ZRK API")), 80),
                 progress_box(progress, qt_tr(HW_TR("Holtwinder", "Compiling Stats")), 128),
                 progress_box(progress, qt_tr(HW_TR("Holtwinder", "Preparing File")), 184)};

    QGroupBox* upload =
        frame_at(this, qt_tr(HW_TR("Holtwinder", "Information to Upload")), 224, 160, 345, 217);
    set_background(upload, kFrameGreen);
    for (std::size_t i = 0; i < kBoxPlaces.size(); ++i) {
        const BoxPlace& place = kBoxPlaces[i];
        // The width leaves 4 pixels before the box: for "Name", 96 - 8 - 4 = 84, so the label ends
        // at 92 and its box starts at 96.
        QLabel* label = label_at(upload, qt_tr(place.label), place.label_x, place.label_y,
                                 place.box_x - place.label_x - 4, 16, Qt::AlignRight | Qt::AlignVCenter);
        // A caption longer than its place (another language) reaches further left, still ending
        // at its box: the right column has room up to the boxes of the left one.
        if (const int needed = label->sizeHint().width(); needed > label->width()) {
            label->setGeometry(place.box_x - 4 - needed, place.label_y, needed, label->height());
        }
        boxes_[i] = new QLineEdit(upload);
        boxes_[i]->setGeometry(place.box_x, place.box_y, place.box_width, 25);
        label_control(label, boxes_[i]);
    }
    // These limits stop longer entries; a shorter one can still be typed and is refused by
    // prepare_world_stats.
    boxes_[kCountry]->setMaxLength(static_cast<int>(kCountryLength));
    boxes_[kState]->setMaxLength(static_cast<int>(kStateLength));

    // activated comes from the user's choice, not from changes made in code, so filling the list
    // in getplayers proposes no ID and raises no message.
    connect(player_list_, &QComboBox::activated, this, &WorldStatsWindow::show_picked_player);
    connect(prepare_button_, &QPushButton::clicked, this, &WorldStatsWindow::prepare);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);

    place_on_screen();
    remember_id_->setChecked(true);
    remember_id_->setEnabled(false);
    id_box_->clear();
    for (QLineEdit* box : boxes_) {
        box->clear();
    }
    getplayers();
}

// The list is filled from whatever was read before the notice goes out. The constructor calls
// this, so the notice can come before the window has been shown.
void WorldStatsWindow::getplayers() {
    const auto players = read_players(context_.data);
    fill_name_list(player_list_, display_names(players.records));
    if (!players.found) {
        context_.prompter->notice(
            HW_TR("Holtwinder", "Error reading players.txt file .... check installation"));
    }
}

void WorldStatsWindow::place_on_screen() {
    const Placement place = maximised_on_small_screen(context_.screen, kWorldStatsWidth, kWorldStatsHeight);
    if (place.maximised) {
        // The window is moved to the corner of the screen before it is maximised; otherwise the
        // calculated rectangle is used as it stands.
        move(0, 0);
        setWindowState(Qt::WindowMaximized);
    } else {
        setGeometry(place.rect.x, place.rect.y, place.rect.width, place.rect.height);
    }
}

void WorldStatsWindow::show_picked_player() {
    const std::string name = std_text(player_list_->currentText());
    // With no proposal, for instance for a player numbered above 99, the ID box keeps its previous
    // text, which may belong to the player picked before.
    if (const auto id = proposed_world_stat_id(context_.data, name)) {
        show_text(id_box_, qt_text(*id));
    }
    show_text(boxes_[kName], qt_text(name));
    context_.prompter->notice(picked_message(name, wording_of(*context_.prompter)));
}

// Filled by position, so this order must follow the members of WorldStatsBoxes. They are all
// strings: two swapped lines would still compile and would put the values into the wrong fields of
// the file.
WorldStatsBoxes WorldStatsWindow::box_texts() const {
    return {std_text(id_box_->text()),           std_text(boxes_[kName]->text()),
            std_text(boxes_[kCountry]->text()),  std_text(boxes_[kState]->text()),
            std_text(boxes_[kRounds]->text()),   std_text(boxes_[kApi]->text()),
            std_text(boxes_[kFairways]->text()), std_text(boxes_[kGreens]->text()),
            std_text(boxes_[kSand]->text()),     std_text(boxes_[kPutting]->text()),
            std_text(boxes_[kScoring]->text())};
}

// The texts stand in the order of the Box enum. The ID is left out because a preparation does not
// change it.
void WorldStatsWindow::show_boxes(const WorldStatsBoxes& boxes) {
    const std::array<const std::string*, 10> texts = {
        &boxes.name,     &boxes.country, &boxes.state, &boxes.rounds,  &boxes.api,
        &boxes.fairways, &boxes.greens,  &boxes.sand,  &boxes.putting, &boxes.scoring};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        show_text(boxes_[i], qt_text(*texts[i]));
    }
}

void WorldStatsWindow::prepare() {
    const WorldStatsPreparation done =
        prepare_world_stats(context_.data, std_text(player_list_->currentText()), box_texts(),
                            submission_address(), wording_of(*context_.prompter));
    // Done after a refusal too: the boxes then come back as they were, except that the name is now
    // the list's text.
    show_boxes(done.boxes);
    // Progress boxes are only ever ticked: a second preparation starts with them ticked.
    if (done.computing_api) {
        progress_[1]->setChecked(true);
    }
    if (done.compiling_stats) {
        progress_[2]->setChecked(true);
    }
    if (done.file_prepared) {
        // The new caption stays for as long as the window exists; nothing sets the old one again.
        progress_[3]->setText(qt_tr(HW_TR("Holtwinder", "File Prepared")));
        progress_[3]->setChecked(true);
    }
    // Shown last, so that the boxes and ticks are already up to date when the user reads them.
    for (const std::string& message : done.messages) {
        context_.prompter->notice(message);
    }
}

}  // namespace hw
