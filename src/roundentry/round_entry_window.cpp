/*
 * Draws the round entry form and hands what the golfer does to a RoundEntry, which holds the
 * choices, the current hole and the card. Data runs in a circle: a Qt signal passes the widget's
 * text or state to the entry, the entry works out the result, and render() copies the entry's
 * state back to the widgets. The copying helpers compare first and block signals, which keeps the
 * circle from starting itself again. The constructor depends on its order: lists loaded, widgets
 * built, signals connected, then the first render.
 */
#include "roundentry/round_entry_window.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cstdlib>

#include "datafiles/marked_text.hpp"
#include "shell/resolution.hpp"
#include "ui/canvas.hpp"
#include "ui/qt_value_label.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// Every rectangle below is a fixed position laid out for this size, so a change here moves nothing
// by itself. The lowest part, the card, ends at y 440 and the widest parts at x 626.
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 480;

constexpr Rgb kWindowBackground{0, 64, 64};
constexpr Rgb kEntryArea{0, 192, 192};
constexpr Rgb kCardFrame{0, 128, 128};

QColor qt_colour(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

// The panel's boxes and the card's cells both take their colours from here, so a shade looks the
// same in both places. Normal leaves the switch and shares the white return at the end, which also
// keeps the function from running off its end on an unlisted value.
QColor shade_colour(Shade shade) {
    switch (shade) {
        case Shade::Green:
            return qt_colour(colors::kGreen);
        case Shade::Cyan:
            return qt_colour(colors::kCyan);
        case Shade::Red:
            return qt_colour(colors::kRed);
        case Shade::Normal:
            break;
    }
    return qt_colour(colors::kWhite);
}

// A line edit fills itself with the Base colour and a label with the Window colour, so both roles
// are set and one helper serves both kinds of widget. The early return matters because render()
// calls this for every putts and strokes cell after nearly every event, and each new palette means
// a repaint.
void set_box_colour(QWidget* box, QColor colour) {
    QPalette palette = box->palette();
    if (palette.color(QPalette::Base) == colour && palette.color(QPalette::Window) == colour) {
        return;
    }
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    box->setPalette(palette);
}

// Callers choose only the horizontal alignment; the vertical centring is always added, so a
// caption stays level with the box beside it when both rectangles have the same height.
QLabel* caption(const QString& text, QWidget* parent, QRect where, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(where);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

ValueLabel* card_cell(QWidget* parent, QRect where, std::string_view accessible_name) {
    auto* cell = new ValueLabel(parent);
    cell->setGeometry(where);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFrameShape(QFrame::Box);
    // A label does not paint its own background by default, so without this the shade set below
    // would not show.
    cell->setAutoFillBackground(true);
    set_box_colour(cell, shade_colour(Shade::Normal));
    // The card's group box has white text, which its children would inherit, and white figures on
    // a white cell could not be read.
    set_text_colour(cell, Qt::black);
    name_control(cell, accessible_name);
    return cell;
}

QCheckBox* card_mark(QWidget* parent, QRect where, std::string_view accessible_name) {
    auto* mark = new QCheckBox(parent);
    mark->setGeometry(where);
    // The mark only displays what is on the card: the golfer cannot toggle it, and render() sets
    // it from the card column. It therefore needs no handler in connect_events().
    mark->setEnabled(false);
    mark->setFocusPolicy(Qt::NoFocus);
    name_control(mark, accessible_name);
    return mark;
}

QComboBox* choice_list(QWidget* parent, QRect where, const char* object_name) {
    auto* list = new_choice_list(parent, object_name);
    list->setGeometry(where);
    return list;
}

// A caption too wide for its button (a translation) goes on two lines where the button is two
// lines high; a screen reader still hears it as one.
QString fitted_caption(const QString& text, const QPushButton& push, QRect where) {
    const QFontMetrics metrics(push.font());
    // The style's margin is taken off on both sides, so this is the width left for the text
    // itself.
    const int room = where.width() - 2 * push.style()->pixelMetric(QStyle::PM_ButtonMargin);
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    // Looks for the space nearest the middle, to get two lines of similar length. "OK  ENTER
    // ROUND" has 15 characters and its middle at 7; the spaces at 2, 3 and 8 lie 5, 4 and 1 away,
    // so the break falls at 8, giving "OK  ENTER" over "ROUND". On a tie the earlier space stays.
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0;
         at = text.indexOf(QLatin1Char(' '), at + 1)) {
        if (best < 0 || std::abs(at - middle) < std::abs(best - middle)) {
            best = at;
        }
    }
    // The text stays on one line when it fits, when it has no space to break at, or when the
    // button is lower than three text lines, which leaves room for two lines and the frame. With a
    // font 16 pixels high the limit is 48: a button of 58 may break its caption, one of 30 may
    // not.
    if (metrics.horizontalAdvance(text) <= room || best < 0 || where.height() < 3 * metrics.height()) {
        return text;
    }
    return text.left(best).trimmed() + QLatin1Char('\n') + text.mid(best + 1).trimmed();
}

QPushButton* button(const QString& text, QWidget* parent, QRect where, const char* object_name) {
    auto* push = new QPushButton(parent);
    const QString caption = fitted_caption(text, *push, where);
    push->setText(caption);
    if (caption != text) {
        // The accessible name is plain text, so the mark for the shortcut letter is taken out
        // along with the line break.
        push->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    }
    push->setGeometry(where);
    push->setObjectName(QLatin1String(object_name));
    return push;
}

// The window showing the state is no edit of the golfer's: it does not run the box's handler.
void set_text_if_changed(QLineEdit* box, const std::string& text) {
    const QString shown = qt_text(text);
    // A box that already shows the value is left untouched, so a render in the middle of typing
    // does not disturb the cursor or the selection.
    if (box->text() != shown) {
        const QSignalBlocker quiet(box);
        show_box_text(box, shown);
    }
}

void set_text_if_changed(ValueLabel* cell, const std::string& text) {
    cell->show_value(qt_text(text));
}

void set_edit_text_if_changed(QComboBox* list, const std::string& text) {
    const QString shown = qt_text(text);
    if (list->currentText() != shown) {
        // Without the blocker, editTextChanged would send the text back to the entry as if the
        // golfer had typed it; for the tees that handler would also start a render inside the
        // running one.
        const QSignalBlocker quiet(list);
        list->setEditText(shown);
    }
}

void set_items_if_changed(QComboBox* list, const std::vector<std::string>& items, const std::string& text) {
    QStringList wanted;
    for (const auto& item : items) {
        wanted << qt_text(item);
    }
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->itemText(i);
    }
    // The list is rebuilt only when an item differs. Rebuilding on every render would throw away
    // the current selection each time, and could do so while the golfer is using the list.
    if (shown != wanted) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(wanted);
        // Adding items to an empty combo box makes the first one current. Index -1 undoes that,
        // and the edit text is set afterwards because refilling the list has overwritten it.
        list->setCurrentIndex(-1);
    }
    set_edit_text_if_changed(list, text);
}

