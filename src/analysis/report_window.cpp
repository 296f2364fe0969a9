/*
 * Shows one player's report on a canvas surface, with a status line and a player list laid over
 * it. The constructor builds the widgets, reads the current player and the player names, and
 * starts a short timer whose first tick runs getrounds. Picking another name stores it in player_
 * and runs getrounds again, so both paths read the name from that member. Each run clears the
 * drawing and the stored report before it reads any rounds.
 */
#include "analysis/report_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "analysis/report_drawing.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "datafiles/value_text.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

// In milliseconds, as QTimer counts them.
constexpr int kStartDelay = 10;

}  // namespace

ReportWindow::ReportWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), surface_(new CanvasWidget(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Player Performance Report")));
    const double w = context_.screen.width;
    const double h = context_.screen.height;

    // The callback uses the list and its label, which are created further down, so it must not run
    // before the constructor has finished.
    frame_graph_window(this, surface_, QSize(context_.screen.width, context_.screen.height),
                       HW_TR("Holtwinder", "Performance report"), context_.prompter,
                       [this] { change_player(); });

    status_line_ = new QLabel(surface_);
    status_line_->setObjectName(QStringLiteral("status_line"));
    status_line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_line_->setMinimumWidth(static_cast<int>(w / 2));
    status_line_->move(static_cast<int>(report_title_x(false, context_.screen)), 0);

    list_label_ = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Player")), surface_);
    list_label_->setObjectName(QStringLiteral("list_label"));
    list_label_->move(static_cast<int>(0.4 * w), static_cast<int>(0.2 * h));
    player_list_ = new_choice_list(surface_, "player_list");
    player_list_->setMinimumWidth(static_cast<int>(0.2 * w));
    label_control(list_label_, player_list_);
    player_list_->move(static_cast<int>(0.4 * w), static_cast<int>(0.25 * h));
    // Qt emits activated only for a choice made by the user, so filling the list from code does
    // not start a report.
    connect(player_list_, &QComboBox::activated, this, &ReportWindow::show_picked_player);

    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);

    clear_drawing();
    player_list_->clear();
    list_label_->hide();
    player_list_->hide();
    show_status(HW_TR("Holtwinder", "Reading Current Player"));
    // Runs before getplayers, which hands the list's current text on to fill_name_list.
    getcurrent();
    show_status(HW_TR("Holtwinder", "Reading Player File"));
    getplayers();

    // The report is produced once the window is on screen, not while it is being built.
    timer_.setInterval(kStartDelay);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A QTimer repeats by default. Stopping it before the work keeps a second run from
        // starting if events are processed while getrounds is busy.
        timer_.stop();
        getrounds();
    });
    timer_.start();
}

QString ReportWindow::status_text() const {
    return status_line_->text();
}

void ReportWindow::show_status(const std::string& text) {
    status_line_->setText(qt_tr(text));
    // Resizes the label to its new text, though not below the minimum width of half the screen set
    // in the constructor.
    status_line_->adjustSize();
}

// Clearing takes the band away too, so it is drawn again at once and the table always has its
// background.
void ReportWindow::clear_drawing() {
    surface_->canvas().clear();
    draw_report_band(surface_->canvas(), context_.screen);
    surface_->update();
}

void ReportWindow::getcurrent() {
    if (const auto name = read_current_player(context_.data)) {
        player_ = *name;
    } else {
        // player_ keeps its former value here, which is empty during construction.
        context_.prompter->notice(HW_TR("Holtwinder", "Select Current Player from Startup Window"));
    }
    player_list_->setEditText(qt_text(player_));
}

void ReportWindow::getplayers() {
    fill_name_list(player_list_, display_names(read_players(context_.data).records),
                   player_list_->currentText());
}

void ReportWindow::getrounds() {
    clear_drawing();
    // Dropped before reading, so that report() gives nothing, rather than the previous player's
    // figures, when no rounds are found.
    report_.reset();
    // An earlier report with a graph may have moved the line to the graph's title position.
    status_line_->move(static_cast<int>(report_title_x(false, context_.screen)), 0);
    const auto rounds = read_report_rounds(context_.data, player_, [this](int k) {
        show_status(fill_in(qt_wording(HW_TR("Holtwinder", "Analyzing Round %1")), {signed_text(k)}));
    });
    // Replaces the last round count, and stays as the title even when the notice about missing
    // rounds follows.
    show_status(report_title(player_, qt_wording));
    if (rounds.empty()) {
        context_.prompter->notice(no_rounds_message(player_, wording_of(*context_.prompter)));
        return;
    }
    report_ = performance_report(rounds);
    QtCanvas& canvas = surface_->canvas();
    draw_report_table(canvas, *report_, context_.screen);
    if (report_->graph) {
        status_line_->move(static_cast<int>(report_title_x(true, context_.screen)), 0);
        draw_score_graph(canvas, report_->scores, *report_->graph, context_.screen);
    }
    surface_->update();
}

// Only the drawing goes; player_ and report_ stay as they were until a name is picked.
void ReportWindow::change_player() {
    clear_drawing();
    list_label_->show();
    player_list_->show();
    // show_picked_player disables the list, and a disabled widget cannot take the focus, so this
    // comes before setFocus.
    player_list_->setEnabled(true);
    player_list_->setFocus();
}

void ReportWindow::show_picked_player() {
    const QString name = player_list_->currentText();
    // A text of up to two characters counts as no choice: the list stays open for another try.
    // "Al" is refused, "Ann" is accepted.
    if (name.size() <= 2) {
        context_.prompter->notice(HW_TR("Holtwinder", "Select Player from List"));
        return;
    }
    player_list_->hide();
    player_list_->setEnabled(false);
    list_label_->hide();
    // Must be set before getrounds, which takes the name from this member.
    player_ = std_text(name);
    getrounds();
}

}  // namespace hw
