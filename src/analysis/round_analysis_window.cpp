/*
 * Shows one stored round of a player as a grid of read-only cells and draws bar views of it on a
 * canvas below. A list of rounds comes from context_.data, round_number_ picks the record,
 * load_round joins it with the tee sets into shown_, and the card made from shown_ reaches the
 * widgets through show_card. Paging and picking only change round_number_ or player_name_ and then
 * take that same path, while analyze works from shown_ alone. The widgets have to exist before
 * place_for_screen measures them and before cleartop fills them, which fixes the order in the
 * constructor.
 */
#include "analysis/round_analysis_window.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

namespace {

// The index is also the grid row, and kHoleCellNames keeps the same order: build_card places its
// cells and marks in rows 0 to 5 by these numbers.
constexpr std::array<std::string_view, 6> kRowCaptions = {
    HW_TR("Holtwinder", "HOLE"), HW_TR("Holtwinder", "PAR"),   HW_TR("Holtwinder", "FAIRWAY"),
    HW_TR("Holtwinder", "SAND"), HW_TR("Holtwinder", "PUTTS"), HW_TR("Holtwinder", "SCORE")};
// What a screen reader says for the cell of a row and a hole.
constexpr std::array<std::string_view, 6> kHoleCellNames = {
    HW_TR("Holtwinder", "HOLE %1"), HW_TR("Holtwinder", "PAR %1"),   HW_TR("Holtwinder", "FAIRWAY %1"),
    HW_TR("Holtwinder", "SAND %1"), HW_TR("Holtwinder", "PUTTS %1"), HW_TR("Holtwinder", "SCORE %1")};

// Column of hole h in the card's grid: the row captions, holes 1 to 9, OUT, holes 10 to 18, IN
// and the total.
int column_of_hole(int h) {
    // Hole 9 stays in column 9 and hole 10 goes to column 11, which leaves column 10 free for OUT.
    return h <= 9 ? h : h + 1;
}
// These follow from column_of_hole: hole 18 lands in column 19, so IN and the total take 20 and
// 21.
constexpr int kOutColumn = 10;
constexpr int kInColumn = 20;
constexpr int kTotalColumn = 21;

// Rounds to the nearest pixel: 0.03 of 1024 is 30.72 and gives 31.
int scaled(double fraction, int extent) {
    return static_cast<int>(std::lround(fraction * extent));
}

// A group box caption shows "&" as an access key unless it is doubled.
QString plain_caption(std::string_view text) {
    return qt_text(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The text colour is set along with the background because the card's fills are its own: under a
// dark desktop theme the default text could be light on white.
void set_cell(QLineEdit* cell, std::string_view text, Rgb colour) {
    show_box_text(cell, qt_text(text));
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, to_qcolor(colour));
    palette.setColor(QPalette::Text, Qt::black);
    cell->setPalette(palette);
}

}  // namespace

RoundAnalysisWindow::RoundAnalysisWindow(const WindowContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    // The title is the first thing set; from here on surface_ comes before everything that is
    // placed on it, since it is their parent and deletes them with itself.
    setWindowTitle(qt_tr(kRoundAnalysisTitle));
    surface_ = new CanvasWidget;
    surface_->setObjectName(QStringLiteral("surface"));
    // The surface is fixed to black on white, so labels placed on it stay readable whatever the
    // desktop theme.
    QPalette white = surface_->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    surface_->setPalette(white);
    setCentralWidget(surface_);

    build_card();

    comments_label_ = new QLabel(qt_tr(HW_TR("Holtwinder", "Comments")), surface_);
    comments_ = new QLineEdit(surface_);
    comments_->setReadOnly(true);
    guard_box_text(comments_);
    label_control(comments_label_, comments_);

    for (std::size_t i = 0; i < detail_buttons_.size(); ++i) {
        auto* button = new QPushButton(qt_tr(kDetailButtons[i]), surface_);
        button->setObjectName(QStringLiteral("detail_button_%1").arg(i));
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        connect(button, &QPushButton::clicked, this, [this, i] { analyze(static_cast<int>(i)); });
        detail_buttons_[i] = button;
    }

    choice_label_ = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Player")), surface_);
    choice_list_ = new QComboBox(surface_);
    choice_list_->setObjectName(QStringLiteral("choice_list"));
    choice_label_->setBuddy(choice_list_);
    name_control(choice_list_, HW_TR("Holtwinder", "Player"));
    // The activated signal comes only from a choice by the user. Clearing, filling or resetting
    // the list in code therefore never runs choose_list_item.
    connect(choice_list_, &QComboBox::activated, this, &RoundAnalysisWindow::choose_list_item);
    choice_label_->hide();
    choice_list_->hide();

    build_menus();
    place_for_screen();

    // The card is emptied before the player is looked up, so the cells are in a defined state even
    // when the constructor returns early.
    cleartop();
    if (!getcurrent()) {
        // Without a player there is no round file to show: the window goes again.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // getrounds leaves the newest count in round_number_ and the list in rounds_; show_round uses
    // both, so the two calls keep this order.
    getrounds();
    show_round(rounds_);
    detail_buttons_[0]->setFocus();
}

void RoundAnalysisWindow::build_card() {
    // The lower limits keep digits legible on small screens: at 800 by 480 the width is 24, while
    // the height of 14 is raised to 18.
    const int cell_width = std::max(20, scaled(0.03, context_.screen.width));
    const int cell_height = std::max(18, scaled(0.03, context_.screen.height));
    frame_ = new QGroupBox(qt_tr(kRoundInfoCaption), surface_);
    auto* grid = new QGridLayout(frame_);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    // Cells are read-only but can be reached with the Tab key, so the card can be walked through
    // and read out by a screen reader.
    auto new_cell = [&](std::string name, int row, int column) {
        auto* cell = new QLineEdit(frame_);
        cell->setReadOnly(true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(cell_width, cell_height);
        cell->setFocusPolicy(Qt::TabFocus);
        guard_box_text(cell);
        name_control(cell, name);
        grid->addWidget(cell, row, column);
        return cell;
    };
    // A mark only displays a value. It takes neither mouse nor keyboard input, yet is not
    // disabled, so it isn't drawn greyed out.
    auto new_mark = [&](std::string name, int row, int column) {
        auto* mark = new QCheckBox(frame_);
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->setFocusPolicy(Qt::NoFocus);
        guard_mark(mark);
        name_control(mark, name);
        grid->addWidget(mark, row, column, Qt::AlignCenter);
        return mark;
    };

    for (int row = 0; row < static_cast<int>(kRowCaptions.size()); ++row) {
        grid->addWidget(new QLabel(qt_tr(kRowCaptions[static_cast<std::size_t>(row)]), frame_), row, 0);
    }
    auto* out_label = new QLabel(qt_tr(HW_TR("Holtwinder", "OUT")), frame_);
    auto* in_label = new QLabel(qt_tr(HW_TR("Holtwinder", "IN")), frame_);
    grid->addWidget(out_label, 0, kOutColumn, Qt::AlignCenter);
    grid->addWidget(in_label, 0, kInColumn, Qt::AlignCenter);

    for (int h = 1; h <= kHoles; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        const int column = column_of_hole(h);
        const std::string number = std::to_string(h);
        // The wording is translated first and the hole number filled in afterwards, so a
        // translation can put the number where its language needs it: hole 7 in row 4 gives "PUTTS
        // 7".
        const auto name = [&](int row) {
            return fill_in(qt_wording(kHoleCellNames[static_cast<std::size_t>(row)]), {number});
        };
        hole_row_.holes[i] = new_cell(name(0), 0, column);
        par_row_.holes[i] = new_cell(name(1), 1, column);
        fairway_marks_[i] = new_mark(name(2), 2, column);
        sand_marks_[i] = new_mark(name(3), 3, column);
        putts_row_.holes[i] = new_cell(name(4), 4, column);
        score_row_.holes[i] = new_cell(name(5), 5, column);
    }
    // Sums exist for par, putts and score only, hence rows 1, 4 and 5. The fairway and sand rows
    // leave these columns empty.
    out_par_ = new_cell(HW_TR("Holtwinder", "OUT par"), 1, kOutColumn);
    in_par_ = new_cell(HW_TR("Holtwinder", "IN par"), 1, kInColumn);
    total_par_ = new_cell(HW_TR("Holtwinder", "Total par"), 1, kTotalColumn);
    out_putts_ = new_cell(HW_TR("Holtwinder", "OUT putts"), 4, kOutColumn);
    in_putts_ = new_cell(HW_TR("Holtwinder", "IN putts"), 4, kInColumn);
    total_putts_ = new_cell(HW_TR("Holtwinder", "Total putts"), 4, kTotalColumn);
    out_score_ = new_cell(HW_TR("Holtwinder", "OUT score"), 5, kOutColumn);
    in_score_ = new_cell(HW_TR("Holtwinder", "IN score"), 5, kInColumn);
    total_score_ = new_cell(HW_TR("Holtwinder", "Total score"), 5, kTotalColumn);
}

void RoundAnalysisWindow::build_menus() {
    QMenu* file = menuBar()->addMenu(qt_tr(HW_TR("Holtwinder", "&File")));
    connect(file->addAction(qt_tr(HW_TR("Holtwinder", "&Print"))), &QAction::triggered, this,
            &RoundAnalysisWindow::print_window);
    QAction* exit = file->addAction(qt_tr(HW_TR("Holtwinder", "E&xit")));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    add_save_picture_action(file, exit, surface_, context_.prompter);
    QMenu* player = menuBar()->addMenu(qt_tr(HW_TR("Holtwinder", "&Player")));
    connect(player->addAction(qt_tr(HW_TR("Holtwinder", "&Change"))), &QAction::triggered, this,
            &RoundAnalysisWindow::change_player);
    QMenu* round = menuBar()->addMenu(qt_tr(HW_TR("Holtwinder", "&Round")));
    connect(round->addAction(qt_tr(HW_TR("Holtwinder", "&Previous"))), &QAction::triggered, this,
            &RoundAnalysisWindow::previous_round);
    connect(round->addAction(qt_tr(HW_TR("Holtwinder", "&Next"))), &QAction::triggered, this,
            &RoundAnalysisWindow::next_round);
    connect(round->addAction(qt_tr(HW_TR("Holtwinder", "&Select"))), &QAction::triggered, this,
            &RoundAnalysisWindow::select_round);
}

// Places everything by hand from the screen size in context_, not from the window's current size.
// The frame comes first, because the comments line and the detail geometry are measured from its
// lower edge.
void RoundAnalysisWindow::place_for_screen() {
    const int w = context_.screen.width;
    const int h = context_.screen.height;
    resize(w, h);
    setWindowState(windowState() | Qt::WindowMaximized);

    // The window has not been shown yet, so the frame must be told to take the size its layout
    // asks for before that size is read.
    frame_->adjustSize();
    const QSize frame_size = frame_->size();
    frame_->move(w / 2 - frame_size.width() / 2, scaled(0.025, h));
    const int below_frame = frame_->y() + frame_size.height() + scaled(0.01, h);
    comments_label_->adjustSize();
    // On a narrow screen the card fills nearly the whole width: the label then stays on screen and
    // the box moves right of it.
    const int label_left = std::max(2, frame_->x() - scaled(0.1, w));
    comments_label_->move(label_left, below_frame);
    // With the frame at 20, the label at 2 and 70 pixels wide, the box starts at 76. Its width is
    // reduced to match, so its right edge still lines up with the frame's.
    const int box_left = std::max(frame_->x(), label_left + comments_label_->width() + 4);
    comments_->setGeometry(box_left, below_frame, frame_->x() + frame_size.width() - box_left,
                           comments_->sizeHint().height());

    // The buttons stand left of the bars, each beside the caption line of one bar.
    const DetailGeometry geometry = detail_geometry();
    const int button_height = std::max(comments_->sizeHint().height(), scaled(0.035, h));
    const int button_left = static_cast<int>(std::lround(geometry.button_left()));
    // Both edges are rounded before subtracting, so the right edge falls on its own rounded
    // position and doesn't collect two rounding errors.
    const int button_width = static_cast<int>(std::lround(geometry.buttons_right())) - button_left;
    for (std::size_t i = 0; i < detail_buttons_.size(); ++i) {
        const double top = geometry.bar_top(i) - geometry.bar_height();
        detail_buttons_[i]->setGeometry(button_left, static_cast<int>(std::lround(top)), button_width,
                                        button_height);
    }

    // A caption line stands in the bar height above its bar: on a low screen the font shrinks to fit.
    QFont caption_font = font();
    if (QFontMetrics(caption_font).height() > geometry.bar_height()) {
        // A bar height of 15 gives a font of 12 pixels; below a bar height of 10 the size stays at
        // 8.
        caption_font.setPixelSize(std::max(8, static_cast<int>(geometry.bar_height() * 0.8)));
    }
    surface_->canvas().set_font(caption_font);

    // The list and its label are placed without regard to the card, as they are visible only while
    // show_list has hidden the card.
    choice_label_->move(scaled(0.4, w), scaled(0.25, h));
    choice_label_->resize(scaled(0.3, w), choice_label_->sizeHint().height());
    choice_list_->setGeometry(scaled(0.4, w), scaled(0.3, h), scaled(0.3, w),
                              choice_list_->sizeHint().height());
}

// Worked out anew on each call from the frame's lower edge and the widest button, so longer
// translated captions are allowed for. The buttons and the bars both use it, which keeps them side
// by side; it is valid only once the frame has been placed.
DetailGeometry RoundAnalysisWindow::detail_geometry() const {
    int widest_button = 0;
    for (const QPushButton* button : detail_buttons_) {
        widest_button = std::max(widest_button, button->sizeHint().width());
    }
    return {static_cast<double>(context_.screen.width), static_cast<double>(context_.screen.height),
            static_cast<double>(frame_->y() + frame_->height()), static_cast<double>(widest_button)};
}

const QImage& RoundAnalysisWindow::surface_image() const {
    return surface_->canvas().image();
}

// The one way a card reaches the widgets. The loop index also selects the widgets, so a card must
// not hold more than kHoles holes. It leaves shown_ alone: the caller keeps the two in step.
void RoundAnalysisWindow::show_card(const RoundCard& card) {
    card_ = card;
    frame_->setTitle(card.caption.empty() ? qt_tr(kRoundInfoCaption) : plain_caption(card.caption));
    show_box_text(comments_, qt_text(card.comments));
    for (std::size_t i = 0; i < card.holes.size(); ++i) {
        const CardHole& hole = card.holes[i];
        set_cell(hole_row_.holes[i], hole.hole, colors::kWhite);
        set_cell(par_row_.holes[i], hole.par, colors::kWhite);
        show_mark(fairway_marks_[i], hole.fairway);
        show_mark(sand_marks_[i], hole.sand);
        set_cell(putts_row_.holes[i], hole.putts, hole.putts_colour);
        set_cell(score_row_.holes[i], hole.score, hole.score_colour);
    }
    set_cell(out_putts_, card.out_putts, colors::kWhite);
    set_cell(out_score_, card.out_strokes, colors::kWhite);
    set_cell(in_putts_, card.in_putts, colors::kWhite);
    set_cell(in_score_, card.in_strokes, colors::kWhite);
    set_cell(total_putts_, card.total_putts, colors::kWhite);
    set_cell(total_score_, card.total_strokes, colors::kWhite);
    set_cell(out_par_, card.out_par, colors::kWhite);
    set_cell(in_par_, card.in_par, colors::kWhite);
    set_cell(total_par_, card.total_par, colors::kWhite);
}

// Dropping shown_ makes analyze refuse until another round is loaded. The round number, the list
// and the drawn bars are left as they are.
void RoundAnalysisWindow::cleartop() {
    shown_.reset();
    show_card(cleared_card());
}

// On failure player_name_ keeps its former value.
bool RoundAnalysisWindow::getcurrent() {
    const auto name = read_current_player(context_.data);
    if (!name) {
        context_.prompter->notice(kSelectCurrentPlayerFromMain);
        return false;
    }
    player_name_ = *name;
    return true;
}

void RoundAnalysisWindow::getrounds() {
    choice_list_->clear();
    rounds_ = list_rounds(context_.data, player_name_);
    for (const auto& item : rounds_.items) {
        choice_list_->addItem(qt_text(item));
    }
    // A combo box selects the first item added to it when it was empty; this takes that selection
    // back.
    choice_list_->setCurrentIndex(-1);
    // The count is added, so round_number_ has to be 0 on entry, as it is after construction and
    // after change_player. With 12 rounds it becomes 12, which show_round then looks up as a round
    // number.
    round_number_ += static_cast<int>(rounds_.rounds.size());
    // Taken only while it is 0, so paging, which changes round_number_, doesn't alter the count.
    if (round_count_ == 0) {
        round_count_ = round_number_;
    }
    if (round_number_ == 0) {
        context_.prompter->notice(no_rounds_message(player_name_, wording_of(*context_.prompter)));
    }
}

void RoundAnalysisWindow::getroundinfo() {
    show_round(list_rounds(context_.data, player_name_));
}

// The record points into the list passed in, so that list must live until the round has been
// loaded. With records 4, 5 and 6 and a number of 3, none matches, the last is taken and
// round_number_ becomes 6, so paging goes on from a record that exists.
void RoundAnalysisWindow::show_round(const RoundList& rounds) {
    const RoundRecord* record = round_numbered(rounds.rounds, round_number_);
    if (record == nullptr && !rounds.rounds.empty()) {
        record = &rounds.rounds.back();  // the count names no record: the most recent round
    }
    if (record == nullptr) {
        shown_.reset();
        show_card(no_rounds_card(qt_wording));
        return;
    }
    round_number_ = record->number;
    // The tee sets are loaded again for each round shown. A round may still come out without pars,
    // which analyze checks for.
    shown_ = load_round(*record, TeeSetIndex::load(context_.data));
    show_card(round_card(*shown_, qt_wording));
}

// The canvas and drawn_view_ are emptied together, so drawn_view_ never names bars that are no
// longer on the surface.
void RoundAnalysisWindow::clear_surface() {
    surface_->canvas().clear();
    drawn_view_.reset();
    surface_->update();
}

// The surface is cleared before any check, so a refused call leaves it empty and not with the bars
// of an earlier view.
void RoundAnalysisWindow::analyze(int index) {
    clear_surface();
    if (!shown_) {
        context_.prompter->notice(no_rounds_message(player_name_, wording_of(*context_.prompter)));
        return;
    }
    if (!shown_->pars) {
        context_.prompter->notice(no_pars_message(shown_->record, wording_of(*context_.prompter)));
        return;
    }
    // Must come before the conversion to an unsigned index below, where -1 would turn into a huge
    // number.
    if (index < 0 || index >= static_cast<int>(kDetailButtons.size())) {
        return;
    }
    // The SCORE colours are those of the card, which already compares with the same pars.
    show_card(round_card(*shown_, qt_wording));
    // All six views are built and one is copied out, since the array ends with this call while
    // drawn_view_ has to outlast it.
    const auto views = detail_views(shown_->record, *shown_->pars, wording_of(surface_->canvas()));
    drawn_view_ = views[static_cast<std::size_t>(index)];
    draw_detail_view(surface_->canvas(), *drawn_view_, detail_geometry());
    surface_->update();
}

void RoundAnalysisWindow::previous_round() {
    clear_surface();
    // One list serves both to find the neighbouring number and to show it, so the number and the
    // record shown can't come from different readings.
    const RoundList rounds = list_rounds(context_.data, player_name_);
    round_number_ = previous_round_number(rounds.rounds, round_number_);
    cleartop();
    show_round(rounds);
}

void RoundAnalysisWindow::next_round() {
    clear_surface();
    // The list is asked for again and not taken from rounds_, in the same way as when paging back.
    const RoundList rounds = list_rounds(context_.data, player_name_);
    round_number_ = next_round_number(rounds.rounds, round_number_);
    cleartop();
    show_round(rounds);
}

// Swaps the card for the list but doesn't fill it: the caller sees to the items. The accessible
// name changes with the caption, because the same box serves for players and for rounds.
void RoundAnalysisWindow::show_list(std::string_view caption, std::string_view accessible_name) {
    clear_surface();
    comments_label_->hide();
    frame_->hide();
    comments_->hide();
    choice_label_->setText(qt_tr(caption));
    choice_label_->show();
    name_control(choice_list_, accessible_name);
    choice_list_->setEnabled(true);
    choice_list_->show();
    choice_list_->setFocus();
}

void RoundAnalysisWindow::show_round_info() {
    choice_list_->hide();
    choice_label_->hide();
    frame_->show();
    comments_->show();
    comments_label_->show();
}

// Shows the items already in the list, which getrounds puts there, with none selected.
void RoundAnalysisWindow::select_round() {
    list_mode_ = ListMode::Rounds;
    show_list(HW_TR("Holtwinder", "Select Round"), HW_TR("Holtwinder", "Round"));
    choice_list_->setCurrentIndex(-1);
}

void RoundAnalysisWindow::change_player() {
    // Both numbers return to 0 so that getrounds can count afresh for the next player: 0 plus 7
    // rounds gives 7. The player's name changes only once an item is chosen.
    round_number_ = 0;
    round_count_ = 0;
    list_mode_ = ListMode::Players;
    show_list(HW_TR("Holtwinder", "Select Player"), HW_TR("Holtwinder", "Player"));
    choice_list_->clear();
    const auto players = read_players(context_.data);
    if (!players.found) {
        context_.prompter->notice(kPlayersFileUnreadable);
        return;
    }
    for (const auto& player : players.records) {
        choice_list_->addItem(qt_text(player.display_name()));
    }
    choice_list_->setCurrentIndex(-1);
}

void RoundAnalysisWindow::choose_list_item(int index) {
    // The text is copied out first because getrounds empties this list further down. An index
    // outside the list gives an empty text, and the call then changes nothing.
    const QString text = choice_list_->itemText(index);
    if (text.isEmpty() || list_mode_ == ListMode::Nothing) {
        return;
    }
    if (list_mode_ == ListMode::Players) {
        // The item is a display name, the same form getcurrent stores, so it can be used directly
        // to list rounds.
        player_name_ = std_text(text);
        cleartop();
        getrounds();
        show_round(rounds_);
    } else {
        // The item's text is turned back into a round number, so the choice doesn't depend on the
        // item's position in the list.
        round_number_ = round_number_of_item(std_text(text));
        cleartop();
        getroundinfo();
    }
    show_round_info();
}

bool RoundAnalysisWindow::print_window_image(QPrinter& printer) {
    const QPixmap image = grab();
    // Created without a device so that a failing begin can be reported to the caller.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    const QRect page = painter.viewport();
    QSize size = image.size();
    // An image of 1600 by 900 on a page of 6000 by 4000 becomes 6000 by 3375: the width is the
    // tighter limit, at 3.75.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    // Maps the image's own pixels onto the viewport, so drawing at 0, 0 without any scaling fills
    // exactly that area.
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

void RoundAnalysisWindow::print_window() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so landscape is what it starts with and the user can still
    // change it.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    // Cancelling ends quietly; the notice below is kept for a print that failed.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!print_window_image(printer)) {
        context_.prompter->notice(
            HW_TR("Holtwinder", "The window could not be printed ... check the printer"));
    }
}

void RoundAnalysisWindow::closeEvent(QCloseEvent* event) {
    // With the mode back at Nothing, choose_list_item ignores items until a list is opened again.
    list_mode_ = ListMode::Nothing;
    event->accept();
}

}  // namespace hw