// The blocker keeps toggled from firing, so showing a mark does not count as the golfer setting
// it. The nines need this most, as their handlers run an entry operation and then render again.
void set_checked_if_changed(QAbstractButton* mark, bool checked) {
    if (mark->isChecked() != checked) {
        const QSignalBlocker quiet(mark);
        mark->setChecked(checked);
    }
}

}  // namespace

// The entry keeps a reference to the prompter, not a copy, so the prompter in the context has to
// outlive this window.
RoundEntryWindow::RoundEntryWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      entry_(context.data, *context.prompter, today_text(context.clock->short_date()), context.distances) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Round Entry")));
    set_background(this, qt_colour(kWindowBackground));
    set_text_colour(this, Qt::white);

    // Has to come before build_choices(), which copies the player and course lists into their
    // combo boxes once; render() does not refill those two.
    entry_.load_lists();
    build_choices();
    build_entry_area();
    build_card();
    // Connected only after the widgets are built, so that filling the lists and clearing their
    // selection during building reaches no handler.
    connect_events();
    for (auto* box : {hole_number_, yardage_, par_, putts_, score_}) {
        guard_box_text(box);
    }
    set_tab_order();
    render();
    place_on_screen();
}

void RoundEntryWindow::place_on_screen() {
    const Placement placement = maximised_on_small_screen(context_.screen, kWindowWidth, kWindowHeight);
    // The rectangle is set first and the state second, so the window state has the last word when
    // the placement asks for a maximised window.
    setGeometry(placement.rect.x, placement.rect.y, placement.rect.width, placement.rect.height);
    setWindowState(placement.maximised ? Qt::WindowMaximized : Qt::WindowNoState);
}

