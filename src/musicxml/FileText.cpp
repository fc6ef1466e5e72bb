/*
 * Copies a text into UTF-8 from left to right, trying each byte as a control character, as ASCII,
 * as the start of a UTF-8 sequence and last as Latin-1.
 */
#include "musicxml/FileText.h"

#include "musicxml/ExportWarnings.h"

#include <algorithm>

namespace {

/// The length of the UTF-8 sequence that starts at i, 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // C0 and C1 could only start overlong forms, and F5 and above would pass U+10FFFF, so none of
    // them starts a sequence.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
    if (length == 0 || byte >= 0xF5 || i + length > text.size())
        return 0;
    const bool continued =
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 1),
                    text.begin() + static_cast<std::ptrdiff_t>(i + length),
                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    return continued ? length : 0;
}

} // namespace

std::string fileText(std::string_view text, ExportWarnings& warnings) {
    std::string out;
    bool replaced = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20) {
            out += '?';
            replaced = true;
            continue;
        }
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        if (const std::size_t length = utf8Length(text, i)) {
            out.append(text.substr(i, length));
            // The loop's own increment steps over the last byte.
            i += length - 1;
            continue;
        }
        // Latin-1 bytes from 80 to FF need two bytes in UTF-8: E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
    }
    // One count per text, however many characters were replaced.
    if (replaced)
        warnings.countShortenedText();
    return out;
}
