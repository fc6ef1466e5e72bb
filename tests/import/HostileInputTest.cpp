// Damaged and hostile files: each is refused with a message or read within the bounds, and
// never exhausts memory or leaves a melody half made.
#include "import/CompressedMusicXmlReader.h"
#include "import/ImportFile.h"
#include "import/ImportWarnings.h"

#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "model/Melody.h"
#include "model/Part.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The ids P1, P2 and so on must match those that part() writes, as they tie each part to its entry
// in the list.
std::string partList(int parts) {
    std::string list = "<part-list>";
    for (int i = 1; i <= parts; ++i)
        list += "<score-part id=\"P" + std::to_string(i) + "\"><part-name>Part " +
                std::to_string(i) + "</part-name></score-part>";
    return list + "</part-list>";
}

// One measure with a single middle C. With divisions at 1, a duration of 1 is a quarter note.
std::string part(int number) {
    return "<part id=\"P" + std::to_string(number) +
           "\"><measure><attributes><divisions>1</divisions></attributes><note><pitch><step>C"
           "</step><octave>4</octave></pitch><duration>1</duration></note></measure></part>";
}

} // namespace

// Entities are never expanded: a file of nested entities that would unfold into a billion
// characters reads as the few bytes it is.
TEST(HostileInputTest, NestedEntitiesAreNotExpanded) {
    // Each of the nine levels refers ten times to the one below: lol1 would unfold to 30
    // characters, lol2 to 300, and lol9 to three billion.
    std::string doctype = "<!DOCTYPE score-partwise [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i)
        doctype += "<!ENTITY lol" + std::to_string(i) + " \"" + [&] {
            std::string ten;
            for (int k = 0; k < 10; ++k)
                ten += "&lol" + std::to_string(i - 1) + ";";
            return ten;
        }() + "\">";
    doctype += "]>";
    const std::string text = "<?xml version=\"1.0\"?>" + doctype +
                             "<score-partwise version=\"3.1\"><part-list><score-part id=\"P1\">"
                             "<part-name>&lol9;</part-name></score-part></part-list>" +
                             part(1) + "</score-partwise>";
    Melody melody;
    ImportWarnings warnings;
    const auto failure = importMusicXmlText(text, melody, warnings);
    // Either outcome is accepted: a refusal that leaves the melody empty, or a melody whose part
    // name stayed short.
    if (failure) {
        EXPECT_TRUE(failure->message.starts_with("The file is not a valid MusicXML file: "));
        EXPECT_TRUE(melody.parts().isEmpty());
        return;
    }
    ASSERT_EQ(melody.parts().count(), 1);
    // The unexpanded reference &lol9; is 6 characters, within the 10 allowed, while even one level
    // of unfolding would go beyond it.
    EXPECT_LE(melody.parts().at(0).name().size(), 10U);
}

TEST(HostileInputTest, AThousandPartsKeepSixteenAndCountTheRest) {
    std::string text = "<score-partwise version=\"3.1\">" + partList(1000);
    for (int i = 1; i <= 1000; ++i)
        text += part(i);
    text += "</score-partwise>";
    Melody melody;
    ImportWarnings warnings;
    // Surplus parts are not a failure: the import succeeds and reports each one as a warning, 984
    // of them when sixteen are kept.
    ASSERT_FALSE(importMusicXmlText(text, melody, warnings));
    EXPECT_EQ(melody.parts().count(), Melody::MaxParts);
    EXPECT_EQ(warnings.countOf(ImportWarnings::Kind::ExtraPart), 1000 - Melody::MaxParts);
}

// A zip archive of a few hundred kilobytes whose score unpacks to 128 MiB, twice the bound.
TEST(HostileInputTest, ACompressedScoreThatUnpacksPastTheBoundIsRefused) {
    const TemporaryDirectory directory;
    const std::string archive = directory / "bomb.mxl";
    // Python writes a container that names score.musicxml, and a score of one '<' followed by 128
    // MiB of spaces, which deflate to very little. Error output is joined to the text so that the
    // check below can show why the script failed.
    const CommandOutput made = runCommand(
        "python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED);"
        "z.writestr('META-INF/container.xml','<container><rootfiles><rootfile "
        "full-path=\\\"score.musicxml\\\"/></rootfiles></container>');"
        "z.writestr('score.musicxml', b'<' + b' ' * (128 << 20)); z.close()\" " +
        quoted(archive) + " 2>&1");
    ASSERT_EQ(made.status, 0) << made.text;
    // Keeps the archive itself small, so that the refusal can only come from the unpacked size.
    ASSERT_LT(std::filesystem::file_size(archive), 1U << 20);
    Melody melody;
    ImportWarnings warnings;
    const auto failure = importCompressedMusicXml(archive, melody, warnings);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->message.find("unpacks to more than 64 MiB"), std::string::npos)
        << failure->message;
    EXPECT_TRUE(melody.parts().isEmpty());
}

// Sparse files: they take no room on the disk, and the reader must refuse them unread.
TEST(HostileInputTest, FilesLargerThanTheBoundAreRefusedUnread) {
    const TemporaryDirectory directory;
    struct Row {
        const char* name;
        ImportFormat format;
        std::uintmax_t size;
    };
    // Each size is one byte past the bound for its format: 67108865 for MusicXML and 16777217 for
    // MIDI. This pins the limit exactly.
    const Row rows[] = {
        {"score.musicxml", ImportFormat::MusicXml, (std::uintmax_t{64} << 20) + 1},
        {"tune.mid", ImportFormat::Midi, (std::uintmax_t{16} << 20) + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = directory / row.name;
        { std::ofstream create(path); }
        // resize_file needs an existing file, hence the empty one created first, in a scope of its
        // own so that it is closed by now.
        std::filesystem::resize_file(path, row.size);
        Melody melody;
        ImportWarnings warnings;
        const auto failure = importFile(path, row.format, melody, warnings);
        ASSERT_TRUE(failure);
        // A file of zeros would fail in a parser as well, so the wording is what shows that the
        // size was the reason.
        EXPECT_TRUE(failure->message.starts_with("The file is larger than the "))
            << failure->message;
        EXPECT_TRUE(melody.parts().isEmpty());
    }
}
