/*
 * Shows a player's five career averages, the rank of each among all players on file, the sum of
 * those ranks and three constant rows for comparison. The constructor builds the boxes empty and
 * fills only the player list. A pick clears the old results, loads the tee sets once and hands
 * them to getrounds and then getrank. That order matters, because getrounds leaves the noname_ and
 * averages_ that decide whether and with what getrank runs. The five categories keep one order
 * throughout, so an index means the same category in the positions, the names and the texts.
 */
#include "ratings/player_ratings_window.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ratings/api_index.hpp"
#include "ratings/player_rating.hpp"
#include "ratings/qt_rating_controls.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr int kRatingsWidth = 640;
constexpr int kRatingsHeight = 480;
// Left edges within a row's frame, by the same index as kCategories. With boxes 49 wide the last
// one ends at 449, inside a frame of 473.
constexpr std::array<int, 5> kBoxX = {24, 136, 224, 312, 400};
constexpr std::array<const char*, 5> kCategories = {
    HW_TR("Holtwinder", "Driving Accuracy"), HW_TR("Holtwinder", "Greens"), HW_TR("Holtwinder", "Sand %"),
    HW_TR("Holtwinder", "Putting"), HW_TR("Holtwinder", "SCORING")};

// A row of five value boxes, one per category, named for a screen reader: the category itself,
// or the row's pattern with the category as %1 and the row's number as %2.
std::array<QLineEdit*, 5> box_row(QWidget* frame, int y, std::string_view row_pattern = {},
                                  std::size_t row_number = 0) {
    std::array<QLineEdit*, 5> boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = value_box_at(frame, kBoxX[i], y, 49, 19);
        boxes[i]->setAlignment(Qt::AlignCenter);
        const std::string category = qt_wording(kCategories[i]);
        // The category and the row number are both handed over, and the pattern uses what it
        // needs: "Reference %2 %1" with Greens in row 2 reads "Reference 2 Greens", while "Rank in
        // %1" ignores the number.
        boxes[i]->setAccessibleName(
            row_pattern.empty()
                ? qt_text(category)
                : qt_text(fill_in(qt_wording(row_pattern), {category, std::to_string(row_number)})));
    }
    return boxes;
}

QLineEdit* big_box(QWidget* parent, int x, int y) {
    QLineEdit* box = value_box_at(parent, x, y, 49, 32);
    QFont font = box->font();
    // The half point needs setPointSizeF, as setPointSize takes whole numbers only.
    font.setPointSizeF(13.5);
    font.setBold(true);
    box->setFont(font);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QPixmap picture(int row) {
    QPixmap pixmap(60, 60);
    // A new pixmap has undefined contents, so it is filled first; if the drawing cannot be loaded,
    // the result is a plain white square.
    pixmap.fill(Qt::white);
    // Rows count from 0 and the picture names from 1, so row 0 loads rating-reference-1.svg.
    QSvgRenderer renderer(QStringLiteral(":/icons/rating-reference-%1.svg").arg(row + 1));
    if (renderer.isValid()) {
        // The painter lives only in this block, so painting has ended before the pixmap is
        // returned.
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    return pixmap;
}

void set_texts(const std::array<QLineEdit*, 5>& boxes, const AverageTexts& texts) {
    // Puts the named fields into the order of kCategories. The pointers refer to the caller's
    // texts and are used only during this call.
    const std::array<const std::string*, 5> values = {&texts.driving_accuracy, &texts.greens, &texts.sand,
                                                      &texts.putting, &texts.scoring};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        show_text(boxes[i], qt_text(*values[i]));
    }
}

void clear(const std::array<QLineEdit*, 5>& boxes) {
    for (QLineEdit* box : boxes) {
        box->clear();
    }
}

}  // namespace

