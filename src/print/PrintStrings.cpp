/*
 * Fills placeholders from left to right. Inserted values are not searched again, so a title
 * containing "%s" appears unchanged, and surplus values are ignored.
 */
#include "print/PrintStrings.h"

namespace printStrings {

std::string filled(std::string_view format, std::initializer_list<std::string_view> values) {
    constexpr std::string_view placeholder = "%s";
    std::string text;
    const auto* value = values.begin();
    for (std::size_t at = format.find(placeholder); at != std::string_view::npos;
         at = format.find(placeholder)) {
        text += format.substr(0, at);
        if (value != values.end())
            text += *value++;
        format.remove_prefix(at + placeholder.size());
    }
    text += format;
    return text;
}

} // namespace printStrings
