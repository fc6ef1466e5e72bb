/*
 * Checks which symbol each tool makes from a click or a drag, and how each tool identifies itself.
 * A test picks a tool by its position in a group, calls create and compares the description of the
 * result, so the order inside a group is part of what is tested. For a point tool the three
 * numbers passed are the x and y of the click and the staff width; a hairpin tool gets the two
 * ends of the drag and 0.
 */
#include "symbols/SymbolTools.h"

#include "SymbolDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An empty result becomes "none", which matches no expected description, so the test fails with
// readable text instead of dereferencing an empty optional.
std::string created(const SymbolTool& tool, std::int16_t a, std::int16_t b, std::int16_t c,
                    Dotted dotted = Dotted::No) {
    const std::optional<NewSymbol> symbol = tool.create(0, a, b, c, dotted);
    if (!symbol)
        return "none";
    return describe(symbol->symbol());
}

const SymbolTools& tools() {
    return SymbolTools::instance();
}

} // namespace

TEST(SymbolToolsTest, ANoteToolRoundsTheClickToTheNearestStep) {
    struct Row {
        std::int16_t b;
        std::int16_t y;
    };
    // Steps are multiples of 3: 13 goes down to 12 and 14 up to 15, and negative values mirror
    // this, with -4 giving -3 and -5 giving -6. The last row is the edge case: the multiple
    // nearest to -32768 is -32769, which does not fit in an int16, so -32766 is expected.
    const std::vector<Row> rows{{13, 12}, {14, 15},       {12, 12},        {0, 0},
                                {1, 0},   {-1, 0},        {-2, -3},        {-4, -3},
                                {-5, -6}, {32767, 32766}, {-32768, -32766}};
    for (const Row& row : rows) {
        SCOPED_TRACE("b " + std::to_string(row.b));
        const std::optional<NewSymbol> note =
            tools().notes()[2]->create(0, 10, row.b, 496, Dotted::No);
        // Leaves the test before the dereference below if the tool made nothing.
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(describe(*note->point),
                  "Note 3 flags=0 x=10 y=" + std::to_string(row.y) + " duration=64 dots=0");
    }
}

TEST(SymbolToolsTest, NoteAndRestToolsMakeTheirDurationsAndDotsAsTheyAreTold) {
    // The index selects both the duration here and the tool in each group, so the two orders must
    // match. A dotted symbol keeps this base duration and only its dots become 1.
    const std::vector<std::int16_t> durations{256, 128, 64, 32, 16, 8};
    for (const bool dotted : {false, true}) {
        const Dotted dots = dotted ? Dotted::Yes : Dotted::No;
        for (std::size_t i = 0; i < durations.size(); ++i) {
            SCOPED_TRACE(std::to_string(durations[i]) + (dotted ? " dotted" : ""));
            const std::string tail =
                " duration=" + std::to_string(durations[i]) + " dots=" + (dotted ? "1" : "0");
            // The click at y=20 snaps to the step at 21. A rest lists no y, so its expected line
            // further down has none.
            EXPECT_EQ(created(*tools().notes()[i], 30, 20, 496, dots),
                      "Note 3 flags=0 x=30 y=21" + tail);
            EXPECT_EQ(created(*tools().sharpNotes()[i], 30, 20, 496, dots),
                      "SharpNote 3 flags=0 x=30 y=21" + tail);
            EXPECT_EQ(created(*tools().naturalNotes()[i], 30, 20, 496, dots),
                      "NaturalNote 3 flags=0 x=30 y=21" + tail);
            EXPECT_EQ(created(*tools().flatNotes()[i], 30, 20, 496, dots),
                      "FlatNote 3 flags=0 x=30 y=21" + tail);
            EXPECT_EQ(created(*tools().rests()[i], 30, 20, 496, dots),
                      "Rest 3 flags=0 x=30" + tail);
        }
    }
}

TEST(SymbolToolsTest, ClefsAndStartAndEndBarsPlaceThemselves) {
    // The click at x=200 has no effect: a clef goes to x=15.
    EXPECT_EQ(created(*tools().clefs()[0], 200, 7, 496),
              "Clef 3 flags=129 x=15 clefKind=0 keySignatureType=0 keySignatureCount=0");
    EXPECT_EQ(created(*tools().clefs()[1], 200, 7, 496),
              "Clef 3 flags=129 x=15 clefKind=1 keySignatureType=0 keySignatureCount=0");
    // The first two bars stay at the clicked x. The start bar goes to 0 and the end bar to the
    // staff width, which the last call confirms by passing 656 instead of 496.
    EXPECT_EQ(created(*tools().bars()[0], 110, 7, 496), "Bar 3 flags=1 x=110 barKind=0");
    EXPECT_EQ(created(*tools().bars()[1], 110, 7, 496), "Bar 3 flags=1 x=110 barKind=1");
    EXPECT_EQ(created(*tools().bars()[2], 110, 7, 496), "Bar 3 flags=129 x=0 barKind=2");
    EXPECT_EQ(created(*tools().bars()[3], 110, 7, 496), "Bar 3 flags=129 x=496 barKind=3");
    EXPECT_EQ(created(*tools().bars()[3], 110, 7, 656), "Bar 3 flags=129 x=656 barKind=3");
}

