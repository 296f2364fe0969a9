#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "datafiles/marked_text.hpp"

namespace hw {

// The kinds of picture file a drawing can be saved as, chosen by the file's extension.
enum class PictureFormat { Svg, Png, Pdf };

// The format a file name asks for by its extension (".svg", ".png", ".pdf", in any case), or
// nothing for any other name.
std::optional<PictureFormat> picture_format_of(const std::filesystem::path& file);

// "svg", "png" or "pdf".
std::string_view picture_format_name(PictureFormat format);

// What the golfer is told when a picture file cannot be written (or its name asks for no format),
// worded by `wording` where a window says it.
std::string picture_not_written_message(const std::filesystem::path& file,
                                        const TextWording& wording = as_written);

}  // namespace hw
