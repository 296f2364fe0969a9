/*
 * Maps task windows to help pages, lists the pages, and picks the German or the plain version of
 * one. A page name may carry a "#" fragment that leads to a place inside it, so the name a window
 * asks for is not always a file name.
 */
#include "shell/help_topics.hpp"

#include <array>

namespace hw {

std::string_view help_page(TaskWindow window) {
    // There is no default label, so a compiler can warn when a new window has no case. A value
    // outside the cases ends at the index page.
    switch (window) {
        case TaskWindow::PlayerEditor:
        case TaskWindow::PlayerRemoval:
            return "players.html";
        case TaskWindow::CurrentPlayer:
            return "current-player.html";
        case TaskWindow::CourseEditor:
        case TaskWindow::CourseDeletion:
            return "courses.html";
        case TaskWindow::RoundEntry:
            return "rounds.html";
        case TaskWindow::RoundAnalysis:
            return "round-analysis.html";
        case TaskWindow::PerformanceReport:
            return "report.html";
        case TaskWindow::LineGraphs:
            return "line-graphs.html";
        case TaskWindow::PieGraphs:
            return "pie-graphs.html";
        case TaskWindow::PlayerRatings:
            return "ratings.html";
        case TaskWindow::StrokeCalcs:
            // The window itself tells the user that F1 explains how the API is worked out.
            return "api.html#basis";
        case TaskWindow::WorldStats:
            return "worldstats.html";
        case TaskWindow::SeasonBackup:
        case TaskWindow::SeasonRestore:
            return "backups.html";
        case TaskWindow::HoleByHole:
            return "hole-by-hole.html";
        case TaskWindow::SeasonsAndCourses:
            return "seasons-and-courses.html";
        case TaskWindow::StrokesGo:
            return "where-the-strokes-go.html";
    }
    return kHelpIndexPage;
}

std::span<const std::string_view> help_pages() {
    // Static, because the returned span only points at the array and must stay valid after the
    // call. Names stand here without a fragment: "api.html" covers "api.html#basis".
    static const auto pages = std::to_array<std::string_view>({
        kHelpIndexPage,
        "main-window.html",
        "current-player.html",
        "players.html",
        "courses.html",
        "rounds.html",
        "round-analysis.html",
        "report.html",
        "line-graphs.html",
        "pie-graphs.html",
        "ratings.html",
        "api.html",
        "worldstats.html",
        "statistics.html",
        "data-files.html",
        "moving-rounds.html",
        "hole-by-hole.html",
        "seasons-and-courses.html",
        "where-the-strokes-go.html",
        "backups.html",
    });
    return pages;
}

std::string help_source(std::string_view page, HelpLanguage language,
                        const std::function<bool(std::string_view)>& has_page) {
    if (language == HelpLanguage::German) {
        const std::string german = std::string(kGermanHelpFolder) + std::string(page);
        // has_page is asked without the fragment, while the returned name keeps it. For
        // "api.html#basis" the question is about api.html in the German folder. Without a "#",
        // find gives npos and substr takes the whole name.
        if (has_page(std::string_view(german).substr(0, german.find('#')))) {
            return german;
        }
    }
    // Also reached in German when the translated page does not exist, so the reader gets the plain
    // page instead of none.
    return std::string(page);
}

}  // namespace hw
