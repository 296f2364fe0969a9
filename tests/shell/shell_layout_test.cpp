// The pure rules of the application shell: resolution classes, window placements, the toolbar
// plan, and the help book that ships inside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/help_topics.hpp"
#include "shell/resolution.hpp"
#include "shell/toolbar_layout.hpp"

namespace hw {
namespace {

// A width enters the next class only by exceeding the limit: 640 is still class 1 and 641 is class
// 2, 800 is still 2 and 801 is 3. Zero falls into the lowest class, and there is no class above 3
// however wide the screen.
TEST(ResolutionClass, BoundariesAreStrictlyAbove640And800) {
    struct Case {
        int width;
        int expected;
    };
    const Case cases[] = {{0, 1},   {320, 1}, {639, 1},  {640, 1},  {641, 2},
                          {800, 2}, {801, 3}, {1024, 3}, {1280, 3}, {3840, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(resolution_class(c.width), c.expected) << "width " << c.width;
    }
}

TEST(Placement, WindowsSitWhereTheirFormulasPutThem) {
    // A 400 by 300 window leaves 624 free across and 468 down. Half of 624 gives x = 312 in all
    // three placements; a quarter of 468 gives y = 117 and half gives 234. For course deletion the
    // middle lies at 768 / 4 = 192, and half the window's height above that is 42.
    const ScreenSize screen{1024, 768};
    EXPECT_EQ(full_screen(screen), (Rect{0, 0, 1024, 768}));
    // Editors: centred across, a quarter of the free height down.
    EXPECT_EQ(upper_centred(screen, 400, 300), (Rect{312, 117, 400, 300}));
    EXPECT_EQ(centred(screen, 400, 300), (Rect{312, 234, 400, 300}));
    // Course deletion: its middle on the middle line, its middle a quarter down the screen.
    EXPECT_EQ(course_deletion_rect(screen, 400, 300), (Rect{312, 42, 400, 300}));
    // The rectangle starts a fifth in and a fifth down, three fifths wide and one fifth high, each
    // rounded to the nearest pixel: 204.8 becomes 205, 153.6 becomes 154 and 614.4 becomes 614.
    EXPECT_EQ(current_player_rect(screen), (Rect{205, 154, 614, 154}));
    EXPECT_EQ(current_player_rect({1280, 1024}), (Rect{256, 205, 768, 205}));
}

TEST(Placement, SmallScreensOpenTheLargerWindowsMaximised) {
    struct Case {
        ScreenSize screen;
        Placement upper;
        Placement middle;
    };
    // The two placements differ only in height on the screen. At 800 by 600 the free space is 160
    // by 120, so both have x = 80, while y is 120 / 4 = 30 for the upper one and 120 / 2 = 60 for
    // the middle one. At 640 by 480 both fill the screen and carry the maximised flag.
    const Case cases[] = {
        {{640, 480}, {{0, 0, 640, 480}, true}, {{0, 0, 640, 480}, true}},
        {{800, 600}, {{80, 30, 640, 480}, false}, {{80, 60, 640, 480}, false}},
        {{1024, 768}, {{192, 72, 640, 480}, false}, {{192, 144, 640, 480}, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maximised_on_small_screen(c.screen, 640, 480), c.upper) << c.screen.width;
        EXPECT_EQ(maximised_on_small_screen_centred(c.screen, 640, 480), c.middle) << c.screen.width;
    }
}

TEST(Toolbar, IconsStandAtTheirLeftEdgesInTipOrder) {
    struct Expected {
        std::string_view tip;
        int kind;
        int left_at_96_dpi;
        bool needs_current_player;
    };
    // Neighbours stand 48 pixels apart, a 32 pixel icon and a gap of 16. After Add Round and after
    // Pie Graphs another 16 separate the groups, as in 128 to 192. The kind does not follow the
    // order in the strip: Line Graphs is 5 and comes before Pie Graphs, which is 4.
    const Expected expected[] = {
        {"Players", 1, 32, false},
        {"Courses", 2, 80, false},
        {"Add Round", 3, 128, true},
        {"Line Graphs", 5, 192, true},
        {"Pie Graphs", 4, 240, true},
        {"Stroke Calcs.", 6, 304, true},
        {"Analysis", 7, 352, true},
        {"Report", 8, 400, true},
        {"Rankings", 9, 448, true},
        {"Worldstats", 10, 496, true},
        {"Hole by Hole", 11, 544, true},
        {"Seasons and Courses", 12, 592, true},
        {"Where the Strokes Go", 13, 640, true},
    };
    // The left edges in the table hold only for this size, so a different one ends the test here.
    const int s = icon_size_for_dpi(96);
    ASSERT_EQ(s, 32);
    const ToolbarGeometry plan = toolbar_geometry(s);
    EXPECT_EQ(plan.strip_height, 35);
    // Both lists are indexed side by side in the loop, so their lengths must agree before it
    // starts.
    ASSERT_EQ(toolbar_icons().size(), std::size(expected));
    ASSERT_EQ(plan.icons.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ToolbarIcon& icon = toolbar_icons()[i];
        EXPECT_EQ(icon.tip, expected[i].tip);
        EXPECT_EQ(icon.kind, expected[i].kind) << icon.tip;
        EXPECT_EQ(icon.needs_current_player, expected[i].needs_current_player) << icon.tip;
        EXPECT_EQ(plan.icons[i], (Rect{expected[i].left_at_96_dpi, 0, 32, 32})) << icon.tip;
        // Compares addresses: the lookup must return the entry in the table itself, not a copy,
        // and the table must stay in one place between calls.
        EXPECT_EQ(toolbar_icon_of_kind(icon.kind), &icon);
    }
    // The kinds run from 1 to 13; the numbers just outside give a null pointer.
    EXPECT_EQ(toolbar_icon_of_kind(0), nullptr);
    EXPECT_EQ(toolbar_icon_of_kind(14), nullptr);
}

TEST(Toolbar, IconSizeIsAThirdOfAnInch) {
    EXPECT_EQ(icon_size_for_dpi(96), 32);
    EXPECT_EQ(icon_size_for_dpi(144), 48);
    EXPECT_EQ(icon_size_for_dpi(120), 40);
    // The strip is a tenth higher than its icons, rounded: 48 gives 52.8 and so 53, as 32 gives
    // 35.2 and so 35.
    EXPECT_EQ(toolbar_geometry(48).strip_height, 53);
    // The left edges scale with the icon: Worldstats, at 496 for size 32, moves to 496 * 1.5 =
    // 744.
    EXPECT_EQ(toolbar_geometry(48).icons[9].x, 744);
}

// --- The help book and the pictures, checked against the resource list the build compiles in.

const std::filesystem::path kResources = std::filesystem::path(HOLTWINDER_TESTS_DIR) / "../resources";

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error, so
// callers check for existence or look for text that must be there.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resource path (":/icons/x.svg", ":/Hw12/index.html") -> file below resources/.
std::map<std::string, std::string> compiled_resources() {
    std::map<std::string, std::string> files;
    const std::string qrc = slurp(kResources / "resources.qrc");
    // The body is matched with [\s\S] because a dot does not match line breaks, and lazily so that
    // it stops at the first closing tag instead of swallowing the following blocks.
    const std::regex block(R"re(<qresource prefix="([^"]*)">([\s\S]*?)</qresource>)re");
    const std::regex entry(R"re(<file(?: alias="([^"]*)")?>([^<]*)</file>)re");
    for (std::sregex_iterator b(qrc.begin(), qrc.end(), block), end; b != end; ++b) {
        std::string prefix = (*b)[1];
        // Brings "/icons" and "/icons/" to the same form, and turns an empty prefix into "/", so
        // that the name can simply be appended.
        if (prefix.empty() || prefix.back() != '/') {
            prefix += '/';
        }
        // The inner iterator refers to this string while it runs, so the body needs a named copy
        // that lives as long as the loop.
        const std::string body = (*b)[2];
        for (std::sregex_iterator e(body.begin(), body.end(), entry); e != end; ++e) {
            // Without an alias, the file's own path below resources/ becomes its name in the
            // program. If two entries produce the same name, the later one wins.
            const std::string alias = (*e)[1].matched ? std::string((*e)[1]) : std::string((*e)[2]);
            files[":" + prefix + alias] = (*e)[2];
        }
    }
    return files;
}

TEST(HelpBook, EveryPageIsCompiledInAndEveryLinkLeadsSomewhere) {
    const auto resources = compiled_resources();
    ASSERT_FALSE(resources.empty()) << "resources.qrc not found beside the sources";
    const std::string root = ":/" + std::string(kHelpBook) + "/";

    // Filled completely before any link is checked, because a page may link to one that comes
    // later in the list.
    std::set<std::string> pages;
    for (const auto page : help_pages()) {
        const auto it = resources.find(root + std::string(page));
        ASSERT_NE(it, resources.end()) << page << " is not compiled into the program";
        ASSERT_TRUE(std::filesystem::exists(kResources / it->second)) << it->second;
        pages.insert(std::string(page));
    }

    // The first group admits no colon and must be followed by '#' or the closing quote, so
    // addresses such as "https:..." do not match and are passed over. The second group is the
    // place on the page.
    const std::regex link(R"re(href="([^"#:]*)(?:#([^"]*))?")re");
    for (const auto& page : pages) {
        const std::string html = slurp(kResources / resources.at(root + page));
        EXPECT_NE(html.find("<title>"), std::string::npos) << page;
        EXPECT_NE(html.find("</html>"), std::string::npos) << page;
        EXPECT_EQ(html.find("TODO"), std::string::npos) << page;
        for (std::sregex_iterator l(html.begin(), html.end(), link), end; l != end; ++l) {
            // An empty target, as in href="#top", means the page the link stands on.
            const std::string target = (*l)[1].length() == 0 ? page : std::string((*l)[1]);
            ASSERT_TRUE(pages.contains(target)) << page << " links to " << target;
            if ((*l)[2].matched) {
                const std::string anchor = "id=\"" + std::string((*l)[2]) + "\"";
                EXPECT_NE(slurp(kResources / resources.at(root + target)).find(anchor), std::string::npos)
                    << page << " links to a missing place in " << target;
            }
        }
    }
}

TEST(HelpBook, EveryWindowHasItsPageAndTheContentsReachEveryPage) {
    std::set<std::string_view> listed(help_pages().begin(), help_pages().end());
    const auto resources = compiled_resources();
    const std::string root = ":/" + std::string(kHelpBook) + "/";
    // Walks the windows by number, which needs PlayerEditor to be the first, kLastTaskWindow the
    // last and the values between them to have no gaps.
    for (int w = static_cast<int>(TaskWindow::PlayerEditor); w <= static_cast<int>(kLastTaskWindow); ++w) {
        const std::string_view target = help_page(static_cast<TaskWindow>(w));
        // Without a '#', find gives npos and substr returns the whole target. With one, the page
        // is shorter than the target, and the place begins one character after the page's end.
        const std::string_view page = target.substr(0, target.find('#'));
        ASSERT_TRUE(listed.contains(page)) << "window " << w << ": " << target;
        if (page.size() < target.size()) {
            const std::string anchor = "id=\"" + std::string(target.substr(page.size() + 1)) + "\"";
            EXPECT_NE(slurp(kResources / resources.at(root + std::string(page))).find(anchor),
                      std::string::npos)
                << target;
        }
    }
    const std::string index = slurp(kResources / "help" / std::string(kHelpIndexPage));
    for (const auto page : help_pages()) {
        if (page != kHelpIndexPage) {
            // Looks for the closing quote right after the name, so a contents entry that leads
            // only to a place on the page does not count.
            EXPECT_NE(index.find("href=\"" + std::string(page) + "\""), std::string::npos)
                << page << " cannot be reached from the contents";
        }
    }
}

// The places a page can be linked to: its id="..." attributes.
std::set<std::string> anchors_of(const std::string& html) {
    std::set<std::string> ids;
    // The white space before id keeps attributes that merely end in those letters, such as
    // data-id, out of the set.
    const std::regex id(R"re(\sid="([^"]*)")re");
    for (std::sregex_iterator i(html.begin(), html.end(), id), end; i != end; ++i) {
        ids.insert((*i)[1]);
    }
    return ids;
}

// The German book is the English one page for page: every English page has its German page,
// compiled in under de/, with the same places to link to; and the German pages link only to
// German pages, to places that are on them, so a German reader never lands in the English book.
TEST(GermanHelpBook, EveryEnglishPageHasItsGermanPageAndGermanLinksStayGerman) {
    const auto resources = compiled_resources();
    ASSERT_FALSE(resources.empty()) << "resources.qrc not found beside the sources";
    const std::string root = ":/" + std::string(kHelpBook) + "/";
    // Page names are appended directly, so the folder constant has to bring its own closing slash.
    const std::string german_root = root + std::string(kGermanHelpFolder);

    // Joins the pages on disk with those the program lists, so a page known to only one of them
    // still needs its German counterpart. The directory walk does not descend, which keeps the
    // German files out.
    std::set<std::string> english_files;
    for (const auto& entry : std::filesystem::directory_iterator(kResources / "help")) {
        if (entry.path().extension() == ".html") {
            english_files.insert(entry.path().filename().string());
        }
    }
    for (const auto page : help_pages()) {
        english_files.insert(std::string(page));
    }

    // Unlike the pattern for the English pages, this one lets a colon through, so that links
    // leaving the book are found and refused below.
    const std::regex link(R"re(href="([^"#]*)(?:#([^"]*))?")re");
    for (const auto& page : english_files) {
        const auto it = resources.find(german_root + page);
        ASSERT_NE(it, resources.end()) << "de/" << page << " is not compiled into the program";
        // A German name could otherwise be an alias for the English file and still pass as
        // compiled in.
        ASSERT_EQ(it->second, "help/de/" + page);
        ASSERT_TRUE(std::filesystem::exists(kResources / it->second)) << it->second;
        const std::string german = slurp(kResources / it->second);
        const std::string english = slurp(kResources / "help" / page);
        EXPECT_NE(german.find("<title>"), std::string::npos) << "de/" << page;
        EXPECT_NE(german.find("</html>"), std::string::npos) << "de/" << page;
        EXPECT_EQ(german.find("TODO"), std::string::npos) << "de/" << page;
        EXPECT_EQ(anchors_of(german), anchors_of(english))
            << "de/" << page << " has other places than " << page;

        for (std::sregex_iterator l(german.begin(), german.end(), link), end; l != end; ++l) {
            const std::string target = (*l)[1].length() == 0 ? page : std::string((*l)[1]);
            ASSERT_EQ(target.find(':'), std::string::npos)
                << "de/" << page << " links out of the book: " << target;
            // The German pages all lie in one folder, so a slash such as in "../index.html" would
            // lead out of it.
            ASSERT_EQ(target.find('/'), std::string::npos)
                << "de/" << page << " links out of de/: " << target;
            ASSERT_TRUE(resources.contains(german_root + target)) << "de/" << page << " links to " << target;
            if ((*l)[2].matched) {
                EXPECT_TRUE(
                    anchors_of(slurp(kResources / "help" / "de" / target)).contains(std::string((*l)[2])))
                    << "de/" << page << " links to a missing place in de/" << target;
            }
        }
    }
}

// A German reader gets the German page, at the same place on it; where the book has no German
// page, the English one. An English reader always gets the English page.
TEST(GermanHelpBook, SourceIsTheGermanPageWhereTheBookHasIt) {
    // Stands in for a book with a single German page. For "index.html#top" it is asked about
    // "de/index.html" and the place is put back afterwards; for "api.html#basis" the answer is no,
    // and the page comes back as it was given.
    const auto only_index = [](std::string_view page) { return page == "de/index.html"; };
    struct Case {
        std::string_view page;
        HelpLanguage language;
        std::string_view expected;
    };
    const Case cases[] = {
        {"index.html", HelpLanguage::German, "de/index.html"},
        {"index.html#top", HelpLanguage::German, "de/index.html#top"},
        {"api.html#basis", HelpLanguage::German, "api.html#basis"},
        {"rounds.html", HelpLanguage::German, "rounds.html"},
        {"index.html", HelpLanguage::English, "index.html"},
        {"api.html#basis", HelpLanguage::English, "api.html#basis"},
    };
    std::vector<std::string> asked;
    for (const auto& c : cases) {
        EXPECT_EQ(help_source(c.page, c.language, only_index), c.expected) << c.page;
    }
    help_source("api.html#basis", HelpLanguage::German, [&asked](std::string_view page) {
        asked.emplace_back(page);
        return true;
    });
    EXPECT_EQ(asked, std::vector<std::string>{"de/api.html"})
        << "the book is asked for the file, not the place on it";
    // The list still holds the one entry from the German request, so a size of 1 afterwards shows
    // that nothing was asked this time.
    help_source("api.html", HelpLanguage::English, [&asked](std::string_view page) {
        asked.emplace_back(page);
        return true;
    });
    EXPECT_EQ(asked.size(), 1U) << "an English reader needs no German page";
}

TEST(HelpBook, ToolbarAndSplashPicturesAreCompiledIn) {
    const auto resources = compiled_resources();
    std::vector<std::string> pictures{":/splash.svg"};
    for (const auto& icon : toolbar_icons()) {
        // An icon's picture is already a full resource path, in the same form as the map's keys.
        pictures.emplace_back(icon.picture);
    }
    for (const auto& picture : pictures) {
        const auto it = resources.find(picture);
        ASSERT_NE(it, resources.end()) << picture;
        // A missing file reads as empty text and fails both searches, so it needs no check of its
        // own.
        const std::string svg = slurp(kResources / it->second);
        EXPECT_NE(svg.find("<svg"), std::string::npos) << picture;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << picture;
    }
}

}  // namespace
}  // namespace hw
