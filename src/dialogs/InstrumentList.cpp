#include "dialogs/InstrumentList.h"

#include <fstream>
#include <iterator>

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
    for (const std::filesystem::path& directory : directories) {
        std::error_code error;
        const std::filesystem::path file = directory / FileName;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        std::ifstream in(file, std::ios::binary);
        if (!in)
            continue;
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (in.bad())
            continue;
        return parse(bytes);
    }
    return {};
}

std::string InstrumentList::displayText(std::size_t index, std::string_view entry) {
    std::size_t spaces = 3;
    for (std::size_t power = 10; power <= index && spaces > 0; power *= 10)
        --spaces;
    return std::string(spaces, ' ').append(entry);
}