void RoundEntryWindow::build_choices() {
    // The shortcut letters marked in the English captions of this window are Y, O, T, D, M, U and
    // R. They are all different, and a new caption needs a letter outside this set to keep its
    // shortcut unambiguous.
    const auto labelled = [this](QWidget* control, const QString& text, QRect where) {
        auto* label = caption(text, this, where);
        label_control(label, control);
    };

    player_ = choice_list(this, {8, 18, 150, 24}, "player");
    labelled(player_, qt_tr(HW_TR("Holtwinder", "Pla&yer")), {8, 2, 150, 16});
    for (const auto& name : entry_.player_list()) {
        player_->addItem(qt_text(name));
    }
    // The first item added to an empty combo box becomes current by itself. Clearing the index
    // keeps the window from opening with a player nobody picked.
    player_->setCurrentIndex(-1);

    course_ = choice_list(this, {166, 18, 140, 24}, "course");
    labelled(course_, qt_tr(HW_TR("Holtwinder", "C&ourse")), {166, 2, 140, 16});
    for (const auto& name : entry_.course_list()) {
        course_->addItem(qt_text(name));
    }
    course_->setCurrentIndex(-1);
    if (entry_.course_list().empty()) {
        // A first round in a new folder: the window says where a course comes from, and a
        // screen reader says it with the course list.
        const QString hint = qt_tr(round_entry_texts::kNoCourseOnFile);
        // This label shares its row with the "Comments" caption, and the two rectangles overlap
        // from x 120 to 208. Aligning the hint to the right keeps the two texts apart.
        auto* no_course = caption(hint, this, {120, 48, 380, 16}, Qt::AlignRight);
        no_course->setObjectName(QStringLiteral("no_course_hint"));
        course_->setAccessibleDescription(hint);
    }

    // No items are added here: the tee names are filled in by render(), because the entry's list
    // can change while the window is open.
    tees_ = choice_list(this, {314, 18, 96, 24}, "tees");
    labelled(tees_, qt_tr(HW_TR("Holtwinder", "&Tees")), {314, 2, 96, 16});

    date_ = choice_list(this, {418, 18, 82, 24}, "date");
    labelled(date_, qt_tr(HW_TR("Holtwinder", "&Date")), {418, 2, 82, 16});

    comments_ = new QLineEdit(this);
    comments_->setObjectName(QStringLiteral("comments"));
    comments_->setGeometry(8, 64, 492, 24);
    // The line edit counts its limit in UTF-16 units, the same unit kCommentLength is given in, so
    // the two agree for characters outside the basic plane as well.
    comments_->setMaxLength(static_cast<int>(kCommentLength));
    gate_record_text(comments_);
    labelled(comments_, qt_tr(HW_TR("Holtwinder", "Co&mments")), {8, 48, 200, 16});

    auto* holes = new QGroupBox(qt_tr(HW_TR("Holtwinder", "Number of Holes ")), this);
    holes->setGeometry(508, 2, 118, 92);
    set_background(holes, qt_colour(kEntryArea));
    set_text_colour(holes, Qt::black);
    nine_holes_ = new QRadioButton(qt_tr(HW_TR("Holtwinder", "9 Holes")), holes);
    nine_holes_->setObjectName(QStringLiteral("nine_holes"));
    nine_holes_->setGeometry(8, 18, 104, 18);
    eighteen_holes_ = new QRadioButton(qt_tr(HW_TR("Holtwinder", "18 Holes")), holes);
    eighteen_holes_->setObjectName(QStringLiteral("eighteen_holes"));
    eighteen_holes_->setGeometry(8, 36, 104, 18);
    // Only the two radio buttons join the group, which lets one of them be on at a time. The two
    // nines are check boxes outside it, and whether they may be ticked together is decided by the
    // entry, not by the widgets.
    auto* holes_group = new QButtonGroup(holes);
    holes_group->addButton(nine_holes_);
    holes_group->addButton(eighteen_holes_);
    front9_ = new QCheckBox(qt_tr(HW_TR("Holtwinder", "Front 9")), holes);
    front9_->setObjectName(QStringLiteral("front9"));
    front9_->setGeometry(8, 54, 104, 18);
    back9_ = new QCheckBox(qt_tr(HW_TR("Holtwinder", "Back 9")), holes);
    back9_->setObjectName(QStringLiteral("back9"));
    back9_->setGeometry(8, 72, 104, 18);
}

