/*
 * Holds the tables behind the main window's toolbar and menus, and turns icon positions into
 * pixels. Icon positions are stored in icon sizes, so one table serves every screen density: the
 * density gives the icon size, and the icon size gives the strip's height and the rectangles. The
 * rectangles come out in the order of the icon table, which lets a caller pair the two by index.
 * The tables are static, so spans and pointers into them stay valid until the program ends.
 */
#include "shell/toolbar_layout.hpp"

#include <algorithm>
#include <cmath>

#include "datafiles/marked_text.hpp"

namespace hw {

// Each entry gives, in order, kind, tip, left edge, whether a current player is needed, window,
// mode and picture. The gap before an icon is its left edge less the previous one less 1: Courses
// at 2.5 after Players at 1.0 leaves 0.5, and Line Graphs at 6.0 after Add Round at 4.0 leaves
// 1.0.
std::span<const ToolbarIcon> toolbar_icons() {
    // The gaps are half an icon, except a whole icon after "Add Round" and after "Pie Graphs",
    // which splits the strip into entering, graphs, and the analyses; the analyses of a whole
    // history follow Worldstats.
    static const auto icons = std::to_array<ToolbarIcon>({
        {1, HW_TR("Holtwinder", "Players"), 1.0, false, TaskWindow::PlayerEditor, WindowMode::NewRecord,
         ":/icons/players.svg"},
        {2, HW_TR("Holtwinder", "Courses"), 2.5, false, TaskWindow::CourseEditor, WindowMode::NewRecord,
         ":/icons/courses.svg"},
        {3, HW_TR("Holtwinder", "Add Round"), 4.0, true, TaskWindow::RoundEntry, std::nullopt,
         ":/icons/add-round.svg"},
        {5, HW_TR("Holtwinder", "Line Graphs"), 6.0, true, TaskWindow::LineGraphs, std::nullopt,
         ":/icons/line-graphs.svg"},
        {4, HW_TR("Holtwinder", "Pie Graphs"), 7.5, true, TaskWindow::PieGraphs, std::nullopt,
         ":/icons/pie-graphs.svg"},
        {6, HW_TR("Holtwinder", "Stroke Calcs."), 9.5, true, TaskWindow::StrokeCalcs, std::nullopt,
         ":/icons/stroke-calcs.svg"},
        {7, HW_TR("Holtwinder", "Analysis"), 11.0, true, TaskWindow::RoundAnalysis, std::nullopt,
         ":/icons/analysis.svg"},
        {8, HW_TR("Holtwinder", "Report"), 12.5, true, TaskWindow::PerformanceReport, std::nullopt,
         ":/icons/report.svg"},
        {9, HW_TR("Holtwinder", "Rankings"), 14.0, true, TaskWindow::PlayerRatings, std::nullopt,
         ":/icons/rankings.svg"},
        {10, HW_TR("Holtwinder", "Worldstats"), 15.5, true, TaskWindow::WorldStats, std::nullopt,
         ":/icons/worldstats.svg"},
        {11, HW_TR("Holtwinder", "Hole by Hole"), 17.0, true, TaskWindow::HoleByHole, std::nullopt,
         ":/icons/hole-by-hole.svg"},
        {12, HW_TR("Holtwinder", "Seasons and Courses"), 18.5, true, TaskWindow::SeasonsAndCourses,
         std::nullopt, ":/icons/seasons-and-courses.svg"},
        {13, HW_TR("Holtwinder", "Where the Strokes Go"), 20.0, true, TaskWindow::StrokesGo, std::nullopt,
         ":/icons/where-the-strokes-go.svg"},
    });
    return icons;
}

// Kinds are not positions: Line Graphs is kind 5 but stands fourth, before Pie Graphs with kind 4.
// That is why the table is searched and not indexed.
const ToolbarIcon* toolbar_icon_of_kind(int kind) {
    for (const auto& icon : toolbar_icons()) {
        if (icon.kind == kind) {
            // The loop variable is a reference into the static table, so its address outlives the
            // loop.
            return &icon;
        }
    }
    return nullptr;
}

int icon_size_for_dpi(double dots_per_inch) {
    // 96 dots per inch give 32 pixels and 100 give 33. A density of zero or below still gives 1,
    // so an icon never has an empty or negative size.
    return std::max(1, static_cast<int>(std::lround(dots_per_inch / 3.0)));
}

ToolbarGeometry toolbar_geometry(int icon_size) {
    ToolbarGeometry geometry;
    geometry.icon_size = icon_size;
    // An icon of 32 pixels gives 35.2, so the strip is 35 pixels high.
    geometry.strip_height = static_cast<int>(std::lround(1.1 * icon_size));
    for (const ToolbarIcon& icon : toolbar_icons()) {
        // Each edge is rounded from its own product and not from the previous edge, so rounding
        // errors don't add up along the strip. With 33 pixel icons, Courses starts at 82.5, which
        // rounds to 83.
        const int left = static_cast<int>(std::lround(icon.left * icon_size));
        geometry.icons.push_back({left, 0, icon_size, icon_size});
    }
    return geometry;
}

// Each entry repeats the caption of its menu, and the entries of one menu stand together in the
// order they are listed. After the two captions come action, window, whether a current player is
// needed, mode and whether the tip is hidden; the two flags stand on either side of the mode and
// are easily swapped. For Preferences, Exit and None the window is only the field's default, so
// the action has to be looked at first.
std::span<const MenuItem> menu_items() {
    using enum MenuAction;
    static const auto items = std::to_array<MenuItem>({
        {HW_TR("Holtwinder", "&File"), HW_TR("Holtwinder", "Create &Worldstats File"), OpenWindow,
         TaskWindow::WorldStats, true, std::nullopt, true},
        {HW_TR("Holtwinder", "&File"), HW_TR("Holtwinder", "&Back Up All Data..."), OpenDialog,
         TaskWindow::SeasonBackup, false, std::nullopt, false},
        {HW_TR("Holtwinder", "&File"), HW_TR("Holtwinder", "&Restore All Data..."), OpenDialog,
         TaskWindow::SeasonRestore, false, std::nullopt, false},
        {HW_TR("Holtwinder", "&File"), HW_TR("Holtwinder", "&Preferences..."), Preferences,
         TaskWindow::PlayerEditor, false, std::nullopt, false},
        {HW_TR("Holtwinder", "&File"), HW_TR("Holtwinder", "E&xit"), Exit, TaskWindow::PlayerEditor, false,
         std::nullopt, false},
        {HW_TR("Holtwinder", "&Player"), HW_TR("Holtwinder", "&New"), OpenWindow, TaskWindow::PlayerEditor,
         false, WindowMode::NewRecord, true},
        {HW_TR("Holtwinder", "&Player"), HW_TR("Holtwinder", "&Edit"), OpenWindow, TaskWindow::PlayerEditor,
         false, WindowMode::EditRecords, true},
        {HW_TR("Holtwinder", "&Player"), HW_TR("Holtwinder", "&Remove"), OpenWindow,
         TaskWindow::PlayerRemoval, false, WindowMode::RemovePlayer, true},
        {HW_TR("Holtwinder", "&Player"), HW_TR("Holtwinder", "&Current"), OpenWindow,
         TaskWindow::CurrentPlayer, false, std::nullopt, false},
        {HW_TR("Holtwinder", "&Course"), HW_TR("Holtwinder", "&New"), OpenWindow, TaskWindow::CourseEditor,
         false, WindowMode::NewRecord, true},
        {HW_TR("Holtwinder", "&Course"), HW_TR("Holtwinder", "&View / Edit"), OpenWindow,
         TaskWindow::CourseEditor, false, WindowMode::EditRecords, true},
        {HW_TR("Holtwinder", "&Course"), HW_TR("Holtwinder", "&Remove"), OpenWindow,
         TaskWindow::CourseDeletion, false, std::nullopt, false},
        {HW_TR("Holtwinder", "&Statistics"), HW_TR("Holtwinder", "&Hole by Hole"), OpenWindow,
         TaskWindow::HoleByHole, true, std::nullopt, true},
        {HW_TR("Holtwinder", "&Statistics"), HW_TR("Holtwinder", "&Seasons and Courses"), OpenWindow,
         TaskWindow::SeasonsAndCourses, true, std::nullopt, true},
        {HW_TR("Holtwinder", "&Statistics"), HW_TR("Holtwinder", "&Where the Strokes Go"), OpenWindow,
         TaskWindow::StrokesGo, true, std::nullopt, true},
        {HW_TR("Holtwinder", "&Help"), HW_TR("Holtwinder", "&Press <F1> for Help"), None,
         TaskWindow::PlayerEditor, false, std::nullopt, false},
    });
    return items;
}

}  // namespace hw
