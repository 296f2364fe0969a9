#include "shell/toolbar_layout.hpp"

#include <algorithm>
#include <cmath>

namespace hw {

std::span<const ToolbarIcon> toolbar_icons() {
    // The gaps are half an icon, except a whole icon after "Add Round" and after "Pie Graphs",
    // which splits the strip into entering, graphs, and the analyses; the analyses of a whole
    // history follow Worldstats.
    static const auto icons = std::to_array<ToolbarIcon>({
        {1, "Players", 1.0, false, TaskWindow::PlayerEditor, WindowMode::NewRecord, ":/icons/players.svg"},
        {2, "Courses", 2.5, false, TaskWindow::CourseEditor, WindowMode::NewRecord, ":/icons/courses.svg"},
        {3, "Add Round", 4.0, true, TaskWindow::RoundEntry, std::nullopt, ":/icons/add-round.svg"},
        {5, "Line Graphs", 6.0, true, TaskWindow::LineGraphs, std::nullopt, ":/icons/line-graphs.svg"},
        {4, "Pie Graphs", 7.5, true, TaskWindow::PieGraphs, std::nullopt, ":/icons/pie-graphs.svg"},
        {6, "Stroke Calcs.", 9.5, true, TaskWindow::StrokeCalcs, std::nullopt, ":/icons/stroke-calcs.svg"},
        {7, "Analysis", 11.0, true, TaskWindow::RoundAnalysis, std::nullopt, ":/icons/analysis.svg"},
        {8, "Report", 12.5, true, TaskWindow::PerformanceReport, std::nullopt, ":/icons/report.svg"},
        {9, "Rankings", 14.0, true, TaskWindow::PlayerRatings, std::nullopt, ":/icons/rankings.svg"},
        {10, "Worldstats", 15.5, true, TaskWindow::WorldStats, std::nullopt, ":/icons/worldstats.svg"},
        {11, "Hole by Hole", 17.0, true, TaskWindow::HoleByHole, std::nullopt, ":/icons/hole-by-hole.svg"},
        {12, "Seasons and Courses", 18.5, true, TaskWindow::SeasonsAndCourses, std::nullopt,
         ":/icons/seasons-and-courses.svg"},
        {13, "Where the Strokes Go", 20.0, true, TaskWindow::StrokesGo, std::nullopt,
         ":/icons/where-the-strokes-go.svg"},
    });
    return icons;
}

const ToolbarIcon* toolbar_icon_of_kind(int kind) {
    for (const auto& icon : toolbar_icons()) {
        if (icon.kind == kind) {
            return &icon;
        }
    }
    return nullptr;
}

int icon_size_for_dpi(double dots_per_inch) {
    return std::max(1, static_cast<int>(std::lround(dots_per_inch / 3.0)));
}

ToolbarGeometry toolbar_geometry(int icon_size) {
    ToolbarGeometry geometry;
    geometry.icon_size = icon_size;
    geometry.strip_height = static_cast<int>(std::lround(1.1 * icon_size));
    for (const ToolbarIcon& icon : toolbar_icons()) {
        const int left = static_cast<int>(std::lround(icon.left * icon_size));
        geometry.icons.push_back({left, 0, icon_size, icon_size});
    }
    return geometry;
}

std::span<const MenuItem> menu_items() {
    using enum MenuAction;
    static const auto items = std::to_array<MenuItem>({
        {"&File", "Create &Worldstats File", OpenWindow, TaskWindow::WorldStats, true, std::nullopt, true},
        {"&File", "&Back Up All Data...", OpenDialog, TaskWindow::SeasonBackup, false, std::nullopt, false},
        {"&File", "&Restore All Data...", OpenDialog, TaskWindow::SeasonRestore, false, std::nullopt, false},
        {"&File", "&Preferences...", Preferences, TaskWindow::PlayerEditor, false, std::nullopt, false},
        {"&File", "E&xit", Exit, TaskWindow::PlayerEditor, false, std::nullopt, false},
        {"&Player", "&New", OpenWindow, TaskWindow::PlayerEditor, false, WindowMode::NewRecord, true},
        {"&Player", "&Edit", OpenWindow, TaskWindow::PlayerEditor, false, WindowMode::EditRecords, true},
        {"&Player", "&Remove", OpenWindow, TaskWindow::PlayerRemoval, false, WindowMode::RemovePlayer, true},
        {"&Player", "&Current", OpenWindow, TaskWindow::CurrentPlayer, false, std::nullopt, false},
        {"&Course", "&New", OpenWindow, TaskWindow::CourseEditor, false, WindowMode::NewRecord, true},
        {"&Course", "&View / Edit", OpenWindow, TaskWindow::CourseEditor, false, WindowMode::EditRecords,
         true},
        {"&Course", "&Remove", OpenWindow, TaskWindow::CourseDeletion, false, std::nullopt, false},
        {"&Statistics", "&Hole by Hole", OpenWindow, TaskWindow::HoleByHole, true, std::nullopt, true},
        {"&Statistics", "&Seasons and Courses", OpenWindow, TaskWindow::SeasonsAndCourses, true, std::nullopt,
         true},
        {"&Statistics", "&Where the Strokes Go", OpenWindow, TaskWindow::StrokesGo, true, std::nullopt, true},
        {"&Help", "&Press <F1> for Help", None, TaskWindow::PlayerEditor, false, std::nullopt, false},
    });
    return items;
}

}  // namespace hw
