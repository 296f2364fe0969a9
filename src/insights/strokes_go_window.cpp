/*
 * Shows how one player's strokes divide between the parts of the game, as a title, a table, a line
 * of advice and a chart. Control runs one way: choosing a player makes show_player read the
 * history and tee sets and refill the periods, and for a player with rounds it goes on to
 * show_period, which computes figures_ and hands them to the four views. figures_ is the state
 * they share: while it is empty the chart is blank, and saving, printing and exporting do nothing.
 * A change of the data files enters the same path at its start, while a resize only redraws the
 * chart from figures_.
 */
#include "insights/strokes_go_window.hpp"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "insights/qt_history_window.hpp"
#include "insights/qt_strokes_table_model.hpp"
#include "insights/strokes_drawing.hpp"
#include "insights/strokes_table.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_picture_export.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

namespace {

// A line of text the keyboard reaches and a screen reader reads as it is.
QLabel* new_reading_line(QWidget* parent, const char* object_name) {
    auto* line = new QLabel(parent);
    line->setObjectName(QLatin1String(object_name));
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Has to follow the interaction flags: QLabel sets its own focus policy when they change, and
    // for selectable text that is click focus, which Tab would pass by.
    line->setFocusPolicy(Qt::StrongFocus);
    line->setWordWrap(true);
    return line;
}

}  // namespace

StrokesGoWindow::StrokesGoWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(kStrokesGoTitle));

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);

    auto* choices = new QHBoxLayout;
    player_list_ = new_pick_list(this, "player_list");
    period_list_ = new_pick_list(this, "period_list");
    add_labelled_list(choices, HW_TR("Holtwinder", "Pla&yer:"), player_list_);
    add_labelled_list(choices, HW_TR("Holtwinder", "Peri&od:"), period_list_);
    choices->addStretch(1);
    layout->addLayout(choices);

    title_line_ = new_showing_line(this);
    layout->addWidget(title_line_);

    model_ = new StrokesTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("strokes_table"));
    table_->setModel(model_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Rows a line high; the table is as tall as its seven rows, the chart takes the rest.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    set_up_figure_table(table_);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    name_control(table_, kStrokesTableName);
    layout->addWidget(table_);

    practise_line_ = new_reading_line(this, "practise_line");
    QFont larger = practise_line_->font();
    larger.setBold(true);
    practise_line_->setFont(larger);
    layout->addWidget(practise_line_);

    chart_ = new CanvasWidget(this);
    chart_->setObjectName(QStringLiteral("strokes_chart"));
    chart_->setMinimumHeight(context_.screen.height / 3);
    chart_->setFocusPolicy(Qt::StrongFocus);
    name_control(chart_, HW_TR("Holtwinder", "Strokes chart"));
    chart_->installEventFilter(this);
    layout->addWidget(chart_, 1);

    add_history_file_menu(
        menus, this, {[this] { save_picture(); }, [this] { print_picture(); }, [this] { export_table(); }});

    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);

    // currentIndexChanged also fires when code changes the index, not just the golfer. That is why
    // show_player silences the period list while it refills it.
    connect(player_list_, &QComboBox::currentIndexChanged, this, &StrokesGoWindow::show_player);
    connect(period_list_, &QComboBox::currentIndexChanged, this, &StrokesGoWindow::show_period);

    current_player_ = current_player_or_notice(context_);
    fill_player_list(player_list_, context_.data, current_player_);
    // Called directly, because filling the list raises no signal if the index does not change.
    show_player();
    // Without figures the title line already holds the reason, put there by show_nothing, so the
    // notice repeats that text.
    if (!figures_ && !current_player_.empty()) {
        context_.prompter->notice(title_line_->text().toStdString());
    }
}

StrokesGoWindow::~StrokesGoWindow() = default;

// Needs figures_ to hold a value, which save_picture and print_picture check before they call it.
// The painter takes copies of the figures and the size, so it does not depend on what the window
// shows later.
PicturePainter StrokesGoWindow::picture() const {
    const ScreenSize size = context_.screen;
    return recipe_picture(
        [figures = *figures_, size](Canvas& canvas) { draw_strokes_picture(canvas, figures, size); },
        chart_->canvas().font());
}

void StrokesGoWindow::save_picture() {
    if (figures_) {
        save_recipe_picture(this, QSize(context_.screen.width, context_.screen.height), picture(),
                            *context_.prompter);
    }
}

void StrokesGoWindow::print_picture() {
    if (figures_) {
        print_recipe_picture(this, QSize(context_.screen.width, context_.screen.height), picture(),
                             *context_.prompter);
    }
}

