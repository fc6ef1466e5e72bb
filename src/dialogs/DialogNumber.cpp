/*
 * Trims the blanks, then parses the rest as one whole unsigned number.
 */
#include "dialogs/DialogNumber.h"

#include <charconv>

std::int16_t readDialogNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so "12a" ends early and reads as 0; 65536 fails as out
    // of range.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return static_cast<std::int16_t>(value);
}
