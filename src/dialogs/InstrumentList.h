#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The instrument list file, list.txt: entry k names General MIDI program k. Read the way
/// the MIDI setup dialog always has: one entry per line of up to 32 characters (a longer line
/// goes on into the next entries, shifting those after it), lines ending in LF or CR LF, and
/// one entry more, empty, after a line break at the very end (an empty file is one empty
/// entry). Only the 128 entries that can name a program are kept.
/// A list that is UTF-8 throughout (a byte order mark at its start is skipped) is read as
/// UTF-8, characters counted as characters, not bytes; any other list is Latin-1, one byte a
/// character. Entries are Latin-1 either way, as the editor's texts are: a character beyond
/// it reads as '?'.
class InstrumentList {
  public:
    static constexpr std::size_t EntryLength = 32;
    static constexpr std::size_t MaxEntries = 128;
    static constexpr std::string_view FileName = "list.txt";

    /// No file: no entries at all.
    InstrumentList() = default;

    /// The entries of a list file's contents, whatever bytes they are.
    [[nodiscard]] static InstrumentList parse(std::string_view bytes);
    /// The list file of the first of the directories that has one that can be read; with
    /// none, no entries.
    [[nodiscard]] static InstrumentList load(std::span<const std::filesystem::path> directories);

    [[nodiscard]] const std::vector<std::string>& entries() const { return m_entries; }
    /// The entry as the list box shows it: after 3 spaces for entries 0 to 9, 2 for 10 to 99
    /// and 1 from 100 on, so that entries beginning with their own number line it up in four
    /// columns.
    [[nodiscard]] static std::string displayText(std::size_t index, std::string_view entry);

  private:
    std::vector<std::string> m_entries;
};
