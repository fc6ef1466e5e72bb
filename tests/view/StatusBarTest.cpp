/*
 * Paints a status bar onto a recording surface and compares the whole list of drawing calls with
 * the expected one, so an extra, missing or reordered call fails the row. Every row builds its own
 * melody, bar and surface, sets their state and paints once, which keeps rows independent. The
 * last test reads the numbers of a bar that has had no setter called.
 */
#include "view/StatusBar.h"

#include "MelodyBuilder.h"
#include "TestScore.h"

#include "platform/testing/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(StatusBarTest, TheLineTellsThePartAndItsSystemsOrWhyNothingCanBeEdited) {
    struct Row {
        const char* name;
        bool open;
        ScoreDisplay display;
        const char* partName;
        std::int16_t first;
        std::int16_t last;
        Lines texts;
    };
    const Row rows[] = {
        {"no melody",
         false,
         ScoreDisplay::SinglePart,
         "UNNAMED",
         0,
         0,
         {"textFromCurrentPosition \"No Melody is being Edited.\""}},
        {"score display",
         true,
         ScoreDisplay::Score,
         "UNNAMED",
         2,
         3,
         {"textFromCurrentPosition \"Score display - No editing\""}},
        {"new melody",
         true,
         ScoreDisplay::SinglePart,
         "UNNAMED",
         0,
         0,
         {"textFromCurrentPosition \"Current part: \"", "textFromCurrentPosition \"UNNAMED\"",
          "textFromCurrentPosition \", Staves \"", "textFromCurrentPosition \"0-0\""}},
        {"ten-character name, systems 2 to 3",
         true,
         ScoreDisplay::SinglePart,
         "Contrabass",
         2,
         3,
         {"textFromCurrentPosition \"Current part: \"", "textFromCurrentPosition \"Contrabass\"",
          "textFromCurrentPosition \", Staves \"", "textFromCurrentPosition \"2-3\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        openMelody(melody);
        MelodyBuilder(melody).part(1, row.partName);
        // The part is added even for the closed row, so its message comes from this flag and not
        // from a lack of parts.
        melody.setMelodyOpen(row.open);
        melody.setScoreDisplay(row.display);
        StatusBar bar(melody);
        // The score display row also gets systems 2 to 3, yet expects no numbers: the display mode
        // decides before the numbers count.
        bar.SetVisibleSystems(row.first, row.last);
        RecordingSurface surface;
        bar.Paint(surface);
        // The brush calls and the starting point are the same in all rows; just the texts between
        // them differ.
        Lines expected{"selectBrush Window", "moveTo 2 2"};
        expected.insert(expected.end(), row.texts.begin(), row.texts.end());
        expected.push_back("selectBrush White");
        EXPECT_EQ(surface.calls(), expected);
        // Checks the state the bar leaves behind: the white brush must still be selected once
        // painting is over.
        EXPECT_EQ(surface.brush(), Colour::White);
    }
}

TEST(StatusBarTest, ASecondLineShowsTheZoomUnlessItIs100Percent) {
    struct Row {
        const char* name;
        int stepsIn;
        Lines zoomLines;
    };
    // No step in leaves 100 % and adds no line, one step gives 150 % and four give 400 %. The zoom
    // line starts at y 17, 15 below the first line's 2.
    const Row rows[] = {
        {"100 %", 0, {}},
        {"150 %", 1, {"moveTo 2 17", "textFromCurrentPosition \"Zoom 150 %\""}},
        {"400 %", 4, {"moveTo 2 17", "textFromCurrentPosition \"Zoom 400 %\""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The melody is never opened, so the first line is the fixed message, and the zoom line
        // must appear even then.
        Melody melody;
        StatusBar bar(melody);
        Zoom zoom;
        for (int k = 0; k < row.stepsIn; ++k)
            zoom = zoom.in();
        bar.SetZoom(zoom);
        RecordingSurface surface;
        bar.Paint(surface);
        Lines expected{"selectBrush Window", "moveTo 2 2",
                       "textFromCurrentPosition \"No Melody is being Edited.\""};
        expected.insert(expected.end(), row.zoomLines.begin(), row.zoomLines.end());
        expected.push_back("selectBrush White");
        EXPECT_EQ(surface.calls(), expected);
    }
}

TEST(StatusBarTest, TheNumbersStartAtZero) {
    Melody melody;
    const StatusBar bar(melody);
    EXPECT_EQ(bar.firstVisibleSystem(), 0);
    EXPECT_EQ(bar.lastVisibleSystem(), 0);
}

} // namespace
