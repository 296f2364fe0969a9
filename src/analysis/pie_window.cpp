/*
 * Shows one player's pie graphs on a drawing surface with six graph options and a player list that
 * stays hidden until a change of player is asked for. The totals travel through a file and not
 * through a member: getrounds writes those of selected_ to pie.tmp, and draw_graph reads them back
 * when an option is chosen. The options are enabled only after a successful write. Code that
 * changes selected_ must therefore call getrounds before the next drawing, or title and totals
 * would belong to different players.
 */
#include "analysis/pie_window.hpp"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "analysis/pie_summary.hpp"
#include "datafiles/flag_files.hpp"
#include "datafiles/marked_text.hpp"
#include "datafiles/player_record.hpp"
#include "ui/qt_canvas.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

PieWindow::PieWindow(const WindowContext& context, QWidget* parent)
    : QWidget(parent), context_(context), surface_(new CanvasWidget(this)) {
    setWindowTitle(qt_tr(HW_TR("Holtwinder", "Pie Graphs")));
    const double sw = context_.screen.width;
    const double sh = context_.screen.height;

    frame_graph_window(this, surface_, QSize(context_.screen.width, context_.screen.height),
                       HW_TR("Holtwinder", "Pie graph"), context_.prompter, [this] { change_player(); });

    // The window fills the screen; its controls stand where they would on a maximised window.
    setGeometry(0, 0, context_.screen.width, context_.screen.height);
    setWindowState(windowState() | Qt::WindowMaximized);
    const double w = sw;
    const double h = sh;

    list_label_ = new QLabel(qt_tr(HW_TR("Holtwinder", "Select Player")), surface_);
    list_label_->setObjectName(QStringLiteral("list_label"));
    list_label_->move(static_cast<int>(0.7 * sw), static_cast<int>(0.025 * h));
    player_list_ = new_choice_list(surface_, "player_list");
    player_list_->setMinimumWidth(context_.screen.width / 5);
    label_control(list_label_, player_list_);
    player_list_->move(static_cast<int>(0.7 * sw), static_cast<int>(0.05 * h));
    list_label_->hide();
    player_list_->hide();
    // activated is sent when the user picks an entry and not when code changes the list, so
    // filling the list does not start getrounds.
    connect(player_list_, &QComboBox::activated, this, &PieWindow::show_picked_player);

    for (std::size_t i = 0; i < graph_options_.size(); ++i) {
        graph_options_[i] = new QRadioButton(qt_tr(kPieGraphs[i].option), surface_);
        graph_options_[i]->setObjectName(QStringLiteral("graph_option_%1").arg(i));
        // The options stand 5 % of the height apart: at 1024 by 768 they all start at x 768, the
        // first at y 115 and the last at y 307.
        graph_options_[i]->move(static_cast<int>(0.75 * w),
                                static_cast<int>((0.15 + 0.05 * static_cast<double>(i)) * h));
        graph_options_[i]->setEnabled(false);
        // Choosing the option already chosen draws its graph again, for the player now selected.
        on_option_chosen(graph_options_[i], this, [this, i] { draw_graph(i); });
    }

    // The order counts: getcurrent sets selected_, which the other two then use. The calls stand
    // last because they touch the list and the options, which must exist by then.
    getcurrent();
    getrounds();
    getplayers();
}

PieGeometry PieWindow::geometry() const {
    // The window's outer size: its frame in the workspace, or the window itself on its own.
    const QWidget* outer = qobject_cast<const QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    // A subwindow inside the workspace paints its own frame, so its size already includes it. A
    // top-level window has its frame outside, where only frameGeometry counts it.
    const QSize size = outer->isWindow() ? outer->frameGeometry().size() : outer->size();
    return {static_cast<double>(context_.screen.width), static_cast<double>(context_.screen.height),
            static_cast<double>(size.width()), static_cast<double>(size.height())};
}

void PieWindow::getcurrent() {
    selected_ = read_current_player(context_.data).value_or("");
    player_list_->setEditText(qt_text(selected_));
}

void PieWindow::getplayers() {
    const auto players = read_players(context_.data);
    fill_name_list(player_list_, display_names(players.records), qt_text(selected_));
    if (!players.found) {
        context_.prompter->notice(
            HW_TR("Holtwinder", "Error reading players.txt file ... check installation"));
    }
}

void PieWindow::set_options_enabled(bool enabled) {
    for (QRadioButton* option : graph_options_) {
        option->setEnabled(enabled);
    }
}

void PieWindow::getrounds() {
    const auto summary = pie_summary(context_.data, selected_);
    if (!summary) {
        // pie.tmp is not rewritten on this path and may still hold an earlier player's totals;
        // with the options off they cannot be drawn under this name.
        set_options_enabled(false);
        context_.prompter->notice(pie_no_rounds_message(selected_, wording_of(*context_.prompter)));
        return;
    }
    if (!write_pie_file(context_.data, *summary)) {
        // The graphs read their totals back from the file; stale totals would be another player's.
        set_options_enabled(false);
        context_.prompter->notice(
            not_written_in_data_dir_message(context_.data, kPieFile, wording_of(*context_.prompter)));
        return;
    }
    set_options_enabled(true);
}

void PieWindow::draw_graph(std::size_t i) {
    const PieGraphInfo& graph = kPieGraphs[i];
    // Has to come before the drawing, which is handed its title from windowTitle.
    setWindowTitle(qt_text(pie_graph_title(graph, selected_, qt_wording)));
    const auto summary = read_pie_file(context_.data);
    // Empty when the file cannot be read or ends too early. The options then stay off until
    // getrounds succeeds again.
    if (!summary) {
        set_options_enabled(false);
        context_.prompter->notice(pie_no_rounds_message(selected_, wording_of(*context_.prompter)));
        return;
    }
    const PieFigures figures = pie_figures(*summary);
    QtCanvas& canvas = surface_->canvas();
    if (!draw_pie_graph(canvas, graph.graph, figures, geometry(), std_text(windowTitle()))) {
        close_for_no_rounds();
        return;
    }
    surface_->update();
}

void PieWindow::close_for_no_rounds() {
    context_.prompter->notice(norounds_message(selected_, wording_of(*context_.prompter)));
    close();
}

// Only reveals the list. The choice itself arrives later through show_picked_player, by way of the
// list's signal.
void PieWindow::change_player() {
    list_label_->show();
    player_list_->show();
    player_list_->setFocus();
}

void PieWindow::show_picked_player() {
    // getrounds draws nothing, so the surface and the caption keep the former player's graph until
    // an option is chosen.
    selected_ = std_text(player_list_->currentText());
    getrounds();
}

}  // namespace hw
