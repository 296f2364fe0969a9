#include "shell/main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include "datafiles/marked_text.hpp"
#include "datafiles/version.hpp"
#include "shell/current_player_status.hpp"
#include "shell/help_topics.hpp"
#include "shell/preferences_window.hpp"
#include "shell/resolution.hpp"
#include "ui/qt_widgets.hpp"

namespace hw {

namespace {

constexpr int kTipInterval = 250;
constexpr int kDataSettleInterval = 300;

}  // namespace

MainWindow::MainWindow(const WindowContext& context, const WindowRegistry& registry, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      registry_(registry),
      strip_(new ToolbarStrip(icon_size_for_dpi(logicalDpiY()))),
      workspace_(new QMdiArea),
      current_player_line_(new QLabel) {
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setObjectName(QStringLiteral("MainWindow"));

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip_);
    layout->addWidget(workspace_, 1);
    setCentralWidget(centre);
    workspace_->setObjectName(QStringLiteral("Workspace"));
    // Every task window has a size and place of its own; one opened maximised must not make
    // the next one maximised too.
    workspace_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A task window larger than the workspace (the course editor in a large font) is scrolled
    // into view rather than cut off.
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    name_control(workspace_, HW_TR("Holtwinder", "Workspace"));

    tip_timer_.setInterval(kTipInterval);
    connect(&tip_timer_, &QTimer::timeout, this, &MainWindow::show_tip);
    connect(strip_, &ToolbarStrip::icon_pointed, this, &MainWindow::pointer_on_icon);
    connect(strip_, &ToolbarStrip::bare_strip_pointed, this, &MainWindow::pointer_on_bare_strip);
    // A tip names what is under the pointer: it does not stay once the pointer has left the strip.
    connect(strip_, &ToolbarStrip::strip_left, this, &MainWindow::hide_tip);
    connect(strip_, &ToolbarStrip::icon_chosen, this, [this](int kind) {
        if (const ToolbarIcon* icon = toolbar_icon_of_kind(kind)) {
            open_task(icon->window, icon->mode, icon->needs_current_player, true);
        }
    });

    build_menus();

    // Who is playing, for a golfer who just picked a player in a window that has closed again.
    current_player_line_->setObjectName(QStringLiteral("current_player_line"));
    statusBar()->addWidget(current_player_line_, 1);
    connect(&current_player_watch_, &QFileSystemWatcher::directoryChanged, this,
            &MainWindow::show_current_player);
    connect(&current_player_watch_, &QFileSystemWatcher::fileChanged, this, &MainWindow::show_current_player);
    current_player_watch_.addPath(QString::fromStdString(context_.data.root.string()));
    show_current_player();

    // Windows that show the data follow it, whatever window or program changed it.
    data_files_ = data_files_stamp(context_.data);
    data_settle_timer_.setSingleShot(true);
    data_settle_timer_.setInterval(kDataSettleInterval);
    connect(&data_watch_, &QFileSystemWatcher::directoryChanged, &data_settle_timer_,
            qOverload<>(&QTimer::start));
    connect(&data_watch_, &QFileSystemWatcher::fileChanged, &data_settle_timer_, qOverload<>(&QTimer::start));
    connect(&data_settle_timer_, &QTimer::timeout, this, &MainWindow::data_folder_settled);
    watch_data_files();

    // F1 reaches the help from every window of the program, the task windows included.
    auto* help_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help_key->setContext(Qt::ApplicationShortcut);
    connect(help_key, &QShortcut::activated, this, &MainWindow::show_help);

    fill_screen();
}

MainWindow::~MainWindow() {
    // The workspace's windows go down with this one; nothing of theirs may call back in here.
    for (auto& [window, sub] : open_) {
        if (sub) {
            sub->disconnect(this);
            if (QWidget* inner = sub->widget()) {
                inner->disconnect(this);
                inner->removeEventFilter(this);
            }
        }
    }
}

void MainWindow::fill_screen() {
    const Rect screen = full_screen(context_.screen);
    setGeometry(screen.x, screen.y, screen.width, screen.height);
    // A window manager that frames the window keeps it on the screen this way as well.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::build_menus() {
    std::map<std::string_view, QMenu*> menus;
    for (const MenuItem& item : menu_items()) {
        QMenu*& menu = menus[item.menu];
        if (menu == nullptr) {
            menu = menuBar()->addMenu(qt_tr(item.menu));
        }
        if (item.action == MenuAction::Exit) {
            menu->addSeparator();
        }
        QAction* action = menu->addAction(qt_tr(item.item));
        switch (item.action) {
            case MenuAction::OpenWindow:
                connect(action, &QAction::triggered, this, [this, item] {
                    open_task(item.window, item.mode, item.needs_current_player, item.hides_tip);
                });
                break;
            case MenuAction::OpenDialog:
                connect(action, &QAction::triggered, this, [this, item] {
                    registry_.run_dialog(item.window, context_,
                                         {this, [this] { return close_task_windows(); }});
                });
                break;
            case MenuAction::Preferences:
                connect(action, &QAction::triggered, this, &MainWindow::choose_preferences);
                break;
            case MenuAction::Exit:
                connect(action, &QAction::triggered, this, &QWidget::close);
                break;
            case MenuAction::None:
                // Only tells the user which key opens the help.
                break;
        }
    }
}

void MainWindow::choose_preferences() {
    auto* dialog = new PreferencesDialog(context_.distances, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Windows opened from now on show the new unit; open ones keep theirs until reopened.
        context_.distances = dialog->distances();
        QSettings settings(QStringLiteral("Holtwinder"), QStringLiteral("Holtwinder"));
        save_distance_unit(settings, context_.distances);
    });
    dialog->open();
}

