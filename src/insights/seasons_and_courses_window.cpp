/*
 * Shows one player's rounds by season or by course as a table, a chart and an exportable picture.
 * show_player() reads the history and tee sets and works out the seasons; show_groups() then picks
 * the grouping and fills the table, title and chart. seasons_ holds the season figures whichever
 * button is chosen, since the chart takes them as well, while figures_ holds what the table shows.
 * Both are empty when there is nothing to show, and drawing, saving, printing and exporting test
 * for that.
 */
#include "insights/seasons_and_courses_window.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "insights/qt_history_window.hpp"
#include "insights/qt_seasons_table_model.hpp"
#include "insights/seasons_drawing.hpp"
#include "insights/seasons_table.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_picture_export.hpp"
#include "ui/qt_widgets.hpp"
#include "ui/qt_window_picture.hpp"

namespace hw {

namespace {

QString colour_name(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b).name();
}

// The legend under a table with marks, each arrow in its colour.
QString legend_text() {
    // These arrows are written characters inside coloured spans, so the label that shows them must
    // be set to rich text.
    const auto arrow = [](Mark mark) {
        return QStringLiteral("<span style=\"color:%1\">%2</span>")
            .arg(colour_name(mark_colour(mark)), qt_text(mark_arrow(mark)));
    };
    return arrow(Mark::Better) + qt_tr(HW_TR("Holtwinder", " better than the season before, ")) +
           arrow(Mark::Worse) + qt_tr(HW_TR("Holtwinder", " worse, ")) + arrow(Mark::Same) +
           qt_tr(HW_TR("Holtwinder", " the same"));
}

}  // namespace

SeasonsAndCoursesWindow::SeasonsAndCoursesWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setWindowTitle(qt_tr(kSeasonsAndCoursesTitle));

    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);

    auto* choices = new QHBoxLayout;
    player_list_ = new_pick_list(this, "player_list");
    add_labelled_list(choices, HW_TR("Holtwinder", "Pla&yer:"), player_list_);
    choices->addSpacing(12);
    by_season_ = new QRadioButton(qt_tr(HW_TR("Holtwinder", "By s&eason")), this);
    by_season_->setObjectName(QStringLiteral("by_season"));
    by_course_ = new QRadioButton(qt_tr(HW_TR("Holtwinder", "By c&ourse")), this);
    by_course_->setObjectName(QStringLiteral("by_course"));
    auto* grouping = new QButtonGroup(this);
    grouping->addButton(by_season_);
    grouping->addButton(by_course_);
    // Checked before the buttons are connected, so this first choice does not call show_groups()
    // while nothing has been read.
    by_season_->setChecked(true);
    choices->addWidget(by_season_);
    choices->addWidget(by_course_);
    choices->addStretch(1);
    layout->addLayout(choices);

    title_line_ = new_showing_line(this);
    layout->addWidget(title_line_);

    model_ = new SeasonsTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("seasons_table"));
    table_->setModel(model_);
    table_->setItemDelegate(new MarkDelegate(table_));
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    set_up_figure_table(table_);
    name_control(table_, kSeasonsTableName);
    layout->addWidget(table_, 3);

    legend_ = new QLabel(legend_text(), this);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setTextFormat(Qt::RichText);
    layout->addWidget(legend_);

    // A golfer who holds this table beside the report asks why the greens differ.
    gir_note_ = new QLabel(qt_tr(kGirRuleNote), this);
    gir_note_->setObjectName(QStringLiteral("gir_note"));
    gir_note_->setWordWrap(true);
    layout->addWidget(gir_note_);

    chart_ = new CanvasWidget(this);
    chart_->setObjectName(QStringLiteral("seasons_chart"));
    chart_->setMinimumHeight(context_.screen.height / 4);
    // Lets Tab as well as a click reach the chart, whose name draw_chart() sets for screen
    // readers.
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->installEventFilter(this);
    layout->addWidget(chart_, 2);

    add_history_file_menu(
        menus, this, {[this] { save_picture(); }, [this] { print_picture(); }, [this] { export_table(); }});

    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);

    connect(player_list_, &QComboBox::currentIndexChanged, this, [this] { show_player(); });
    on_option_chosen(by_season_, this, [this] { show_groups(); });
    on_option_chosen(by_course_, this, [this] { show_groups(); });

    current_player_ = current_player_or_notice(context_);
    fill_player_list(player_list_, context_.data, current_player_);
    // Called outright so that the window is filled even if filling the list did not change its
    // current index.
    show_player();
    // The title line already holds the reason there are no figures, so the notice repeats that
    // text.
    if (!figures_ && !current_player_.empty()) {
        context_.prompter->notice(title_line_->text().toStdString());
    }
}

SeasonsAndCoursesWindow::~SeasonsAndCoursesWindow() = default;