TEST(SymbolToolsTest, BeatsDynamicsAndHairpinsTakeTheirKindFromTheTool) {
    for (std::size_t i = 0; i < tools().beats().size(); ++i)
        EXPECT_EQ(created(*tools().beats()[i], 70, 3, 496),
                  "Beat 3 flags=1 x=70 beatKind=" + std::to_string(i));
    const std::vector<std::string> dynamics{
        "Dynamic 3 flags=5 x=50 level=1",
        "Dynamic 3 flags=5 x=50 level=2",
        "Dynamic 3 flags=5 x=50 level=-1",
        "Dynamic 3 flags=5 x=50 level=-2",
        "Hairpin 4 flags=5 xStart=50 xEnd=130 direction=1",
        "Hairpin 4 flags=5 xStart=50 xEnd=130 direction=-1",
    };
    // Has to hold before the loop, which indexes the tools by the size of the expected list.
    ASSERT_EQ(tools().dynamics().size(), dynamics.size());
    for (std::size_t i = 0; i < dynamics.size(); ++i) {
        const PlacementCategory category = tools().dynamics()[i]->placementCategory();
        // A hairpin tool gets the dragged range in a and b, and c is 0.
        EXPECT_EQ(
            created(*tools().dynamics()[i], 50, 130,
                    category == PlacementCategory::Point ? std::int16_t{496} : std::int16_t{0}),
            dynamics[i]);
    }
}

TEST(SymbolToolsTest, EveryToolHasItsNameKindCodeAndCategory) {
    struct Row {
        std::span<const SymbolTool* const> group;
        std::vector<std::string> names;
        std::vector<int> kindCodes;
        PlacementCategory category;
    };
    const std::vector<std::string> unnamed(6, "");
    // Notes take the even codes from 16 and rests the odd ones from 17, so the third duration has
    // 20 and 21. Sharp, natural and flat notes share the codes of plain notes, so a kind code
    // alone does not identify a tool. The dynamics are split into two rows because a row holds a
    // single category.
    const std::vector<Row> rows{
        {tools().notes(), unnamed, {16, 18, 20, 22, 24, 26}, PlacementCategory::Point},
        {tools().rests(), unnamed, {17, 19, 21, 23, 25, 27}, PlacementCategory::Point},
        {tools().sharpNotes(), unnamed, {16, 18, 20, 22, 24, 26}, PlacementCategory::Point},
        {tools().naturalNotes(), unnamed, {16, 18, 20, 22, 24, 26}, PlacementCategory::Point},
        {tools().flatNotes(), unnamed, {16, 18, 20, 22, 24, 26}, PlacementCategory::Point},
        {tools().clefs(), {"KEYSOL", "KEYFA"}, {32, 33}, PlacementCategory::Point},
        {tools().beats(),
         {"BEATC", "BEATCBAR", "BEAT28", "BEAT24", "BEAT38", "BEAT34", "BEAT48", "BEAT44",
          "BEAT68"},
         {48, 49, 50, 51, 52, 53, 54, 55, 56},
         PlacementCategory::Point},
        {tools().bars(),
         {"BAR", "DOUBLEBAR", "STARTBAR", "ENDBAR"},
         {64, 65, 66, 67},
         PlacementCategory::Point},
        {tools().dynamics().first(4),
         {"FORTE", "FORTISSIMO", "PIANO", "PIANISSIMO"},
         {80, 81, 82, 83},
         PlacementCategory::Point},
        {tools().dynamics().last(2),
         {"CRESCENDO", "DIMINUENDO"},
         {84, 85},
         PlacementCategory::Continuous},
    };
    for (const Row& row : rows) {
        // A size mismatch ends the whole test, before an index can run past the kind codes. Names
        // are read with the same index, so a new row needs as many names as codes.
        ASSERT_EQ(row.group.size(), row.kindCodes.size());
        for (std::size_t i = 0; i < row.group.size(); ++i) {
            SCOPED_TRACE("kind code " + std::to_string(row.kindCodes[i]));
            EXPECT_EQ(row.group[i]->name(), row.names[i]);
            EXPECT_EQ(row.group[i]->kindCode(), row.kindCodes[i]);
            EXPECT_EQ(row.group[i]->placementCategory(), row.category);
        }
    }
}