QLineEdit* MainWindow::tip_box() const {
    return strip_->tip_box();
}

bool MainWindow::has_current_player() {
    if (current_player(context_.data)) {
        return true;
    }
    context_.prompter->notice(HW_TR("Holtwinder", "Select Current Player"));
    return false;
}

void MainWindow::show_tip() {
    const ToolbarIcon* icon = toolbar_icon_of_kind(tip_kind_);
    ToolbarIconButton* button = strip_->icon(tip_kind_);
    if (icon == nullptr || button == nullptr) {
        return;
    }
    QLineEdit* tip = strip_->tip_box();
    tip->setText(qt_tr(icon->tip));
    const QFontMetrics metrics(tip->font());
    tip->resize(metrics.horizontalAdvance(tip->text()) + 8, metrics.height() + 2);
    tip->move(button->pos());
    tip->show();
    tip->raise();
}

void MainWindow::pointer_on_icon(int kind) {
    tip_kind_ = kind;
    if (!tip_timer_.isActive()) {
        tip_timer_.start();
    }
}

void MainWindow::pointer_on_bare_strip() {
    hide_tip();
}

void MainWindow::hide_tip() {
    strip_->tip_box()->hide();
    tip_timer_.stop();
}

QMdiSubWindow* MainWindow::open_window(TaskWindow window) const {
    const auto it = open_.find(window);
    return it == open_.end() ? nullptr : it->second.data();
}

void MainWindow::open_task(TaskWindow window, std::optional<WindowMode> mode, bool needs_current_player,
                           bool hides_tip) {
    if (!registry_.has(window)) {
        return;
    }
    if (needs_current_player && !has_current_player()) {
        return;
    }
    if (QMdiSubWindow* sub = open_window(window)) {
        // The open window keeps the mode it was opened in, so no new mode is handed over:
        // io.tmp would only lie there unread.
        if (hides_tip) {
            hide_tip();
        }
        if (sub->isMinimized()) {
            sub->showNormal();
        }
        workspace_->setActiveSubWindow(sub);
        sub->raise();
        return;
    }
    if (mode && !write_window_mode(context_.data, *mode)) {
        context_.prompter->stop_notice(
            not_written_in_data_dir_message(context_.data, kWindowModeFile, wording_of(*context_.prompter)));
        return;
    }
    if (hides_tip) {
        hide_tip();
    }

    QWidget* inner = registry_.create(window, context_);
    if (inner == nullptr) {
        return;
    }
    // A task window places itself in its constructor: the geometry it set is the outer
    // rectangle of its frame in the workspace, and Qt::WindowMaximized opens it maximised.
    const QRect wanted = inner->geometry();
    const bool moved = inner->testAttribute(Qt::WA_Moved);
    const bool sized = inner->testAttribute(Qt::WA_Resized);
    const bool maximised = inner->windowState().testFlag(Qt::WindowMaximized);
    const Qt::WindowFlags hints = inner->windowFlags() & ~Qt::WindowType_Mask;
    const Qt::WindowFlags frame =
        hints.testFlag(Qt::CustomizeWindowHint) ? (Qt::SubWindow | hints) : Qt::WindowFlags{};

    QMdiSubWindow* sub = workspace_->addSubWindow(inner, frame);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    open_[window] = sub;
    inner->installEventFilter(this);
    close_on_escape(inner);
    connect(sub, &QObject::destroyed, this, [this, window] { task_window_gone(window); });
    connect(inner, &QObject::destroyed, sub, [sub] { sub->close(); });

    if (sized) {
        sub->resize(wanted.size());
    } else {
        sub->adjustSize();
    }
    if (moved) {
        sub->move(wanted.topLeft());
    }
    if (maximised) {
        sub->showMaximized();
    } else {
        sub->show();
    }
    workspace_->setActiveSubWindow(sub);
}

