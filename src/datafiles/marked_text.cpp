#include "datafiles/marked_text.hpp"

namespace hw {

std::string worded_with_name(std::string_view pattern, std::string_view name, const MarkedWording& wording) {
    const std::string worded = wording ? wording(pattern) : std::string(pattern);
    std::string text;
    for (std::size_t i = 0; i < worded.size(); ++i) {
        if (worded[i] == '%' && i + 1 < worded.size() && worded[i + 1] == '1') {
            text += name;
            ++i;
        } else {
            text += worded[i];
        }
    }
    return text;
}

}  // namespace hw
