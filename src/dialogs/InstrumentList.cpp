#include "dialogs/InstrumentList.h"

#include "platform/FileAccess.h"

#include <cstdint>
#include <optional>

namespace {

/// The length of the line break at `position`: 1 for LF, 2 for CR LF, else 0.
std::size_t lineBreakAt(std::u32string_view characters, std::size_t position) {
    if (position < characters.size() && characters[position] == U'\n')
        return 1;
    if (position + 1 < characters.size() && characters[position] == U'\r' &&
        characters[position + 1] == U'\n')
        return 2;
    return 0;
}

/// The characters of `bytes` when they are UTF-8 throughout: no stray continuation byte, no
/// sequence cut short, longer than it needs to be, a surrogate or past U+10FFFF. None for
/// anything else, which is then no UTF-8 text.
std::optional<std::u32string> decodeUtf8(std::string_view bytes) {
    std::u32string characters;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[position]);
        if (lead < 0x80) {
            characters.push_back(lead);
            ++position;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - position < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[position + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        characters.push_back(code);
        position += length;
    }
    return characters;
}

/// One byte a character: Latin-1 gives every byte a character.
std::u32string decodeLatin1(std::string_view bytes) {
    std::u32string characters;
    characters.reserve(bytes.size());
    for (const char byte : bytes)
        characters.push_back(static_cast<unsigned char>(byte));
    return characters;
}

/// The editor's texts are Latin-1, as its score files store them: a character beyond it has
/// no byte there and shows as '?'.
std::string encodeLatin1(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t c : characters)
        text.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return text;
}

/// A sequence that starts or ends inside the bytes read is not the file's fault: the last
/// complete character ends what was read.
std::string_view withoutCutCharacter(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

InstrumentList InstrumentList::parse(std::string_view bytes) {
    std::optional<std::u32string> utf8 =
        decodeUtf8(bytes.starts_with(ByteOrderMark) ? bytes.substr(ByteOrderMark.size()) : bytes);
    const std::u32string characters = utf8 ? std::move(*utf8) : decodeLatin1(bytes);
    InstrumentList list;
    std::size_t position = 0;
    while (list.m_entries.size() < MaxEntries) {
        const std::size_t start = position;
        while (position < characters.size() && position - start < EntryLength &&
               lineBreakAt(characters, position) == 0)
            ++position;
        list.m_entries.push_back(
            encodeLatin1(std::u32string_view(characters).substr(start, position - start)));
        // An entry that ends at the end of the file is the last one.
        if (position >= characters.size())
            break;
        position += lineBreakAt(characters, position);
    }
    return list;
}

InstrumentList InstrumentList::load(std::span<const std::filesystem::path> directories) {
    // Each entry takes at most its characters, of up to 4 bytes in UTF-8, and a CR LF; one byte
    // more decides whether the last of them ends in a line break. Nothing after that can
    // change the entries.
    constexpr std::size_t usefulBytes = MaxEntries * (EntryLength * 4 + 2) + 1;
    for (const std::filesystem::path& directory : directories) {
        std::vector<std::uint8_t> bytes;
        if (readFile((directory / FileName).string(), usefulBytes, Overflow::Cut, bytes))
            continue;
        const std::string_view read(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return parse(bytes.size() < usefulBytes ? read : withoutCutCharacter(read));
    }
    return {};
}

std::string InstrumentList::displayText(std::size_t index, std::string_view entry) {
    std::size_t spaces = 3;
    for (std::size_t power = 10; power <= index && spaces > 0; power *= 10)
        --spaces;
    return std::string(spaces, ' ').append(entry);
}