// figures_ is emptied first because draw_chart reads it and then only clears the canvas. The
// hidden advice line gives its room back to the layout until show_period shows it again.
void StrokesGoWindow::show_nothing(const std::string& why) {
    figures_.reset();
    model_->show_table({});
    fit_table();
    show_title(title_line_, why);
    practise_line_->clear();
    practise_line_->hide();
    draw_chart();
}

void StrokesGoWindow::data_files_changed() {
    refill_player_list(player_list_, context_.data, current_player_, shown_player_);
    // Called outright: a list that comes back with the same index raises no signal, though the
    // rounds behind it may have changed.
    show_player();
}

void StrokesGoWindow::show_player() {
    // With nothing selected the last name is kept, so the message about a player who has left the
    // list can still name them.
    if (player_list_->currentIndex() >= 0) {
        shown_player_ = std_text(player_list_->currentText());
    }
    const std::string& name = shown_player_;
    history_ = PlayerHistory::read(context_.data, name);
    // show_period works from history_ and tee_sets_ without reading files, so both are renewed
    // together here.
    tee_sets_ = TeeSetIndex::load(context_.data);
    if (!history_ || history_->rounds().empty()) {
        const QSignalBlocker quiet(period_list_);
        period_list_->clear();
        periods_.clear();
        show_nothing(no_rounds_message(name, qt_wording));
        return;
    }
    // The period chosen before stays chosen where the new player has it; otherwise all rounds.
    const int was = period_list_->currentIndex();
    // Read before periods_ is replaced, since the list's index only has meaning for the old
    // choices. On the first showing the index is -1 and periods_ is empty, which gives all rounds.
    const Period before = was >= 0 && was < static_cast<int>(periods_.size())
                              ? periods_[static_cast<std::size_t>(was)]
                              : Period::all();
    periods_ = period_choices(rounds_with_tee_set(*history_, tee_sets_), context_.clock->current_year());
    {
        // Without the blocker the first addItem would select index 0 and run show_period for a
        // period that may not be the one to keep, and setCurrentIndex could then run it a second
        // time.
        const QSignalBlocker quiet(period_list_);
        period_list_->clear();
        int chosen = 0;
        // Items go in one for one, so a row of the list is also an index into periods_;
        // show_period relies on that.
        for (std::size_t i = 0; i < periods_.size(); ++i) {
            period_list_->addItem(qt_text(period_choice_text(periods_[i], qt_wording)));
            if (periods_[i] == before) {
                chosen = static_cast<int>(i);
            }
        }
        period_list_->setCurrentIndex(chosen);
    }
    show_period();
}

void StrokesGoWindow::show_period() {
    const int index = period_list_->currentIndex();
    // An emptied list has index -1. The views are then left alone.
    if (!history_ || index < 0 || index >= static_cast<int>(periods_.size())) {
        return;
    }
    figures_ = strokes_go(shown_player_, *history_, tee_sets_, periods_[static_cast<std::size_t>(index)],
                          context_.clock->current_year());
    model_->show_table(strokes_table(*figures_, qt_wording));
    fit_table();
    show_title(title_line_, strokes_title(*figures_, qt_wording));
    practise_line_->setText(qt_text(hw::practise_line(*figures_, qt_wording)));
    practise_line_->show();
    draw_chart();
}

// Must run after the model has its new table, as it counts the model's rows. With a header of 24,
// a frame of 1 and seven rows of 22 the height is 24 + 2 + 154 = 180. The scroll bars are off, so
// a smaller height would cut rows off without a sign.
void StrokesGoWindow::fit_table() {
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int row = 0; row < model_->rowCount(); ++row) {
        height += table_->verticalHeader()->sectionSize(row);
    }
    table_->setFixedHeight(height);
}

void StrokesGoWindow::draw_chart() {
    QtCanvas& canvas = chart_->canvas();
    canvas.clear();
    if (figures_) {
        // The inset follows the text height: with a height of 16 on a chart of 600 by 300 the four
        // numbers are 16, 8, 584 and 292.
        const double line = canvas.text_height();
        draw_strokes_chart(canvas, *figures_,
                           {line, line / 2, chart_->width() - line, chart_->height() - line / 2});
    }
    chart_->update();
}

bool StrokesGoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::Resize) {
        // The chart fills the room it is given: drawn again at each new size, once the canvas has it.
        chart_->canvas().resize(chart_->size());
        draw_chart();
    }
    return QWidget::eventFilter(watched, event);
}

void StrokesGoWindow::export_table() {
    if (figures_) {
        export_table_file(this, *context_.prompter, kStrokesGoTitle,
                          strokes_table_csv(model_->table(), qt_wording));
    }
}

}  // namespace hw
