#include "dialogs/InstrumentList.h"

#include "platform/FileAccess.h"

#include <cstdint>

namespace {

/// The length of the line break at `position`: 1 for LF, 2 for CR LF, else 0.
std::size_t lineBreakAt(std::string_view bytes, std::size_t position) {
    if (position < bytes.size() && bytes[position] == '\n')
        return 1;
    if (position + 1 < bytes.size() && bytes[position] == '\r' && bytes[position + 1] == '\n')
        return 2;
    return 0;
}

} // namespace

InstrumentList InstrumentList::parse(std::string_view bytes) {
    InstrumentList list;
    std::size_t position = 0;
    while (list.m_entries.size() < MaxEntries) {
        const std::size_t start = position;
        while (position < bytes.size() && position - start < EntryLength &&
               lineBreakAt(bytes, position) == 0)
            ++position;
        list.m_entries.emplace_back(bytes.substr(start, position - start));
        // An entry that ends at the end of the file is the last one.
        if (position >= bytes.size())
            break;
        position += lineBreakAt(bytes, position);
    }
    return list;
}

InstrumentList InstrumentList::load(std::span<const std::filesystem::path> directories) {
    // Each entry takes at most its characters and a CR LF; one byte more decides whether the
    // last of them ends in a line break. Nothing after that can change the entries.
    constexpr std::size_t usefulBytes = MaxEntries * (EntryLength + 2) + 1;
    for (const std::filesystem::path& directory : directories) {
        std::vector<std::uint8_t> bytes;
        if (readFile((directory / FileName).string(), usefulBytes, Overflow::Cut, bytes))
            continue;
        return parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    return {};
}

std::string InstrumentList::displayText(std::size_t index, std::string_view entry) {
    std::size_t spaces = 3;
    for (std::size_t power = 10; power <= index && spaces > 0; power *= 10)
        --spaces;
    return std::string(spaces, ' ').append(entry);
}
