// What the edit window, the score display and the printout draw, call by call, for a table of
// melodies at 100 % and 200 %, held against the goldens in tests/data/layout/. They were
// recorded from the drawing as it stood before the layout step took the positions over, so
// that any change to where a mark lands shows up here.
//
// After a deliberate change to the drawing, record the goldens anew and read the diff:
//
//     SORVEN_UPDATE_GOLDENS=1 build/bin/layout_tests
//     git diff tests/data/layout
#include "MelodyBuilder.h"

#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/ScriptedHost.h"
#include "print/ScorePrintout.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolRecords.h"
#include "symbols/Text.h"
#include "view/BlockSelection.h"
#include "view/EditPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The zoom the edit window reaches by stepping in from 100 %.
Zoom zoomOf(int percent) {
    Zoom zoom;
    while (zoom.percent() < percent && !zoom.isLargest())
        zoom = zoom.in();
    return zoom;
}

/// A melody to draw, with the block selection and the marker the window shows over it.
struct Scene {
    Melody melody;
    ScriptedHost host;
    BlockSelection selection{melody, host};
    std::optional<PlaybackMarker> marker;
    ScrollUnits scroll;
    Size client{640, 480};
};

void openEmpty(Scene& scene) {
    scene.melody.makeNew(496);
    scene.melody.clearParts();
}

template <class Symbol, class... Arguments> std::unique_ptr<PointObject> point(Arguments... a) {
    return std::make_unique<Symbol>(a...);
}

std::unique_ptr<ContinuousObject> hairpin(int start, int end, int direction) {
    return std::make_unique<Hairpin>(std::int16_t(start), std::int16_t(end),
                                     std::int16_t(direction));
}

