/*
 * Turns a file's extension into a picture format by comparing it with the names the formats give
 * themselves, and words the message for a picture that cannot be written.
 */
#include "ui/picture_format.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "datafiles/marked_text.hpp"

namespace hw {

namespace {

constexpr std::array<PictureFormat, 3> kFormats = {PictureFormat::Svg, PictureFormat::Png,
                                                   PictureFormat::Pdf};

}  // namespace

std::optional<PictureFormat> picture_format_of(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // tolower is undefined for negative values, so each byte goes in as an unsigned char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const PictureFormat format : kFormats) {
        // extension() keeps the dot: "out.PNG" gives ".png" by now, compared as "png". The size
        // test keeps substr(1) from throwing when there is no extension.
        if (extension.size() > 1 && extension.substr(1) == picture_format_name(format)) {
            return format;
        }
    }
    return std::nullopt;
}

std::string_view picture_format_name(PictureFormat format) {
    switch (format) {
        case PictureFormat::Svg:
            return "svg";
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Pdf:
            return "pdf";
    }
    return "";
}

std::string picture_not_written_message(const std::filesystem::path& file, const TextWording& wording) {
    return fill_in(
        wording(HW_TR("Holtwinder",
                      "%1 cannot be written ... check the folder and give the name .svg, .png or .pdf")),
        {file.string()});
}

}  // namespace hw