void MainWindow::show_current_player() {
    // A label tells a listening screen reader of its new text.
    current_player_line_->setText(qt_text(current_player_status(context_.data, qt_wording)));
    const QString file = QString::fromStdString(context_.data.file(kCurrentPlayerFile).string());
    if (!current_player_watch_.files().contains(file) && QFileInfo::exists(file)) {
        current_player_watch_.addPath(file);
    }
}

void MainWindow::watch_data_files() {
    // A file replaced by renaming a new one over it is no longer watched: watched again here.
    QStringList paths = {QString::fromStdString(context_.data.root.string())};
    for (const auto& [name, state] : data_files_) {
        paths.append(QString::fromStdString(context_.data.file(name).string()));
    }
    const QStringList watched = data_watch_.files() + data_watch_.directories();
    paths.removeIf([&watched](const QString& path) { return watched.contains(path); });
    if (!paths.isEmpty()) {
        data_watch_.addPaths(paths);
    }
}

void MainWindow::data_folder_settled() {
    DataFilesStamp now = data_files_stamp(context_.data);
    if (now == data_files_) {
        return;
    }
    data_files_ = std::move(now);
    watch_data_files();
    for (const auto& [window, sub] : open_) {
        if (auto* follower = sub ? dynamic_cast<DataFollower*>(sub->widget()) : nullptr) {
            follower->data_files_changed();
        }
    }
}

void MainWindow::task_window_gone(TaskWindow window) {
    const auto it = open_.find(window);
    if (it != open_.end() && it->second.isNull()) {
        open_.erase(it);
    }
    // The player editor hands the tip back when it closes, to a pointer still on the toolbar.
    if (window == TaskWindow::PlayerEditor && toolbar_icon_of_kind(tip_kind_) != nullptr &&
        strip_->underMouse()) {
        strip_->tip_box()->show();
        tip_timer_.start();
    }
}

namespace {

// A window out of sight inside a frame that is shown as it is: the window has closed.
bool closed_inside(const QMdiSubWindow* frame) {
    return frame->isVisible() && !frame->isMinimized() && !frame->isShaded() && frame->widget() &&
           frame->widget()->isHidden();
}

}  // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool close = event->type() == QEvent::Close;
    if (!close && event->type() != QEvent::Hide) {
        return QMainWindow::eventFilter(watched, event);
    }
    for (const auto& [window, sub] : open_) {
        if (!sub || sub->widget() != watched) {
            continue;
        }
        if (close && closed_inside(sub)) {
            // The frame follows a window that has closed already: the golfer answered its
            // question then and is not asked again.
            event->accept();
            return true;
        }
        if (!close) {
            // A task window that closes itself (Escape, a button, a timer) takes its frame
            // along. It may ask first, and the question's own event loop runs while the close
            // is undecided: only the window going out of sight once the answer let it close
            // says that it has closed.
            QPointer<QMdiSubWindow> frame = sub;
            QTimer::singleShot(0, this, [frame] {
                if (frame && closed_inside(frame)) {
                    frame->close();
                }
            });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::show_help() {
    std::string_view page = kHelpIndexPage;
    const bool help_in_use = help_ && help_->isActiveWindow();
    if (QMdiSubWindow* active = workspace_->currentSubWindow(); active != nullptr) {
        for (const auto& [window, sub] : open_) {
            if (sub == active) {
                page = help_page(window);
            }
        }
    }
    if (!help_) {
        help_ = new HelpWindow(context_.screen, this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!help_in_use) {
        help_->show_page(page);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool MainWindow::close_task_windows() {
    workspace_->closeAllSubWindows();
    for (const QMdiSubWindow* sub : workspace_->subWindowList()) {
        if (sub->isVisible()) {
            return false;
        }
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!close_task_windows()) {
        // A window that refused to close keeps the program open.
        event->ignore();
        return;
    }
    if (help_) {
        help_->close();
    }
    event->accept();
}

}  // namespace hw