void everyKindFile(Scene& scene) {
    std::ifstream file(std::string(SORVEN_SCORE_TEST_DATA) + "/every-kind.SRN", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    scene.melody.makeNew(496);
    ByteCursor in(bytes);
    ASSERT_EQ(scene.melody.read(in, RecordSymbolReader()), ReadResult::Success);
    scene.melody.setMelodyOpen(true);
}

/// Every picture each kind has: each duration stem up and down, the three accidentals, dots,
/// ledger lines above and below, rests, every time signature, bar kind and dynamic, texts.
void everyKindBuilt(Scene& scene) {
    openEmpty(scene);
    MelodyBuilder build(scene.melody);
    build.part().staffWidth(1400).staff(80);
    build.add(point<Clef>(Clef::Treble, Clef::Sharps, 3));
    int x = 60;
    for (int beat = 0; beat < 9; ++beat, x += 20)
        build.add(point<Beat>(std::int16_t(x), std::int16_t(beat)));
    for (const int duration : {256, 128, 64, 32, 16, 8, 4}) {
        for (const int y : {-15, 3, 21, 36}) {
            build.add(point<Note>(std::int16_t(x), std::int16_t(y), std::int16_t(duration), 0));
            build.add(point<SharpNote>(std::int16_t(x + 10), std::int16_t(y + 3),
                                       std::int16_t(duration), 1));
            build.add(point<NaturalNote>(std::int16_t(x + 20), std::int16_t(y - 3),
                                         std::int16_t(duration), 0));
            build.add(
                point<FlatNote>(std::int16_t(x + 30), std::int16_t(y), std::int16_t(duration), 2));
            x += 40;
        }
        build.add(point<Rest>(std::int16_t(x), std::int16_t(duration), 0));
        build.add(point<Rest>(std::int16_t(x + 10), std::int16_t(duration), 1));
        x += 20;
    }
    for (int barKind = 0; barKind < 4; ++barKind, x += 20)
        build.add(point<Bar>(std::int16_t(x), std::int16_t(barKind)));
    for (const int level : {-2, -1, 1, 2, 3}) {
        build.add(point<Dynamic>(std::int16_t(x), std::int16_t(level)));
        x += 20;
    }
    build.add(point<Text>(std::int16_t(x), std::int16_t(-20), "Allegro"));
    build.add(point<Text>(std::int16_t(x + 20), std::int16_t(40), ""));
    build.add(hairpin(100, 200, 1)).add(hairpin(220, 300, -1)).add(hairpin(310, 310, 1));
    build.staff(160).add(point<Clef>(Clef::Bass, Clef::Flats, 7));
    build.add(point<Note>(std::int16_t(60), std::int16_t(12), std::int16_t(64), 0));
    build.staff(240).add(point<Clef>(Clef::Bass, Clef::Sharps, 1));
}

/// Chords: notes and rests sharing an x, seconds and accidentals on top of each other.
void chords(Scene& scene) {
    openEmpty(scene);
    MelodyBuilder build(scene.melody);
    build.part().staff(65).add(point<Clef>(Clef::Treble, Clef::Flats, 2));
    for (const int y : {24, 18, 12})
        build.add(point<Note>(std::int16_t(60), std::int16_t(y), std::int16_t(64), 0));
    for (const int y : {15, 12, 9})
        build.add(point<SharpNote>(std::int16_t(90), std::int16_t(y), std::int16_t(32), 0));
    build.add(point<FlatNote>(std::int16_t(120), std::int16_t(-6), std::int16_t(128), 1));
    build.add(point<Rest>(std::int16_t(120), std::int16_t(64), 0));
    build.add(point<Note>(std::int16_t(120), std::int16_t(33), std::int16_t(256), 0));
}

void hairpinsAndTexts(Scene& scene) {
    openEmpty(scene);
    MelodyBuilder build(scene.melody);
    build.part().staves({65, 130});
    build.on(scene.melody.parts().at(0).staves().at(0));
    build.add(point<Text>(std::int16_t(40), std::int16_t(-18), "Andante"));
    build.add(point<Dynamic>(std::int16_t(50), std::int16_t(-1)));
    build.add(point<Text>(std::int16_t(200), std::int16_t(30), "rit."));
    build.add(hairpin(50, 250, 1)).add(hairpin(260, 480, -1));
    build.on(scene.melody.parts().at(0).staves().at(1));
    build.add(hairpin(-20, 40, 1)).add(hairpin(400, 600, -1));
    build.add(point<Text>(std::int16_t(0), std::int16_t(0), "a 2"));
}

/// A part of `multiplicity` staves to a system, two systems, with bars that reach down to the
/// next staff of the system.
void grandStaff(Scene& scene, std::int16_t multiplicity) {
    openEmpty(scene);
    scene.melody.setPixelsPerStaff(70);
    MelodyBuilder build(scene.melody);
    build.part(multiplicity);
    for (int k = 0; k < 2 * multiplicity; ++k) {
        build.staff();
        build.add(point<Clef>(std::int16_t(k % multiplicity == 0 ? Clef::Treble : Clef::Bass),
                              Clef::Sharps, std::int16_t(k % 3 + 1)));
        build.notes({60, 80});
        build.add(point<Bar>(std::int16_t(100), Bar::SingleBar));
        build.add(point<Bar>(std::int16_t(140), Bar::DoubleBar));
        build.add(point<Dynamic>(std::int16_t(160), std::int16_t(2)));
        build.add(point<Bar>(std::int16_t(496), Bar::EndBar));
    }
}

/// Three parts of different sizes and lengths: the score display leaves a part that has run
/// out of systems an empty place, and the printout gives each part its pages.
void severalParts(Scene& scene) {
    openEmpty(scene);
    MelodyBuilder build(scene.melody);
    build.part(1, "Flute").spacedStaves(3);
    build.on(scene.melody.parts().at(0).staves().at(0)).notes({60, 100, 140});
    build.on(scene.melody.parts().at(0).staves().at(2))
        .add(point<Bar>(std::int16_t(0), Bar::StartBar));
    build.part(2, "Piano").spacedStaves(4);
    build.on(scene.melody.parts().at(1).staves().at(1)).notes({60, 200});
    build.on(scene.melody.parts().at(1).staves().at(3)).add(hairpin(60, 200, -1));
    build.part(1, "Cello").staffWidth(300).staves({65});
    build.add(point<Clef>(Clef::Bass, Clef::Flats, 1)).notes({80});
    scene.melody.setCurrentPart(1);
}

/// Staves placed by hand: uneven distances, one far down, so that a page takes fewer systems.
void unevenStaves(Scene& scene) {
    openEmpty(scene);
    MelodyBuilder build(scene.melody);
    build.part(2).staves({65, 120, 300, 340, 700, 790, 2400, 2460});
    for (int k = 0; k < 8; ++k)
        build.on(scene.melody.parts().at(0).staves().at(k)).notes({40 + 10 * k});
}

void blockSelection(Scene& scene) {
    grandStaff(scene, 2);
    scene.selection.Select(0, 60, 2, 140);
}

void singleSystemSelection(Scene& scene) {
    grandStaff(scene, 3);
    scene.selection.Select(3, 80, 3, 100);
}

/// Scrolled across and down into a small window, with the playback marker showing.
void scrolledWindow(Scene& scene) {
    severalParts(scene);
    scene.melody.setCurrentPart(0);
    scene.marker = PlaybackMarker{.staff = 1, .x = 100};
    scene.scroll = {1, 5};
    scene.client = {300, 90};
}

struct Fixture {
    const char* name;
    std::function<void(Scene&)> build;
};

const Fixture fixtures[] = {
    {"every-kind-file", everyKindFile},
    {"every-kind-built", everyKindBuilt},
    {"chords", chords},
    {"hairpins-and-texts", hairpinsAndTexts},
    {"grand-staff-2", [](Scene& scene) { grandStaff(scene, 2); }},
    {"grand-staff-3", [](Scene& scene) { grandStaff(scene, 3); }},
    {"several-parts", severalParts},
    {"uneven-staves", unevenStaves},
    {"block-selection", blockSelection},
    {"single-system-selection", singleSystemSelection},
    {"scrolled-window", scrolledWindow},
};

void appendCalls(std::ostringstream& out, const std::string& heading,
                 const std::vector<std::string>& calls) {
    out << "== " << heading << "\n";
    for (const std::string& call : calls)
        out << call << "\n";
}

/// The edit window's paint of the scene in `display` at `percent`.
void paintWindow(std::ostringstream& out, Scene& scene, ScoreDisplay display, int percent) {
    scene.melody.setScoreDisplay(display);
    EditPainter painter(scene.melody, scene.selection);
    painter.setMarker(scene.marker);
    RecordingSurface surface;
    const std::optional<VisibleSystems> shown =
        painter.Paint(surface, scene.scroll, scene.client, zoomOf(percent));
    std::ostringstream heading;
    heading << (display == ScoreDisplay::Score ? "score" : "part ");
    if (display == ScoreDisplay::SinglePart)
        heading << scene.melody.currentPart();
    heading << ", " << percent << " %, scroll " << scene.scroll.horizontal << ' '
            << scene.scroll.vertical << ", window " << scene.client.width << " x "
            << scene.client.height;
    if (shown)
        heading << ", systems " << shown->first << " to " << shown->last;
    appendCalls(out, heading.str(), surface.calls());
}

/// Every page of the printout on an A4 page at 300 dpi (100 %) or 600 dpi (200 %).
void printPages(std::ostringstream& out, const Scene& scene, int percent) {
    const Size device{std::int16_t(2480 * percent / 100), std::int16_t(3508 * percent / 100)};
    ScorePrintout printout(scene.melody, ScorePrintout::pageCount(scene.melody));
    int page = 1;
    bool more = true;
    while (more) {
        RecordingSurface surface(device);
        printout.renderPage(surface, page, device,
                            Band{.area = {0, 0, device.width, device.height}});
        std::ostringstream heading;
        heading << "page " << page << ", " << percent << " %, device " << device.width << " x "
                << device.height;
        appendCalls(out, heading.str(), surface.calls());
        more = printout.hasMorePages();
        ++page;
    }
}

std::string rendered(const Fixture& fixture) {
    Scene scene;
    fixture.build(scene);
    std::ostringstream out;
    out << "# " << fixture.name << "\n";
    for (const int percent : {100, 200}) {
        const std::int16_t shownPart = scene.melody.currentPart();
        for (std::int16_t part = 0; part < scene.melody.parts().count(); ++part) {
            scene.melody.setCurrentPart(part);
            paintWindow(out, scene, ScoreDisplay::SinglePart, percent);
        }
        scene.melody.setCurrentPart(shownPart);
        paintWindow(out, scene, ScoreDisplay::Score, percent);
        scene.melody.setScoreDisplay(ScoreDisplay::SinglePart);
        printPages(out, scene, percent);
    }
    return out.str();
}

std::string goldenPath(const Fixture& fixture) {
    return std::string(SORVEN_LAYOUT_GOLDENS) + "/" + fixture.name + ".txt";
}

bool updatingGoldens() {
    const char* update = std::getenv("SORVEN_UPDATE_GOLDENS");
    return update != nullptr && std::string(update) == "1";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Empty when the texts are equal, else the first line that differs, under the heading of its
/// view: a whole golden in a failure would bury the one mark that moved.
std::string firstDifference(const std::string& drawn, const std::string& golden) {
    const std::vector<std::string> now = linesOf(drawn);
    const std::vector<std::string> then = linesOf(golden);
    std::string heading;
    for (std::size_t k = 0; k < std::max(now.size(), then.size()); ++k) {
        const std::string a = k < now.size() ? now[k] : "(end)";
        const std::string b = k < then.size() ? then[k] : "(end)";
        if (a.starts_with("== "))
            heading = a;
        if (a != b)
            return heading + ", line " + std::to_string(k + 1) + ": drawn \"" + a +
                   "\", golden \"" + b + "\"";
    }
    return drawn == golden ? "" : "the texts differ in their line ends";
}

} // namespace

TEST(RenderingGoldenTest, EveryFixtureDrawsAsItsGolden) {
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const std::string drawn = rendered(fixture);
        if (updatingGoldens()) {
            std::ofstream(goldenPath(fixture), std::ios::binary) << drawn;
            continue;
        }
        std::ifstream file(goldenPath(fixture), std::ios::binary);
        ASSERT_TRUE(file) << goldenPath(fixture) << " is missing; SORVEN_UPDATE_GOLDENS=1 makes it";
        const std::string golden{std::istreambuf_iterator<char>(file),
                                 std::istreambuf_iterator<char>()};
        EXPECT_EQ(firstDifference(drawn, golden), "");
    }
}

TEST(RenderingGoldenTest, TheFixturesDrawSomethingInEveryView) {
    // A golden recorded from a fixture that drew nothing would hold nothing to account.
    for (const Fixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.name);
        const std::string drawn = rendered(fixture);
        EXPECT_NE(drawn.find("copyAnd B_"), std::string::npos);
        EXPECT_NE(drawn.find("== score, 200 %"), std::string::npos);
        EXPECT_NE(drawn.find("== page 1, 200 %"), std::string::npos);
    }
}
