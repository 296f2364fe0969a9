/*
 * Shows the figures of hole_by_hole() as a sortable table above a chart, steered by three lists:
 * player, tee set and period. A change in one list runs its step and those after it: show_player()
 * reads the files and fills the tee sets, show_tee_set() gathers the rounds and fills the periods,
 * and show_period() computes figures_ and renews table, title and chart. While a step refills the
 * next list it blocks that list's signals, then calls the next step itself, so the figures are
 * computed once. An empty figures_ means there is nothing to show, and saving, printing and
 * exporting then do nothing.
 */
#include "insights/hole_by_hole_window.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "datafiles/marked_text.hpp"
#include "insights/hole_chart_drawing.hpp"
#include "insights/hole_table.hpp"
#include "insights/qt_history_window.hpp"
#include "insights/qt_hole_table_model.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_flow_layout.hpp"
#include "ui/qt_picture_export.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

namespace {

// What the red ground of a table row means, as it is shown and said.
constexpr std::string_view kHardestRowsMeaning =
    HW_TR("Holtwinder", "Rows on a red ground: the three hardest holes");

// The least height of the chart in lines of text: its title, a few half strokes of bars, the hole
// numbers and the Hardest line.
constexpr int kChartLeastLines = 9;

}  // namespace

HoleByHoleWindow::HoleByHoleWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(kHoleByHoleTitle));

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);

    // The three lists go on two lines where their captions do not fit across (a larger font).
    auto* choices = new FlowLayout;
    player_list_ = new_pick_list(this, "player_list");
    tee_set_list_ = new_pick_list(this, "tee_set_list");
    period_list_ = new_pick_list(this, "period_list");
    add_labelled_list(choices, HW_TR("Holtwinder", "Pla&yer:"), player_list_);
    add_labelled_list(choices, HW_TR("Holtwinder", "Course and &tees:"), tee_set_list_);
    add_labelled_list(choices, HW_TR("Holtwinder", "Peri&od:"), period_list_);
    layout->addLayout(choices);

    // The line that says what is shown, and at its right what the red rows of the table mean.
    auto* title_row = new QHBoxLayout;
    title_line_ = new_title_line(this);
    title_row->addWidget(title_line_, 1);
    table_legend_ = new QLabel(this);
    table_legend_->setObjectName(QStringLiteral("table_legend"));
    table_legend_->setTextFormat(Qt::RichText);
    // %1 is the ground's colour as a name, %2 the words standing on it and %3 the words after it.
    // One arg() call with all three replaces them in a single pass, so a marker inside a
    // translated text is not filled in by mistake.
    table_legend_->setText(QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2</span>%3")
                               .arg(HoleTableModel::kHardestGround.name(),
                                    qt_tr(HW_TR("Holtwinder", "Rows on a red ground")),
                                    qt_tr(HW_TR("Holtwinder", ": the three hardest holes"))));
    // The label's own text holds markup, so its name is given as the same sentence in plain words.
    name_control(table_legend_, kHardestRowsMeaning);
    title_row->addWidget(table_legend_);
    layout->addLayout(title_row);

    model_ = new HoleTableModel(this);
    sorted_ = new HoleSortModel(this);
    // The table view reads through the sort model, so a row number in the view is not a row number
    // of model_.
    sorted_->setSourceModel(model_);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("hole_table"));
    // Column heads as narrow as their words, on two lines where they have two: the 20 columns
    // fit across the screen.
    table_->setHorizontalHeader(new HoleTableHeader(table_));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // Switching sorting on sorts at once by whatever column the header has marked, so the hole
    // order is asked for after that.
    table_->sortByColumn(kHoleColumn, Qt::AscendingOrder);
    table_->verticalHeader()->hide();
    // Rows a line high, so that the 18 holes and the totals fit without scrolling.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 2);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    set_up_figure_table(table_);
    name_control(table_, kHoleTableName);

    chart_ = new CanvasWidget(this);
    chart_->setObjectName(QStringLiteral("hole_chart"));
    // The golfer may drag the chart down to half its least room, no further.
    chart_->setMinimumHeight(kChartLeastLines * chart_->fontMetrics().height() / 2);
    chart_->setFocusPolicy(Qt::StrongFocus);
    name_control(chart_, HW_TR("Holtwinder", "Hole chart"));
    // Resizes of the chart reach eventFilter(), which draws it again at the new size.
    chart_->installEventFilter(this);

    splitter_ = new QSplitter(Qt::Vertical, this);
    splitter_->setObjectName(QStringLiteral("table_and_chart"));
    splitter_->addWidget(table_);
    splitter_->addWidget(chart_);
    // Without this a drag could close either part altogether, in spite of the chart's minimum
    // height.
    splitter_->setChildrenCollapsible(false);
    // Height gained later goes to the chart, as the table has stretch 0.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    // Handle 1 lies between the two parts; handle 0, before the first, is never visible.
    name_control(splitter_->handle(1), HW_TR("Holtwinder", "Between table and chart"));
    splitter_->installEventFilter(this);
    // The signal comes from dragging the handle and not from setSizes(), so share_room() does not
    // switch itself off.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { room_shared_by_golfer_ = true; });
    layout->addWidget(splitter_, 1);

    add_history_file_menu(
        menus, this, {[this] { save_picture(); }, [this] { print_picture(); }, [this] { export_table(); }});

    // This is the size the window returns to when it is no longer maximized.
    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);

    // A lambda, because show_player() takes the tee set to keep and a connection straight to the
    // method would not supply its default argument.
    connect(player_list_, &QComboBox::currentIndexChanged, this, [this] { show_player(); });
    connect(tee_set_list_, &QComboBox::currentIndexChanged, this, &HoleByHoleWindow::show_tee_set);
    connect(period_list_, &QComboBox::currentIndexChanged, this, &HoleByHoleWindow::show_period);

    current_player_ = current_player_or_notice(context_);
    fill_player_list(player_list_, context_.data, current_player_);
    show_player();
    // Without figures the title line holds the reason that show_nothing() put there, and the
    // notice repeats it. With no current player this notice is passed over.
    if (!figures_ && !current_player_.empty()) {
        context_.prompter->notice(title_line_->text().toStdString());
    }
}

