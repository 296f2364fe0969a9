#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "datafiles/flag_files.hpp"
#include "shell/resolution.hpp"
#include "shell/window_registry.hpp"

namespace hw {

// One picture on the main window's green strip, named by the text of its tip.
struct ToolbarIcon {
    int kind = 0;          // 1 and up; what the tip timer remembers
    std::string_view tip;  // tip text, also the name a screen reader gives the icon
    double left = 0;       // left edge in icon sizes
    bool needs_current_player = false;
    TaskWindow window = TaskWindow::PlayerEditor;
    std::optional<WindowMode> mode;  // written to io.tmp before the window opens
    std::string_view picture;        // resource path of the SVG
};

// The icons, left to right: the ten of the program's first version, then the added analyses.
std::span<const ToolbarIcon> toolbar_icons();
// The icon of a kind, or nullptr for a kind no icon has.
const ToolbarIcon* toolbar_icon_of_kind(int kind);

// Icons are one third of an inch square: 32 pixels at 96 dots per inch.
int icon_size_for_dpi(double dots_per_inch);

// The strip is a tenth taller than an icon; every icon sits at its top, one icon size square.
// Nothing here depends on the screen, so every resolution class gets the same toolbar.
struct ToolbarGeometry {
    int icon_size = 0;
    int strip_height = 0;
    std::vector<Rect> icons;
};
ToolbarGeometry toolbar_geometry(int icon_size);

// What a menu item of the main window does.
enum class MenuAction { OpenWindow, OpenDialog, Preferences, Exit, None };

struct MenuItem {
    std::string_view menu;  // caption with its access key ampersand
    std::string_view item;
    MenuAction action = MenuAction::None;
    TaskWindow window = TaskWindow::PlayerEditor;
    bool needs_current_player = false;
    std::optional<WindowMode> mode;
    bool hides_tip = false;  // the tip goes away when the window opens
};

// The menus and their items, in order.
std::span<const MenuItem> menu_items();

}  // namespace hw