void SeasonsAndCoursesWindow::data_files_changed() {
    // A player who is gone is read as one without rounds, which says so.
    refill_player_list(player_list_, context_.data, current_player_, shown_player_);
    show_player();
}

// Clears both sets of figures before draw_chart(), which then wipes the canvas and leaves it blank
// instead of keeping the last player's chart.
void SeasonsAndCoursesWindow::show_nothing(const std::string& why) {
    figures_.reset();
    seasons_.reset();
    model_->show_table({});
    legend_->hide();
    gir_note_->hide();
    show_title(title_line_, why);
    draw_chart();
}

void SeasonsAndCoursesWindow::show_player() {
    // With no entry selected the last shown name is kept, so a player removed from the files is
    // still looked up and named in the message.
    if (player_list_->currentIndex() >= 0) {
        shown_player_ = std_text(player_list_->currentText());
    }
    const std::string& name = shown_player_;
    // Read from the files on each call, because data_files_changed() relies on this to pick up new
    // rounds and tee sets.
    history_ = PlayerHistory::read(context_.data, name);
    tee_sets_ = TeeSetIndex::load(context_.data);
    if (!history_ || history_->rounds().empty()) {
        show_nothing(no_rounds_message(name, qt_wording));
        return;
    }
    seasons_ =
        seasons_and_courses(name, *history_, tee_sets_, GroupBy::Season, context_.clock->current_year());
    show_groups();
}

void SeasonsAndCoursesWindow::show_groups() {
    // The buttons can still be pressed when the player has no rounds; the message then stays as it
    // is.
    if (!history_ || !seasons_) {
        return;
    }
    if (by_course_->isChecked()) {
        // Works from the history and tee sets kept by show_player(), so switching the grouping
        // reads no files.
        figures_ = seasons_and_courses(seasons_->player, *history_, tee_sets_, GroupBy::Course,
                                       context_.clock->current_year());
    } else {
        figures_ = seasons_;
    }
    SeasonsTable table = seasons_table(*figures_, qt_wording);
    // has_marks has to be read before the table is moved into the model below.
    legend_->setVisible(table.has_marks);
    gir_note_->show();
    model_->show_table(std::move(table));
    show_title(title_line_, seasons_title(*figures_, qt_wording));
    draw_chart();
}

void SeasonsAndCoursesWindow::draw_chart() {
    name_control(chart_, by_course_->isChecked() ? HW_TR("Holtwinder", "Course bars")
                                                 : HW_TR("Holtwinder", "Season line"));
    QtCanvas& canvas = chart_->canvas();
    canvas.clear();
    if (figures_ && seasons_) {
        // The margins follow the text size: with a text height of 16, a chart of 800 by 200 gives
        // 16, 8, 784 and 192.
        const double line = canvas.text_height();
        draw_seasons_chart(canvas, *figures_, *seasons_,
                           {line, line / 2, chart_->width() - line, chart_->height() - line / 2});
    }
    chart_->update();
}

// The filter sees the resize before the chart's own handler does, so the canvas is given its new
// size here before drawing. The event is then passed to the base class and not swallowed, so the
// chart still receives it.
bool SeasonsAndCoursesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::Resize) {
        // The chart fills the room it is given: drawn again at each new size, once the canvas has it.
        chart_->canvas().resize(chart_->size());
        draw_chart();
    }
    return QWidget::eventFilter(watched, event);
}

// Both this and picture() dereference the figures, so callers must first check that they are
// there.
ScreenSize SeasonsAndCoursesWindow::picture_size() const {
    return {context_.screen.width, seasons_picture_height(chart_->canvas(), *figures_, context_.screen)};
}

PicturePainter SeasonsAndCoursesWindow::picture() const {
    // Drawn at the height it fits, which picture_size() tells ahead for the device.
    const ScreenSize size = context_.screen;
    // The recipe holds its own copies of the figures and the size, so it does not depend on this
    // window's later state.
    return recipe_picture([figures = *figures_, seasons = *seasons_,
                           size](Canvas& canvas) { draw_seasons_picture(canvas, figures, seasons, size); },
                          chart_->canvas().font());
}

void SeasonsAndCoursesWindow::save_picture() {
    if (figures_ && seasons_) {
        const ScreenSize size = picture_size();
        save_recipe_picture(this, QSize(size.width, size.height), picture(), *context_.prompter);
    }
}

void SeasonsAndCoursesWindow::print_picture() {
    if (figures_ && seasons_) {
        const ScreenSize size = picture_size();
        print_recipe_picture(this, QSize(size.width, size.height), picture(), *context_.prompter);
    }
}

void SeasonsAndCoursesWindow::export_table() {
    // The rows come from the model, so the file matches the table on screen, and the season
    // figures are not needed.
    if (figures_) {
        export_table_file(this, *context_.prompter, kSeasonsAndCoursesTitle,
                          seasons_table_csv(model_->table(), qt_wording));
    }
}

}  // namespace hw