void RoundEntryWindow::build_entry_area() {
    auto* area = new QFrame(this);
    area->setGeometry(8, 96, 618, 140);
    area->setFrameShape(QFrame::Panel);
    area->setFrameShadow(QFrame::Raised);
    set_background(area, qt_colour(kEntryArea));
    set_text_colour(area, Qt::black);

    auto* current = new QGroupBox(qt_tr(HW_TR("Holtwinder", "Current Hole")), area);
    current->setGeometry(6, 2, 140, 88);
    // Read-only line edits rather than labels, so these values can take the focus, be reached with
    // Tab and have their text selected, while typing cannot change them.
    const auto panel_box = [current](const QString& text, int y, const char* object_name) {
        auto* box = new QLineEdit(current);
        box->setObjectName(QLatin1String(object_name));
        box->setGeometry(76, y, 56, 20);
        box->setReadOnly(true);
        label_control(caption(text, current, {6, y, 68, 20}), box);
        return box;
    };
    hole_number_ = panel_box(qt_tr(HW_TR("Holtwinder", "Number:")), 18, "hole_number");
    yardage_ = panel_box(qt_tr(distance_words(context_.distances).caption), 41, "yardage");
    par_ = panel_box(qt_tr(HW_TR("Holtwinder", "Par:")), 64, "par");

    fairway_hit_ = new QCheckBox(qt_tr(HW_TR("Holtwinder", "Fairway Hit ")), area);
    fairway_hit_->setObjectName(QStringLiteral("fairway_hit"));
    fairway_hit_->setGeometry(12, 94, 130, 20);
    sand_ = new QCheckBox(qt_tr(HW_TR("Holtwinder", "Sand")), area);
    sand_->setObjectName(QStringLiteral("sand"));
    sand_->setGeometry(12, 114, 130, 20);

    QFont big = font();
    big.setPointSize(20);
    big.setBold(true);
    const auto count_box = [&](const QString& text, int x, const char* object_name) {
        auto* box = new QLineEdit(area);
        box->setObjectName(QLatin1String(object_name));
        box->setGeometry(x, 22, 84, 46);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(big);
        box->setAutoFillBackground(true);
        gate_record_text(box);
        label_control(caption(text, area, {x, 4, 84, 16}, Qt::AlignHCenter), box);
        return box;
    };
    putts_ = count_box(qt_tr(HW_TR("Holtwinder", "P&UTTS")), 158, "putts");
    score_ = count_box(qt_tr(HW_TR("Holtwinder", "SCO&RE")), 254, "score");
    putts_minus_ = button(QStringLiteral("-"), area, {158, 72, 40, 28}, "putts_minus");
    putts_plus_ = button(QStringLiteral("+"), area, {202, 72, 40, 28}, "putts_plus");
    score_minus_ = button(QStringLiteral("-"), area, {254, 72, 40, 28}, "score_minus");
    score_plus_ = button(QStringLiteral("+"), area, {298, 72, 40, 28}, "score_plus");
    // Typing or the arrow keys do the same from the keyboard, so Tab goes from box to box.
    for (auto* step : {putts_minus_, putts_plus_, score_minus_, score_plus_}) {
        step->setFocusPolicy(Qt::NoFocus);
    }
    // The filter lets eventFilter() see the Up and Down keys before the box does. It clicks the
    // step buttons, which therefore have to exist by this point.
    putts_->installEventFilter(this);
    score_->installEventFilter(this);
    // The captions "-" and "+" are the same for putts and score, so each button gets a name
    // telling which count it changes and in which direction.
    name_control(putts_minus_, HW_TR("Holtwinder", "PUTTS minus one"));
    name_control(putts_plus_, HW_TR("Holtwinder", "PUTTS plus one"));
    name_control(score_minus_, HW_TR("Holtwinder", "SCORE minus one"));
    name_control(score_plus_, HW_TR("Holtwinder", "SCORE plus one"));

    next_hole_ = button(qt_tr(HW_TR("Holtwinder", "NEXT HOLE")), area, {352, 6, 126, 58}, "next_hole");
    QFont bold = font();
    bold.setBold(true);
    next_hole_->setFont(bold);
    back_up_ = button(qt_tr(HW_TR("Holtwinder", "OOPS - Back Up")), area, {352, 70, 126, 30}, "back_up");
    enter_round_ =
        button(qt_tr(HW_TR("Holtwinder", "OK  ENTER ROUND")), area, {484, 6, 126, 58}, "enter_round");
    cancel_ = button(qt_tr(HW_TR("Holtwinder", "CANCEL")), area, {484, 70, 126, 30}, "cancel");
}

