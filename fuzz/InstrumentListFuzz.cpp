#include "dialogs/InstrumentList.h"

#include <cstdlib>
#include <string_view>

// Any bytes as list.txt: at most the programs' worth of entries, none longer than an entry,
// none holding a line break, and each shown behind its number's prefix.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const InstrumentList list = InstrumentList::parse(bytes);
    if (list.entries().size() > InstrumentList::MaxEntries)
        std::abort();
    for (std::size_t k = 0; k < list.entries().size(); ++k) {
        const std::string& entry = list.entries()[k];
        if (entry.size() > InstrumentList::EntryLength || entry.find('\n') != std::string::npos)
            std::abort();
        const std::string shown = InstrumentList::displayText(k, entry);
        if (!shown.ends_with(entry))
            std::abort();
    }
    return 0;
}