PlayerRatingsWindow::PlayerRatingsWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Player Ratings")));
    use_task_window_frame(this);

    QLabel* select = label_at(this, qt_tr(HW_TR("Holtwinder", "Select Player")), 176, 8, 90, 16,
                              Qt::AlignRight | Qt::AlignVCenter);
    player_list_ = player_list_at(this, 272, 0, 145);
    label_control(select, player_list_);

    QGroupBox* summary = frame_at(this, qt_tr(HW_TR("Holtwinder", "Ratings Summary")), 16, 32, 585, 377);
    set_background(summary, Qt::white);

    QLabel* players_label = label_at(summary, qt_tr(HW_TR("Holtwinder", "PLAYERS")), 16, 16, 72, 20);
    players_box_ = big_box(summary, 24, 40);
    label_control(players_label, players_box_);
    QLabel* total_label = label_at(summary, qt_tr(HW_TR("Holtwinder", "TOTAL RATING")), 24, 80, 56, 36,
                                   Qt::AlignLeft | Qt::AlignTop);
    total_label->setWordWrap(true);
    total_box_ = big_box(summary, 24, 120);
    label_control(total_label, total_box_);

    QGroupBox* averages = frame_at(summary, QString(), 104, 16, 473, 81);
    QLabel* heading =
        label_at(averages, qt_tr(HW_TR("Holtwinder", "PLAYER AVERAGES")), 136, 8, 200, 20, Qt::AlignCenter);
    QFont heading_font = heading->font();
    heading_font.setPointSize(12);
    heading->setFont(heading_font);
    // The last three captions start 8 pixels left of their boxes, for instance 216 against 224.
    const std::array<int, 5> label_x = {24, 136, 216, 304, 392};
    for (std::size_t i = 0; i < label_x.size(); ++i) {
        // The first caption may be wider because the next starts only at 136: 24 + 108 ends at
        // 132. The others have 80 pixels, so the second ends at 216, just where the third begins.
        label_at(averages, qt_tr(kCategories[i]), label_x[i], 32, i == 0 ? 108 : 80, 16);
    }
    average_boxes_ = box_row(averages, 48);

    QGroupBox* ranks =
        frame_at(summary, qt_tr(HW_TR("Holtwinder", "Rank vs. Opponents  (players entered into holtwinder)")),
                 104, 104, 473, 49);
    rank_boxes_ = box_row(ranks, 24, HW_TR("Holtwinder", "Rank in %1"));

    // Frames 65 high at steps of 72 leave 7 pixels between rows, and the last ends at 369 within
    // the summary's 377.
    const std::array<int, 3> reference_y = {160, 232, 304};
    for (std::size_t row = 0; row < reference_y.size(); ++row) {
        QGroupBox* frame = frame_at(summary, QString(), 104, reference_y[row], 473, 65);
        reference_boxes_[row] = box_row(frame, 24, HW_TR("Holtwinder", "Reference %2 %1"), row + 1);
        // The picture belongs to the summary and not to the row's frame, so its position counts
        // from the summary's corner; Qt deletes it together with the summary.
        pictures_[row] = new QLabel(summary);
        pictures_[row]->setGeometry(24, reference_y[row], 60, 60);
        pictures_[row]->setPixmap(picture(static_cast<int>(row)));
        pictures_[row]->setAccessibleName(qt_tr(HW_TR("Holtwinder", "Reference %1 picture")).arg(row + 1));
    }

    connect(player_list_, &QComboBox::activated, this, &PlayerRatingsWindow::rate_picked_player);

    player_list_->clear();
    place_on_screen();
    players_box_->clear();
    total_box_->clear();
    clear(average_boxes_);
    clear(rank_boxes_);
    for (const auto& row : reference_boxes_) {
        clear(row);
    }
    getplayers();
}

void PlayerRatingsWindow::getplayers() {
    fill_name_list(player_list_, display_names(read_players(context_.data).records));
}

void PlayerRatingsWindow::place_on_screen() {
    const Placement place = maximised_on_small_screen_centred(context_.screen, kRatingsWidth, kRatingsHeight);
    if (place.maximised) {
        // On this branch only the position is set here; the size follows from the maximised state,
        // and place.rect is not used.
        move(0, 0);
        setWindowState(Qt::WindowMaximized);
    } else {
        setGeometry(place.rect.x, place.rect.y, place.rect.width, place.rect.height);
    }
}

void PlayerRatingsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    keep_size(this);
}

// Clears before reading, so that a pick without results does not leave another player's figures
// standing. The player count and the reference rows stay, as they do not depend on who is picked.
void PlayerRatingsWindow::rate_picked_player() {
    clear(average_boxes_);
    clear(rank_boxes_);
    total_box_->clear();
    // One reading of courses.txt serves the picked player and every player ranked against them.
    const TeeSetIndex tee_sets = TeeSetIndex::load(context_.data);
    getrounds(tee_sets);
    // A player without rounds still counts as picked: the average boxes stay empty, a message
    // appears, and the ranking goes ahead with averages of 0.
    if (!noname_) {
        getrank(tee_sets);
    }
}

void PlayerRatingsWindow::getrounds(const TeeSetIndex& tee_sets) {
    // A list text of at most 2 characters, the empty one included, counts as nobody picked and
    // sets noname_ to true.
    const PickedCareer picked = picked_career(context_.data, std_text(player_list_->currentText()), tee_sets,
                                              wording_of(*context_.prompter));
    noname_ = picked.noname;
    averages_ = picked.career;
    set_texts(average_boxes_, picked.texts);
    if (!picked.message.empty()) {
        context_.prompter->notice(picked.message);
    }
}

void PlayerRatingsWindow::getrank(const TeeSetIndex& tee_sets) {
    // Ranks with the full values in averages_, not with the shortened texts in the boxes: putting
    // averages of 1.7181 and 1.7189 both show as 1.718 yet rank apart. Each call reads players.txt
    // and the round files again.
    const Standing standing = standing_of(context_.data, averages_, tee_sets);
    show_text(players_box_, qt_text(standing.players));
    set_texts(rank_boxes_, standing.rank_texts);
    show_text(total_box_, qt_text(standing.total_rating));
    // The reference texts are constants, but their boxes stay empty until the first ranking and
    // are then rewritten with the same values each time.
    fill_reference_rows();
}

void PlayerRatingsWindow::fill_reference_rows() {
    const std::vector<ReferenceRow> rows = reference_rows();
    // Both limits are checked because the rows come as a vector, whose length is not tied to the
    // number of box rows.
    for (std::size_t row = 0; row < rows.size() && row < reference_boxes_.size(); ++row) {
        // The fields are matched by position, and as all five are strings the compiler would not
        // notice two of them swapped.
        set_texts(reference_boxes_[row], {rows[row].driving_accuracy, rows[row].greens, rows[row].sand,
                                          rows[row].putting, rows[row].scoring});
    }
}

}  // namespace hw