HoleByHoleWindow::~HoleByHoleWindow() = default;

// figures_ must hold a value here; save_picture() and print_picture() test it before they call.
PicturePainter HoleByHoleWindow::picture() const {
    const ScreenSize size = context_.screen;
    // The painter gets its own copy of the figures and the size, so it does not depend on what the
    // window shows when it runs. It draws for the screen's size, not the chart's.
    return recipe_picture(
        [figures = *figures_, size](Canvas& canvas) { draw_hole_by_hole_picture(canvas, figures, size); },
        chart_->canvas().font());
}

void HoleByHoleWindow::save_picture() {
    if (figures_) {
        save_recipe_picture(this, QSize(context_.screen.width, context_.screen.height), picture(),
                            *context_.prompter);
    }
}

void HoleByHoleWindow::print_picture() {
    if (figures_) {
        print_recipe_picture(this, QSize(context_.screen.width, context_.screen.height), picture(),
                             *context_.prompter);
    }
}

void HoleByHoleWindow::data_files_changed() {
    // A copy, not a reference: show_player() replaces tee_set_choices_ before it looks for the tee
    // set to keep.
    std::optional<TeeSetChoice> shown_tee_set;
    if (const int index = tee_set_list_->currentIndex();
        index >= 0 && index < static_cast<int>(tee_set_choices_.size())) {
        shown_tee_set = tee_set_choices_[static_cast<std::size_t>(index)];
    }
    // A player who is gone is read as one without rounds, which says so.
    refill_player_list(player_list_, context_.data, current_player_, shown_player_);
    // The period is kept as well, since show_tee_set() looks up the chosen one before it refills
    // that list.
    show_player(shown_tee_set);
}

