#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shell/window_registry.hpp"

namespace hw {

// The help book of Holtwinder is called Hw12 (for version 1.2); its HTML pages are compiled into the program
// under this resource folder, so the help can never go missing beside the data files.
inline constexpr std::string_view kHelpBook = "Hw12";
inline constexpr std::string_view kHelpRoot = "qrc:/Hw12/";
inline constexpr std::string_view kHelpIndexPage = "index.html";

// The page that explains a window, with the place on it where that matters ("api.html#basis"):
// F1 pressed in that window opens the help there.
std::string_view help_page(TaskWindow window);

// Every page of the book, the contents page first.
std::span<const std::string_view> help_pages();

// The languages the book is written in. The German pages sit in the book's folder "de/", under
// the English pages' file names, and link to one another as the English pages do.
enum class HelpLanguage { English, German };
inline constexpr std::string_view kGermanHelpFolder = "de/";

// Where a page of the book ("api.html#basis") is read in `language`: the German page
// ("de/api.html#basis") when `has_page` finds it in the book ("de/api.html"), else the English one.
std::string help_source(std::string_view page, HelpLanguage language,
                        const std::function<bool(std::string_view)>& has_page);

}  // namespace hw