void RoundEntryWindow::build_card() {
    auto* card = new QGroupBox(qt_tr(HW_TR("Holtwinder", "Round Summary")), this);
    card->setGeometry(8, 240, 618, 200);
    set_background(card, qt_colour(kCardFrame));
    set_text_colour(card, Qt::white);

    QFont small = font();
    small.setPointSize(8);
    card->setFont(small);

    // The widths add up to the card's 618 pixels with a little to spare: 6 + 50 for the captions,
    // 18 × 24 = 432 for the holes and 3 × 38 = 114 for the totals end at 602. Downwards, the
    // seventh row starts at 20 + 6 × 25 = 170 and ends at 193 of 200.
    constexpr int kLeft = 6;
    constexpr int kTop = 20;
    constexpr int kCaptionWidth = 50;
    constexpr int kHoleWidth = 24;
    constexpr int kTotalWidth = 38;
    constexpr int kRowStep = 25;
    constexpr int kCellHeight = 23;
    const auto row_y = [](int row) { return kTop + row * kRowStep; };
    // Holes 1 to 9, the OUT column in the gap, holes 10 to 18, then IN and ALL.
    const auto hole_x = [](int hole) {
        const int gap = hole >= 10 ? kTotalWidth : 0;
        return kLeft + kCaptionWidth + (hole - 1) * kHoleWidth + gap;
    };
    const int out_x = kLeft + kCaptionWidth + 9 * kHoleWidth;
    const int in_x = kLeft + kCaptionWidth + 18 * kHoleWidth + kTotalWidth;
    const int all_x = in_x + kTotalWidth;

    // A caption's place in this array is its row number, and the same numbers are used by
    // cell_rect() and the totals below. Moving or inserting a row means changing those calls and
    // the loop bound of 7 as well.
    const std::string_view rows[] = {
        HW_TR("Holtwinder", "Hole"),   distance_words(context_.distances).heading,
        HW_TR("Holtwinder", "Par"),    HW_TR("Holtwinder", "Fairway"),
        HW_TR("Holtwinder", "Sand"),   HW_TR("Holtwinder", "Putts"),
        HW_TR("Holtwinder", "Strokes")};
    for (int row = 0; row < 7; ++row) {
        caption(qt_tr(rows[row]), card, {kLeft, row_y(row), kCaptionWidth - 2, kCellHeight});
    }
    for (int hole = 1; hole <= kHoles; ++hole) {
        const std::string number = std::to_string(hole);
        const int x = hole_x(hole);
        const auto cell_rect = [&](int row) { return QRect(x, row_y(row), kHoleWidth - 1, kCellHeight); };
        CardCells& cells = cells_[static_cast<std::size_t>(hole - 1)];
        // The number is filled in after the pattern has gone through qt_wording(), so the wording
        // is handled as "Putts %1" and a translation can put the number where its grammar wants
        // it.
        const auto named = [&number](std::string_view pattern) {
            return fill_in(qt_wording(pattern), {number});
        };
        cells.hole = card_cell(card, cell_rect(0), named(HW_TR("Holtwinder", "Hole %1")));
        cells.yards = card_cell(card, cell_rect(1), named(distance_words(context_.distances).hole_box));
        cells.par = card_cell(card, cell_rect(2), named(HW_TR("Holtwinder", "Par %1")));
        // Moving only the left and top edges, by 4 and 2 pixels, brings the small check box nearer
        // the middle of its column without reaching into the next one.
        cells.fairway =
            card_mark(card, cell_rect(3).adjusted(4, 2, 0, 0), named(HW_TR("Holtwinder", "Fairway %1")));
        cells.sand =
            card_mark(card, cell_rect(4).adjusted(4, 2, 0, 0), named(HW_TR("Holtwinder", "Sand %1")));
        cells.putts = card_cell(card, cell_rect(5), named(HW_TR("Holtwinder", "Putts %1")));
        cells.strokes = card_cell(card, cell_rect(6), named(HW_TR("Holtwinder", "Strokes %1")));
    }
    // The inset leaves a gap on both sides of the box: OUT starts at 272 and its box covers 273 to
    // 307, clear of hole 10 at 310.
    const auto total_rect = [&](int x, int row) {
        return QRect(x + 1, row_y(row), kTotalWidth - 3, kCellHeight);
    };
    // A total's heading is centred over its box and may reach past it ("SCORE" in a larger font):
    // the captions beside it are short, and the label has no background of its own.
    const auto heading_rect = [&](int x, int row) { return total_rect(x, row).adjusted(-6, 0, 6, 0); };
    caption(qt_tr(HW_TR("Holtwinder", "OUT")), card, heading_rect(out_x, 4), Qt::AlignHCenter);
    out_putts_ = card_cell(card, total_rect(out_x, 5), HW_TR("Holtwinder", "OUT putts"));
    out_strokes_ = card_cell(card, total_rect(out_x, 6), HW_TR("Holtwinder", "OUT strokes"));
    caption(qt_tr(HW_TR("Holtwinder", "IN")), card, heading_rect(in_x, 4), Qt::AlignHCenter);
    in_putts_ = card_cell(card, total_rect(in_x, 5), HW_TR("Holtwinder", "IN putts"));
    in_strokes_ = card_cell(card, total_rect(in_x, 6), HW_TR("Holtwinder", "IN strokes"));
    caption(qt_tr(HW_TR("Holtwinder", "ALL")), card, heading_rect(all_x, 4), Qt::AlignHCenter);
    all_putts_ = card_cell(card, total_rect(all_x, 5), HW_TR("Holtwinder", "ALL putts"));
    all_strokes_ = card_cell(card, total_rect(all_x, 6), HW_TR("Holtwinder", "ALL strokes"));
    // The par total and the score to par stand in row 2 with their headings in row 1, above the IN
    // and ALL columns, whose own headings start at row 4.
    caption(qt_tr(HW_TR("Holtwinder", "PAR")), card, heading_rect(in_x, 1), Qt::AlignHCenter);
    par_total_ = card_cell(card, total_rect(in_x, 2), HW_TR("Holtwinder", "PAR total"));
    caption(qt_tr(HW_TR("Holtwinder", "SCORE")), card, heading_rect(all_x, 1), Qt::AlignHCenter);
    score_to_par_ = card_cell(card, total_rect(all_x, 2), HW_TR("Holtwinder", "SCORE to par"));
}

