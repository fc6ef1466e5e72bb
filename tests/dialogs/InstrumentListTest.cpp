/*
 * Tests how the text of an instrument list becomes entries and where that text is loaded from. The
 * parse tests feed bytes directly and cover line breaks, the 32-character limit, the choice
 * between UTF-8 and Latin-1, and the cap of 128 entries. The load tests write list.txt into
 * temporary directories and check the search order, files that are not regular, and very large
 * files. The last one checks the list that belongs to the program itself.
 */
#include "dialogs/InstrumentList.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>

namespace {

using Entries = std::vector<std::string>;

std::string repeated(char c, std::size_t count) {
    return std::string(count, c);
}

} // namespace

TEST(InstrumentListTest, LinesBecomeEntriesOfAtMost32Characters) {
    struct Case {
        const char* name;
        std::string bytes;
        Entries entries;
    };
    // The limit is probed from both sides. A line break right after 32 characters belongs to that
    // entry and adds no empty one, while a 33rd character starts a new entry and moves all later
    // ones down by one.
    const std::string x32 = repeated('x', 32);
    // In the last row the explicit length 4 keeps the zero byte, at which a plain literal would
    // end.
    const Case cases[] = {
        {"an empty file is one empty entry", "", {""}},
        {"no line break at the end", "0 Piano\n1 Organ", {"0 Piano", "1 Organ"}},
        {"a line break at the end adds an empty entry",
         "0 Piano\n1 Organ\n",
         {"0 Piano", "1 Organ", ""}},
        {"CR LF ends lines too", "0 Piano\r\n1 Organ\r\n", {"0 Piano", "1 Organ", ""}},
        {"a CR alone is a character", "a\rb", {"a\rb"}},
        {"empty lines are entries", "a\n\nb", {"a", "", "b"}},
        {"32 characters are one entry", x32 + "\nnext", {x32, "next"}},
        {"32 characters before CR LF", x32 + "\r\nnext", {x32, "next"}},
        {"33 characters are two, shifting the next", x32 + "y\nnext", {x32, "y", "next"}},
        {"65 characters are three", x32 + x32 + "z", {x32, x32, "z"}},
        {"32 characters at the very end", x32, {x32}},
        {"any bytes", std::string("a\0b\xff", 4), {std::string("a\0b\xff", 4)}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InstrumentList::parse(row.bytes).entries(), row.entries);
    }
}