void HoleByHoleWindow::show_nothing(const std::string& why) {
    figures_.reset();
    model_->show_table({});
    table_legend_->hide();
    show_title(title_line_, why);
    // Emptying the canvas is enough even if the window is resized afterwards, as draw_chart()
    // draws nothing without figures.
    chart_->canvas().clear();
    chart_->update();
}

void HoleByHoleWindow::show_player(const std::optional<TeeSetChoice>& keep) {
    // With no entry selected, shown_player_ keeps its former name, and the message for a player
    // without rounds can still say whose they would be.
    if (player_list_->currentIndex() >= 0) {
        shown_player_ = std_text(player_list_->currentText());
    }
    const std::string& name = shown_player_;
    // rounds_ points into history_, so it is emptied before the next line replaces what it points
    // to.
    rounds_.clear();
    history_ = PlayerHistory::read(context_.data, name);
    tee_sets_ = TeeSetIndex::load(context_.data);
    tee_set_choices_ = history_ ? tee_set_choices(*history_, tee_sets_) : std::vector<TeeSetChoice>{};
    {
        // Adding the first item to an empty list already makes it current; unblocked, that would
        // run show_tee_set() on a half-filled list. The block ends with these braces, before
        // show_tee_set() is called below.
        const QSignalBlocker quiet(tee_set_list_);
        tee_set_list_->clear();
        // Index 0 is the tee set with the most rounds, and -1 selects nothing in an empty list.
        int chosen = tee_set_choices_.empty() ? -1 : 0;
        for (const TeeSetChoice& choice : tee_set_choices_) {
            if (keep && choice.course == keep->course && choice.tees == keep->tees) {
                // The count before the item is added is the index it is about to get: with two
                // items in the list, the third gets 2.
                chosen = tee_set_list_->count();
            }
            tee_set_list_->addItem(qt_text(tee_set_choice_text(choice, qt_wording)));
        }
        tee_set_list_->setCurrentIndex(chosen);
    }
    if (tee_set_choices_.empty()) {
        const QSignalBlocker quiet(period_list_);
        // The emptied list has index -1, so show_period() would stop at its check and the next
        // show_tee_set() starts from all rounds, although periods_ still holds the old entries.
        period_list_->clear();
        show_nothing(no_rounds_message(name, qt_wording));
        return;
    }
    show_tee_set();
}

void HoleByHoleWindow::show_tee_set() {
    const int index = tee_set_list_->currentIndex();
    if (!history_ || index < 0 || index >= static_cast<int>(tee_set_choices_.size())) {
        return;
    }
    const TeeSetChoice& choice = tee_set_choices_[static_cast<std::size_t>(index)];
    rounds_ = rounds_at(*history_, choice.course, choice.tees);
    // The period chosen before stays chosen where the new tee set has it; otherwise all rounds.
    const int was = period_list_->currentIndex();
    // Until the next statement periods_ still matches the entries in the list, so the old index
    // has to be looked up here, and the period copied.
    const Period before = was >= 0 && was < static_cast<int>(periods_.size())
                              ? periods_[static_cast<std::size_t>(was)]
                              : Period::all();
    periods_ = period_choices(rounds_, context_.clock->current_year());
    {
        const QSignalBlocker quiet(period_list_);
        period_list_->clear();
        int chosen = 0;
        for (std::size_t i = 0; i < periods_.size(); ++i) {
            period_list_->addItem(qt_text(period_choice_text(periods_[i], qt_wording)));
            // Compared by kind and value, not by place: seasons start at index 4, after all rounds
            // and the three last counts, and 1997 may be at 4 for one tee set and at 5 for
            // another.
            if (periods_[i] == before) {
                chosen = static_cast<int>(i);
            }
        }
        period_list_->setCurrentIndex(chosen);
    }
    show_period();
}

