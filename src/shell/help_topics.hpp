#pragma once

#include <span>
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

}  // namespace hw
