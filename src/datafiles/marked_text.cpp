/*
 * Fills patterns in a single pass, so a "%1" inside an inserted value is not replaced in its turn.
 */
#include "datafiles/marked_text.hpp"

#include <vector>

namespace hw {

std::string fill_in(std::string_view pattern, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> numbered(values);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // One digit is read: "%12" becomes the first value and a "2". A number without a value
        // stays as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < numbered.size()) {
            text += numbered[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string count_text(int count, std::string_view one, std::string_view many, const TextWording& wording) {
    // Worded before it is filled, so that the lookup sees the pattern with its %1.
    return fill_in(wording(count == 1 ? one : many), {std::to_string(count)});
}

}  // namespace hw