TEST(InstrumentListTest, AUtf8ListReadsAsWrittenAndAnyOtherAsLatin1) {
    struct Case {
        const char* name;
        std::string bytes;
        Entries entries;
    };
    // Entries are Latin-1: "Fl\xf6te" is "Flöte".
    const std::string o32 = [] {
        std::string text;
        for (int k = 0; k < 32; ++k)
            text += "\xc3\xb6";
        return text;
    }();
    // The encoding is decided for the whole text: a single malformed sequence makes every byte
    // Latin-1, including sequences that were valid. The limit counts decoded characters, so the 64
    // bytes of o32 fill just one entry. The last rows sit on the edges of valid UTF-8: F4 90 is
    // refused, whereas F4 8F BF BF is valid and merely has no Latin-1 form.
    const Case cases[] = {
        {"UTF-8", "73 Fl\xc3\xb6te\n41 Bratsche", {"73 Fl\xf6te", "41 Bratsche"}},
        {"Latin-1", "73 Fl\xf6te\n41 Bratsche", {"73 Fl\xf6te", "41 Bratsche"}},
        {"UTF-8 read as Latin-1 when one byte is not",
         "73 Fl\xc3\xb6te\n74 Fl\xf6te",
         {"73 Fl\xc3\xb6te", "74 Fl\xf6te"}},
        {"a byte order mark is skipped",
         "\xef\xbb\xbf"
         "0 Fl\xc3\xb6te",
         {"0 Fl\xf6te"}},
        {"a character beyond Latin-1 is a question mark",
         "0 \xe2\x82\xac \xf0\x9f\x8e\xb9",
         {"0 ? ?"}},
        {"32 two-byte characters are one entry", o32 + "\nnext", {std::string(32, '\xf6'), "next"}},
        {"33 are two", o32 + "\xc3\xb6\nnext", {std::string(32, '\xf6'), "\xf6", "next"}},
        {"a sequence cut short", "0 Fl\xc3", {"0 Fl\xc3"}},
        {"a stray continuation byte", "0 \xb6", {"0 \xb6"}},
        {"an overlong form", "0 \xc0\xaf", {"0 \xc0\xaf"}},
        {"a surrogate", "0 \xed\xa0\x80", {"0 \xed\xa0\x80"}},
        {"past U+10FFFF", "0 \xf4\x90\x80\x80", {"0 \xf4\x90\x80\x80"}},
        {"the largest character", "0 \xf4\x8f\xbf\xbf", {"0 ?"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InstrumentList::parse(row.bytes).entries(), row.entries);
    }
}

// MIDI programs run from 0 to 127, so the lines "128" to "199" are dropped, as is the empty entry
// after the last line break.
TEST(InstrumentListTest, KeepsOnlyTheEntriesThatCanNameAProgram) {
    std::string bytes;
    for (int k = 0; k < 200; ++k)
        bytes += std::to_string(k) + "\n";
    const Entries entries = InstrumentList::parse(bytes).entries();
    ASSERT_EQ(entries.size(), 128u);
    EXPECT_EQ(entries.back(), "127");
}

TEST(InstrumentListTest, TheDisplayPrefixLinesUpTheProgramNumbers) {
    struct Case {
        std::size_t index;
        std::string_view entry;
        std::string_view text;
    };
    // The padding is four minus the number of digits in the index, and none from 1000 on. It
    // depends on the index alone, not on the number written in the entry, as the empty entry and
    // the "x" rows show.
    const Case cases[] = {
        {0, "0 Acoustic Grand Piano", "   0 Acoustic Grand Piano"},
        {0, "", "   "},
        {9, "9 Glockenspiel", "   9 Glockenspiel"},
        {10, "10 Music Box", "  10 Music Box"},
        {99, "99 FX 4", "  99 FX 4"},
        {100, "100 FX 5", " 100 FX 5"},
        {127, "127 Gunshot", " 127 Gunshot"},
        {999, "x", " x"},
        {1000, "x", "x"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(InstrumentList::displayText(row.index, row.entry), row.text);
    }
}

TEST(InstrumentListTest, LoadsFromTheFirstDirectoryWithAListFile) {
    TemporaryDirectory start;
    TemporaryDirectory program;
    TemporaryDirectory empty;
    program.write("list.txt", "0 Program's own");
    const std::array<std::filesystem::path, 2> startThenProgram{start.path(), program.path()};

    EXPECT_EQ(InstrumentList::load(startThenProgram).entries(), Entries{"0 Program's own"});

    // The same two directories are searched again; now the first has a list, and it hides the
    // second.
    start.write("list.txt", "0 Start's");
    EXPECT_EQ(InstrumentList::load(startThenProgram).entries(), Entries{"0 Start's"});

    // A directory without the file and one that does not exist both count as having no list. The
    // result has no entries at all, unlike parsing empty text, which gives one empty entry.
    const std::array<std::filesystem::path, 2> neither{empty.path(), empty.path() / "gone"};
    EXPECT_TRUE(InstrumentList::load(neither).entries().empty());
}

TEST(InstrumentListTest, AListThatIsNotARegularFileIsNoList) {
    TemporaryDirectory folder;
    TemporaryDirectory fifo;
    TemporaryDirectory program;
    std::filesystem::create_directory(folder.path() / "list.txt");
    // An ordinary open of a FIFO for reading waits for a writer, and none comes here, so a loader
    // that opened it that way would hang instead of moving on to the third directory.
    ASSERT_EQ(::mkfifo((fifo.path() / "list.txt").c_str(), 0600), 0);
    program.write("list.txt", "0 Piano");
    const std::array<std::filesystem::path, 3> directories{folder.path(), fifo.path(),
                                                           program.path()};
    EXPECT_EQ(InstrumentList::load(directories).entries(), Entries{"0 Piano"});
}

TEST(InstrumentListTest, AHugeListIsReadOnlyAsFarAsItsEntriesReach) {
    TemporaryDirectory start;
    // 128 lines of 32 characters ending in CR LF, then a sparse 4 GiB with no line break.
    std::string lines;
    for (int k = 0; k < 128; ++k)
        lines += std::string(31, 'a' + k % 26) + char('0' + k % 10) + "\r\n";
    start.write("list.txt", lines);
    // Growing the file adds zero bytes that need no disk space on file systems with sparse files,
    // but a loader that read to the end would have to hold all 4 GiB.
    std::filesystem::resize_file(start.path() / "list.txt", std::uintmax_t(4) << 30);
    const std::array<std::filesystem::path, 1> directories{start.path()};

    const Entries entries = InstrumentList::load(directories).entries();

    ASSERT_EQ(entries.size(), 128U);
    EXPECT_EQ(entries.front(), std::string(31, 'a') + '0');
    EXPECT_EQ(entries.back(), std::string(31, 'a' + 127 % 26) + '7');
}

// A character cut in half by the end of the reading must not count as malformed. If it did, the
// whole list would turn into Latin-1, and each four-byte character would become four characters
// instead of one question mark.
TEST(InstrumentListTest, AHugeUtf8ListIsStillUtf8WhereTheReadingStops) {
    // 128 entries of 32 characters of four bytes, then two-byte characters far past them:
    // with the run starting at an even or an odd byte, reading stops inside a character in
    // one of the two.
    std::string lines;
    for (int k = 0; k < 128; ++k) {
        for (int c = 0; c < 31; ++c)
            lines += "\xf0\x9f\x8e\xb9";
        lines += char('0' + k % 10);
        lines += "\r\n";
    }
    std::string tail;
    for (int k = 0; k < 20000; ++k)
        tail += "\xc3\xb6";
    // The lines take 128 * 127 = 16256 bytes and the tail 40000 more. The extra "x" moves the tail
    // by one byte and so changes which half of a character any fixed stopping point meets.
    for (const std::string& before : {std::string(), std::string("x")}) {
        SCOPED_TRACE(before.size());
        TemporaryDirectory start;
        start.write("list.txt", lines + before + tail);
        const std::array<std::filesystem::path, 1> directories{start.path()};

        const Entries entries = InstrumentList::load(directories).entries();

        ASSERT_EQ(entries.size(), 128U);
        EXPECT_EQ(entries.front(), std::string(31, '?') + '0');
        EXPECT_EQ(entries.back(), std::string(31, '?') + '7');
    }
}

TEST(InstrumentListTest, TheListBesideTheProgramNamesThe128ProgramsInOrder) {
    const std::array<std::filesystem::path, 1> programDirectory{SORVEN_PROGRAM_DIRECTORY};
    const Entries entries = InstrumentList::load(programDirectory).entries();
    ASSERT_EQ(entries.size(), 128u);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        SCOPED_TRACE(k);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The space keeps 1 from matching "12 ...". A line over 32 characters would be split and
        // put the numbers after it out of step, which fails here too.
        EXPECT_EQ(entries[k].rfind(std::to_string(k) + " ", 0), 0u);
        // Longer than the number and its space, so a name must follow.
        EXPECT_GT(entries[k].size(), std::to_string(k).size() + 1);
    }
    EXPECT_EQ(entries.front(), "0 Acoustic Grand Piano");
    EXPECT_EQ(entries.back(), "127 Gunshot");
}