void RoundEntryWindow::connect_events() {
    const auto refresh = [this] { render(); };
    // Free typing only stores the text and does not render, since the box already shows what was
    // typed. Looking the player up waits for a pick from the list.
    connect(player_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { entry_.set_player(std_text(text)); });
    // activated comes only from the golfer's pick, not from code, and also when the same item is
    // picked again. In that case the text has not changed and editTextChanged stays silent, so the
    // text is handed over here before the choice is acted on.
    connect(player_, &QComboBox::activated, this, [this, refresh] {
        entry_.set_player(std_text(player_->currentText()));
        entry_.choose_player();
        refresh();
    });
    connect(course_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { entry_.set_course(std_text(text)); });
    connect(course_, &QComboBox::activated, this, [this, refresh] {
        entry_.set_course(std_text(course_->currentText()));
        entry_.choose_course();
        refresh();
    });
    // Unlike the player and course boxes, this one renders on every edit, so whatever set_tees()
    // changes in the list or the controls shows at once.
    connect(tees_, &QComboBox::editTextChanged, this, [this, refresh](const QString& text) {
        entry_.set_tees(std_text(text));
        refresh();
    });
    connect(tees_, &QComboBox::activated, this, [this, refresh] {
        entry_.set_tees(std_text(tees_->currentText()));
        entry_.choose_tees();
        refresh();
    });
    connect(date_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { entry_.set_date(std_text(text)); });
    // Comments travel one way, from the box to the entry: render() does not write this box, so a
    // change made to the comments inside the entry would not appear here.
    connect(comments_, &QLineEdit::textChanged, this,
            [this](const QString& text) { entry_.set_comments(std_text(text)); });

    on_option_chosen(nine_holes_, this, [this, refresh] {
        entry_.click_holes(HolesChoice::Nine);
        refresh();
    });
    on_option_chosen(eighteen_holes_, this, [this, refresh] {
        entry_.click_holes(HolesChoice::Eighteen);
        refresh();
    });
    // The render after the click makes the boxes follow the entry: if it settles on another
    // combination of nines than the one just ticked, both marks are corrected on the spot.
    connect(front9_, &QCheckBox::toggled, this, [this, refresh](bool checked) {
        entry_.click_front9(checked);
        refresh();
    });
    connect(back9_, &QCheckBox::toggled, this, [this, refresh](bool checked) {
        entry_.click_back9(checked);
        refresh();
    });

    // Every change counts, typed or not: dictation and on-screen keyboards set the text through
    // the accessibility interface and toggle marks without a click.
    connect(fairway_hit_, &QCheckBox::toggled, this, [this](bool checked) { entry_.set_fairway(checked); });
    connect(sand_, &QCheckBox::toggled, this, [this](bool checked) { entry_.set_sand(checked); });
    // The render is what colours the box, as set_putts() works out the shade only in the panel. It
    // ends there because writing the text back is skipped or blocked.
    connect(putts_, &QLineEdit::textChanged, this, [this, refresh](const QString& text) {
        entry_.set_putts(std_text(text));
        refresh();
    });
    connect(score_, &QLineEdit::textChanged, this, [this, refresh](const QString& text) {
        entry_.set_score(std_text(text));
        refresh();
    });
    // One helper serves the four step buttons by taking the member function to run, so each click
    // does the same two things: change the count, then render.
    const auto step = [this, refresh](QPushButton* push, void (RoundEntry::*operation)()) {
        connect(push, &QPushButton::clicked, this, [this, refresh, operation] {
            (entry_.*operation)();
            refresh();
        });
    };
    step(putts_minus_, &RoundEntry::putts_minus);
    step(putts_plus_, &RoundEntry::putts_plus);
    step(score_minus_, &RoundEntry::score_minus);
    step(score_plus_, &RoundEntry::score_plus);

    // The score is the last entry of a hole: Enter there moves on to the next hole.
    connect(score_, &QLineEdit::returnPressed, next_hole_, &QPushButton::click);
    connect(next_hole_, &QPushButton::clicked, this, [this, refresh] {
        entry_.next_hole();
        refresh();
        // Has to follow the render, because it looks at whether the enter-round button is enabled,
        // and render() is what sets that.
        focus_after_next_hole();
    });
    connect(back_up_, &QPushButton::clicked, this, [this, refresh] {
        entry_.back_up();
        refresh();
    });
    connect(enter_round_, &QPushButton::clicked, this, [this, refresh] {
        const bool stored = entry_.saveround();
        refresh();
        if (stored) {
            // close() still passes through closeEvent(), which asks may_close(); for a stored
            // round that agrees without a question.
            close();
        } else if (entry_.back_to_date()) {
            date_->setFocus(Qt::OtherFocusReason);
            // With the whole date selected, the golfer's next key replaces it.
            date_->lineEdit()->selectAll();
        }
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Set before close(), because close() runs closeEvent() at once and that reads the flag.
        cancelled_ = true;
        close();
    });
}