void HoleByHoleWindow::show_period() {
    const int tee_index = tee_set_list_->currentIndex();
    const int period_index = period_list_->currentIndex();
    if (!history_ || tee_index < 0 || period_index < 0 || period_index >= static_cast<int>(periods_.size())) {
        return;
    }
    const TeeSetChoice& choice = tee_set_choices_[static_cast<std::size_t>(tee_index)];
    // The same index and the same Match::Last by which the choices were filtered, so the pars come
    // from the record that let this choice into the list.
    const TeeSetRecord* tee_set = tee_sets_.find(choice.course, choice.tees, Match::Last);
    if (tee_set == nullptr) {
        return;
    }
    figures_ = hole_by_hole(shown_player_, rounds_, *tee_set,
                            periods_[static_cast<std::size_t>(period_index)], context_.clock->current_year());
    // hole_by_hole() leaves the unit at yards, so the window's own is set before the table, the
    // title and the chart are made from the figures.
    figures_->distances = context_.distances;
    model_->show_table(hole_table(*figures_, qt_wording));
    // With no hole played there is no hardest hole, and the legend would have no rows to explain.
    table_legend_->setVisible(!figures_->hardest.empty());
    show_title(title_line_, hole_by_hole_title(*figures_, qt_wording));
    draw_chart();
}

void HoleByHoleWindow::draw_chart() {
    QtCanvas& canvas = chart_->canvas();
    canvas.clear();
    if (figures_) {
        const double line = canvas.text_height();
        // The margins grow with the font: with text 16 high in a chart of 800 by 300, the four
        // values are 16, 8, 784 and 292.
        draw_hole_chart(canvas, *figures_,
                        {line, line / 2, chart_->width() - line, chart_->height() - line / 2});
    }
    chart_->update();
}

void HoleByHoleWindow::share_room() {
    // Once the golfer has dragged the handle, that division stands for as long as the window
    // lives. A height of 0 means the splitter has not been laid out yet.
    if (room_shared_by_golfer_ || splitter_->height() <= 0) {
        return;
    }
    const int room = splitter_->height() - splitter_->handleWidth();
    // The whole table: its heads, its rows, its frame and, when the columns do not fit across, the
    // scroll bar under them.
    int table = table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() +
                2 * table_->frameWidth();
    // This compares the width of all columns together with the width visible; the bar's height is
    // added because it would otherwise cover the last row.
    if (table_->horizontalHeader()->length() > table_->viewport()->width()) {
        table += table_->horizontalScrollBar()->sizeHint().height();
    }
    const int chart_least = kChartLeastLines * chart_->fontMetrics().height();
    // The chart's least room comes first: with 600 to share, a table of 450 and 180 for the chart,
    // the table gets 420 and scrolls, while a table of 300 gets all it needs. Where the room is
    // below the chart's least, the difference is negative and the table's share becomes 0.
    table = std::max(0, std::min(table, room - chart_least));
    splitter_->setSizes({table, room - table});
}

bool HoleByHoleWindow::eventFilter(QObject* watched, QEvent* event) {
    // A filter sees the event before the splitter has handled it, so its parts still have their
    // old sizes; the timer with 0 waits until control is back in the event loop. With `this` as
    // its context the call is dropped if the window is destroyed first.
    if (watched == splitter_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // Once the splitter has its new size.
        QTimer::singleShot(0, this, [this] { share_room(); });
    }
    if (watched == chart_ && event->type() == QEvent::Resize) {
        // The chart fills the room it is given: drawn again at each new size, once the canvas has it.
        chart_->canvas().resize(chart_->size());
        draw_chart();
    }
    // The base class returns false, so both events still reach the splitter and the chart, which
    // need them for their own layout and painting.
    return QWidget::eventFilter(watched, event);
}

void HoleByHoleWindow::export_table() {
    if (figures_) {
        // Taken from model_ and not from sorted_, so the rows come in the order hole_table() gave
        // them, whatever column the golfer has sorted by.
        export_table_file(this, *context_.prompter, kHoleByHoleTitle,
                          hole_table_csv(model_->table(), qt_wording));
    }
}

}  // namespace hw