void RoundEntryWindow::set_tab_order() {
    QWidget* order[] = {player_, course_, tees_,        date_,    comments_,    nine_holes_,  eighteen_holes_,
                        front9_, back9_,  hole_number_, yardage_, par_,         fairway_hit_, sand_,
                        putts_,  score_,  next_hole_,   back_up_, enter_round_, cancel_};
    // Each call places one widget directly after another, so the chain has to be built from front
    // to back; the 20 widgets give 19 pairs. The step buttons are missing because they do not take
    // the focus.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

bool RoundEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == putts_ || watched == score_)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const bool putts = watched == putts_;
            QPushButton* step = key == Qt::Key_Up ? (putts ? putts_plus_ : score_plus_)
                                                  : (putts ? putts_minus_ : score_minus_);
            // Clicking the button keeps a single path for keyboard and mouse. A key held down
            // sends repeated presses, so the count keeps stepping, and a disabled button ignores
            // the click.
            step->click();
            // Reports the key as handled, so the box itself does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RoundEntryWindow::closeEvent(QCloseEvent* event) {
    // The flag is tested first, so after "CANCEL" may_close() is not called and its question about
    // discarding holes does not appear.
    if (cancelled_ || entry_.may_close()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void RoundEntryWindow::focus_after_next_hole() {
    // When the entry refused the hole, the focus stays where it is, ready for a correction.
    if (!entry_.accepted()) {
        return;
    }
    if (entry_.hole_to_enter()) {
        // The fairway mark starts the Tab run of a hole: fairway, sand, putts, score. Enter in the
        // score box then leads back here, so a whole card can be filled from the keyboard. After
        // the last hole the focus goes to storing the round, if that is enabled.
        fairway_hit_->setFocus(Qt::TabFocusReason);
    } else if (enter_round_->isEnabled()) {
        enter_round_->setFocus(Qt::TabFocusReason);
    }
}

// Brings the widgets in line with the entry and changes nothing in the entry itself, so it may run
// at any time and as often as needed. New state that the window should show has to be copied here,
// as the handlers do not touch other widgets' contents themselves.
void RoundEntryWindow::render() {
    const EntryControls& controls = entry_.controls();
    set_edit_text_if_changed(player_, entry_.player());
    set_edit_text_if_changed(course_, entry_.course());
    // The list and the text go together, because refilling the list wipes the text. When the tee
    // names change, the current tees are put back in the same call.
    set_items_if_changed(tees_, entry_.tees_list(), entry_.tees());
    set_edit_text_if_changed(date_, entry_.date());
    course_->setEnabled(controls.course_and_tees);
    tees_->setEnabled(controls.course_and_tees);

    nine_holes_->setEnabled(controls.holes_options);
    eighteen_holes_->setEnabled(controls.holes_options);
    // Qt does not let the checked button of an exclusive group be unchecked directly. Going from 9
    // to 18 holes, it is the second call that switches the first button off.
    set_checked_if_changed(nine_holes_, entry_.holes() == HolesChoice::Nine);
    set_checked_if_changed(eighteen_holes_, entry_.holes() == HolesChoice::Eighteen);
    front9_->setEnabled(controls.nines);
    back9_->setEnabled(controls.nines);
    set_checked_if_changed(front9_, entry_.front9());
    set_checked_if_changed(back9_, entry_.back9());

    const HolePanel& panel = entry_.panel();
    set_text_if_changed(hole_number_, panel.number);
    set_text_if_changed(yardage_, panel.yardage);
    set_text_if_changed(par_, panel.par);
    set_checked_if_changed(fairway_hit_, panel.fairway);
    set_checked_if_changed(sand_, panel.sand);
    set_text_if_changed(putts_, panel.putts);
    set_text_if_changed(score_, panel.score);
    set_box_colour(putts_, shade_colour(panel.putts_shade));
    set_box_colour(score_, shade_colour(panel.score_shade));
    for (auto* box : {putts_, score_}) {
        box->setEnabled(controls.boxes);
        box->setReadOnly(!controls.boxes);
    }
    for (auto* step : {putts_minus_, putts_plus_, score_minus_, score_plus_}) {
        step->setEnabled(controls.boxes);
    }
    back_up_->setEnabled(controls.back_up);
    enter_round_->setEnabled(controls.enter_round);

    const ScoreCard& card = entry_.card();
    for (int hole = 1; hole <= kHoles; ++hole) {
        // Card columns are numbered from 1 like the holes, while the array of cells starts at 0,
        // hence the difference of one.
        const CardColumn& column = card.column(hole);
        CardCells& cells = cells_[static_cast<std::size_t>(hole - 1)];
        set_text_if_changed(cells.hole, column.hole);
        set_text_if_changed(cells.yards, column.yards);
        set_text_if_changed(cells.par, column.par);
        // Only the hole, length and par cells are greyed with the column; putts and strokes
        // express their state through their shade.
        for (auto* cell : {cells.hole, cells.yards, cells.par}) {
            cell->setEnabled(column.cells_enabled);
        }
        set_checked_if_changed(cells.fairway, column.fairway);
        set_checked_if_changed(cells.sand, column.sand);
        set_text_if_changed(cells.putts, column.putts);
        set_text_if_changed(cells.strokes, column.strokes);
        set_box_colour(cells.putts, shade_colour(column.putts_shade));
        set_box_colour(cells.strokes, shade_colour(column.strokes_shade));
    }
    // The totals arrive as finished texts and the window adds nothing up, so they are as current
    // as the entry's last calculation.
    const CardTotals& totals = card.totals;
    set_text_if_changed(out_putts_, totals.out_putts);
    set_text_if_changed(out_strokes_, totals.out_strokes);
    set_text_if_changed(in_putts_, totals.in_putts);
    set_text_if_changed(in_strokes_, totals.in_strokes);
    set_text_if_changed(all_putts_, totals.all_putts);
    set_text_if_changed(all_strokes_, totals.all_strokes);
    set_text_if_changed(par_total_, totals.par);
    set_text_if_changed(score_to_par_, totals.score);
}

}  // namespace hw
