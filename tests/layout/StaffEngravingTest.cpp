/*
 * Checks beams, shared chord stems, staggered accidentals and symbol widths by the calls that a
 * staff makes on a recording surface. Short token strings or chord lists become a one-staff
 * Melody, which is laid out, walked and drawn. The resulting call texts are then either compared
 * whole or reduced to bounding boxes, from which beams and stems are recognised by their width.
 * This decoding relies on the fixed token grid and on stems one unit wide, so a change to either
 * has to be carried through the helpers. The last two tests skip the drawing and ask roomOf
 * directly.
 */
#include "layout/StaffEngraving.h"
#include "layout/PartLayout.h"
#include "layout/StaffMarks.h"
#include "layout/SymbolRoom.h"

#include "MelodyBuilder.h"

#include "model/Melody.h"
#include "platform/testing/RecordingSurface.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SurfaceMarks.h"
#include "walk/PartWalker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// These are the kind numbers that Beat's constructor takes, not beats to a measure: the symbol
// room test below passes the same 7 for its 4/4.
constexpr std::int16_t TwoFour = 3;
constexpr std::int16_t ThreeFour = 5;
constexpr std::int16_t FourFour = 7;
constexpr std::int16_t SixEight = 8;
/// Staves stand 32 from the left; the first token at x 60, each next one 20 further.
constexpr int StaffLeft = 32;
constexpr int StaffTop = 65;
constexpr int FirstX = 60;
constexpr int Step = 20;

/// A staff of tokens: a note value ("8", "16.", a dot for a dotted one) on the line or space
/// "@y" (18 when none, below the middle line), "r8" a rest, "|" a bar line.
void write(Staff& staff, std::int16_t beatKind, const std::string& tokens) {
    MelodyBuilder build(staff);
    build.add(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 0));
    build.add(std::make_unique<Beat>(35, beatKind));
    std::istringstream in(tokens);
    std::string token;
    int x = FirstX;
    while (in >> token) {
        if (token == "|") {
            // A bar line stands half a step before the next token and takes no step itself, so
            // token numbers count notes and rests alone. In "8 4 | 8 8" the bar is at x 90 and the
            // last two eighths, at 100 and 120, are tokens 2 and 3.
            build.add(std::make_unique<Bar>(std::int16_t(x - Step / 2), Bar::SingleBar));
            continue;
        }
        const bool rest = token[0] == 'r';
        std::string value = rest ? token.substr(1) : token;
        int y = 18;
        // The position has to be cut off before the dot is looked for, since the dot is recognised
        // as the last character of what remains.
        if (const auto at = value.find('@'); at != std::string::npos) {
            y = std::stoi(value.substr(at + 1));
            value = value.substr(0, at);
        }
        // std::stoi stops at the dot, so "8." gives 256 / 8 = 32 with one dot. The value must be a
        // number other than 0.
        const auto duration = std::int16_t(256 / std::stoi(value));
        const std::int16_t dots = value.back() == '.' ? 1 : 0;
        if (rest)
            build.add(std::make_unique<Rest>(std::int16_t(x), duration, dots));
        else
            build.add(std::make_unique<Note>(std::int16_t(x), std::int16_t(y), duration, dots));
        x += Step;
    }
}

/// What the staff draws, call by call on the recording surface.
std::vector<std::string> drawn(const Melody& melody) {
    const PartLayout layout(melody, 0);
    PartWalker walker(layout.part());
    SystemWalk system;
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns one. The walk's first system supplies the staff that the marks
    // are drawn with, so next() has to come before it is used.
    EXPECT_TRUE(walker.next(system));
    RecordingSurface surface;
    SurfaceMarks sink(surface);
    const PlacedStaff placed = layout.at(0);
    StaffMarks(layout.part().staves().at(0), placed, &system.staves.at(0)).emitSymbols(sink);
    return surface.calls();
}

// The bounding box of one filled polygon. A sloped beam's box is taller than the beam by its rise,
// and the direction of the slope is lost.
struct Polygon {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

std::vector<Polygon> polygons(const std::vector<std::string>& calls) {
    std::vector<Polygon> out;
    for (const std::string& call : calls) {
        std::istringstream in(call);
        std::string name;
        in >> name;
        if (name != "fillPolygon")
            continue;
        // The box starts inside out, beyond any coordinate drawn here, so that the first point
        // sets all four sides.
        Polygon p{1 << 20, -(1 << 20), 1 << 20, -(1 << 20)};
        int x = 0;
        int y = 0;
        while (in >> x >> y) {
            p.left = std::min(p.left, x);
            p.right = std::max(p.right, x);
            p.top = std::min(p.top, y);
            p.bottom = std::max(p.bottom, y);
        }
        out.push_back(p);
    }
    return out;
}

/// The token whose stem, going up, stands at column x.
int tokenAt(int x) {
    // A stem going up starts 3 right of its note's column. Token 3 has x 120, so its stem is at 32
    // + 120 + 3 = 155, and (155 - 3 - 32 - 60) / 20 gives 3 again.
    return (x - 3 - StaffLeft - FirstX) / Step;
}

/// The beams of notes below the middle line, level by level: "0-3" a beam from token 0's stem
/// to token 3's, "1:2-3" one on the sixteenths' line, "1:2>" and "1:<3" partial beams.
std::string beamsOf(const std::vector<std::string>& calls) {
    std::vector<Polygon> beams;
    std::map<int, int> outerTop;
    // Stems are polygons one unit wide, so anything wider counts as a beam.
    for (const Polygon& p : polygons(calls))
        if (p.right - p.left > 1)
            beams.push_back(p);
    // The outer line of each group is the highest beam over its first stem.
    std::vector<std::pair<int, std::string>> described;
    for (const Polygon& beam : beams) {
        // A beam's level is its distance below the highest beam that covers its whole width, in
        // steps of BeamPitch. The beam covers itself, so an outermost one gets level 0. This holds
        // for level beams above their notes, as the tokens without "@" give; a slope or a stem
        // going down would upset the count.
        int outer = beam.top;
        for (const Polygon& other : beams)
            if (other.left <= beam.left && other.right >= beam.right)
                outer = std::min(outer, other.top);
        const int level = (beam.top - outer) / StaffEngraving::BeamPitch;
        std::string text;
        if (beam.right - beam.left == StaffEngraving::HookLength) {
            // A partial beam that points forward begins on its token's stem, while one that points
            // back ends there, so its left edge falls off the token grid. The right edge lies one
            // past the stem's column, hence the - 1 wherever a token is read from it.
            const bool forward = (beam.left - 3 - StaffLeft - FirstX) % Step == 0;
            text = forward ? std::to_string(tokenAt(beam.left)) + ">"
                           : "<" + std::to_string(tokenAt(beam.right - 1));
        } else {
            text =
                std::to_string(tokenAt(beam.left)) + "-" + std::to_string(tokenAt(beam.right - 1));
        }
        // The sort key puts the outer beams first, then the inner levels, each from left to right.
        // Beams at 95 and 175 on level 0 precede one at 95 on level 1, whose key is 10095. Columns
        // must stay below 10000 for this.
        described.emplace_back(level * 10000 + beam.left,
                               level == 0 ? text : std::to_string(level) + ":" + text);
    }
    std::ranges::sort(described);
    std::string out;
    for (const auto& [order, text] : described)
        out += (out.empty() ? "" : " ") + text;
    return out;
}

// The caller owns the melody. A temporary one may be passed straight to drawn(), as it lives to
// the end of that expression and the calls come back as strings of their own.
std::unique_ptr<Melody> melodyOf(std::int16_t beatKind, const std::string& tokens) {
    auto melody = std::make_unique<Melody>();
    MelodyBuilder(*melody).part().staffWidth(900).staff(StaffTop);
    write(melody->parts().at(0).staves().at(0), beatKind, tokens);
    return melody;
}

} // namespace

TEST(StaffEngravingTest, BeamsJoinTheStemsOfEachGroupLineByLine) {
    struct Row {
        const char* name;
        std::int16_t beatKind;
        const char* tokens;
        const char* beams;
    };
    // A quarter is 64 long, so a 2/4 beat holds two eighths, the 6/8 beat of 96 three and the 4/4
    // half measure of 128 four. In "8. 16 16 8." both beats come to 48 + 16, and each sixteenth's
    // partial beam points at the dotted eighth it is joined to. In "8 4 8" the quarter straddles
    // the beats and leaves both eighths alone.
    const Row rows[] = {
        {"2/4: a beam a beat", TwoFour, "8 8 8 8", "0-1 2-3"},
        {"3/4: three beams", ThreeFour, "8 8 8 8 8 8", "0-1 2-3 4-5"},
        {"4/4: half measures", FourFour, "8 8 8 8 8 8 8 8", "0-3 4-7"},
        {"6/8: dotted quarter beats", SixEight, "8 8 8 8 8 8", "0-2 3-5"},
        {"a rest inside the beat leaves its notes apart", TwoFour, "8 r8 8 8", "2-3"},
        {"a rest inside sixteenths", TwoFour, "16 16 r16 16 8 8", "0-1 4-5 1:0-1"},
        {"eighths and sixteenths", TwoFour, "8 16 16 16 16 8", "0-2 3-5 1:1-2 1:3-4"},
        {"a dotted eighth's sixteenth", TwoFour, "8. 16 16 8.", "0-1 2-3 1:<1 1:2>"},
        {"a bar line ends the group", TwoFour, "8 4 | 8 8", "2-3"},
        {"a lone eighth keeps its flag", TwoFour, "8 4 8", ""},
        {"thirty-seconds draw three lines", TwoFour, "32 32 32 32 32 32 32 32", "0-7 1:0-7 2:0-7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> calls = drawn(*melodyOf(row.beatKind, row.tokens));
        // Only token 0 is looked at, so a row in which it is left unbeamed has to begin with an
        // eighth. Its picture would stand at 32 + 60 - 16 = 76 across and 65 + 18 - 15 = 68 down.
        EXPECT_EQ(beamsOf(calls), row.beams);
        // A beamed note draws its head alone; a lone eighth keeps its own picture.
        const bool lone = !std::string(row.beams).starts_with("0-");
        EXPECT_EQ(std::ranges::count(calls, "copyAnd B_EIGHTHNOTEUP " +
                                                std::to_string(StaffLeft + FirstX - 16) + " " +
                                                std::to_string(StaffTop + 18 - 15) + " 32 20"),
                  lone ? 1 : 0);
    }
}

TEST(StaffEngravingTest, StemsEndOnAGentlySlopedBeamAndReachTheMiddleLine) {
    struct Row {
        const char* name;
        std::int16_t beatKind;
        const char* tokens;
        bool up;
        int rise;
    };
    // Positions grow downwards, 3 to a step and 6 to a space, so a rise is negative. From 24 to 18
    // the beam takes half the distance, -3; from 30 to 9 half would be more than 10, and it is
    // held to -6.
    const Row rows[] = {
        {"rising a third: half a space", TwoFour, "8@24 8@18", true, -3},
        {"rising an octave: at most a space", TwoFour, "8@30 8@9", true, -6},
        {"falling below the middle line", TwoFour, "8@3 8@9", false, 3},
        {"level where a middle note is nearer the beam", SixEight, "8@6 8@18 8@6", false, 0},
        {"far below the staff the stems reach the middle line", TwoFour, "8@42 8@42", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The quarter fills the measure's second beat in the 2/4 rows. It must add no polygon of
        // its own, because the last stem found is taken for the last of the beamed group.
        const std::vector<Polygon> shapes =
            polygons(drawn(*melodyOf(row.beatKind, std::string(row.tokens) + " 4")));
        std::vector<Polygon> stems;
        std::vector<Polygon> beams;
        for (const Polygon& p : shapes)
            (p.right - p.left == 1 ? stems : beams).push_back(p);
        // These two stop the row before beams[0] and the first and last stems are read, which
        // would be undefined on an empty vector.
        ASSERT_EQ(beams.size(), 1U);
        ASSERT_GE(stems.size(), 2U);
        const Polygon& beam = beams[0];
        EXPECT_EQ(beam.left, stems.front().left);
        EXPECT_EQ(beam.right, stems.back().right);
        // The rise over the group, by the stems' ends on it.
        const int firstEnd = row.up ? stems.front().top : stems.front().bottom;
        const int lastEnd = row.up ? stems.back().top : stems.back().bottom;
        EXPECT_EQ(lastEnd - firstEnd, row.rise);
        for (const Polygon& stem : stems) {
            const int end = row.up ? stem.top : stem.bottom;
            // The stem's end is held to the beam's bounding box with one unit to spare, not to the
            // slope at that column; the exact rise is checked above.
            EXPECT_GE(end, beam.top - 1);
            EXPECT_LE(end, beam.bottom + 1);
        }
        if (row.up)
            EXPECT_LE(beam.top, StaffTop + NoteBase::MiddleLine);
        else
            EXPECT_GE(beam.bottom, StaffTop + NoteBase::MiddleLine);
        // The box is as tall as the beam is thick plus its rise, so taking the rise off leaves the
        // thickness whichever way the beam slopes.
        EXPECT_EQ(beam.bottom - beam.top - std::abs(row.rise), StaffEngraving::BeamThickness);
    }
}

namespace {

/// One chord at x 100 of a staff without a time signature: its notes as (kind, y), quarter
/// notes unless given.
std::vector<std::string> chordCalls(const std::vector<std::pair<char, int>>& notes,
                                    std::int16_t duration = 64) {
    Melody melody;
    MelodyBuilder build(melody);
    build.part().staffWidth(400).staff(StaffTop);
    build.add(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 0));
    for (const auto& [kind, y] : notes) {
        const auto x = std::int16_t(100);
        const auto at = std::int16_t(y);
        // '#' and 'b' choose the notes with a sign, and any other character, a blank in the rows
        // below, a plain note.
        switch (kind) {
        case '#':
            build.add(std::make_unique<SharpNote>(x, at, duration, 0));
            break;
        case 'b':
            build.add(std::make_unique<FlatNote>(x, at, duration, 0));
            break;
        default:
            build.add(std::make_unique<Note>(x, at, duration, 0));
            break;
        }
    }
    // Exactly one call is dropped, which fits a clef with no sharps or flats. If the clef drew
    // more, the rest would turn up at the head of every expected list.
    std::vector<std::string> calls = drawn(melody);
    // Leave out the clef's marks.
    calls.erase(calls.begin());
    return calls;
}

// The comparison is by text, so the corners must come in the order in which the drawing sends
// them: clockwise from the top left.
std::string polygonCall(int left, int top, int right, int bottom) {
    std::ostringstream out;
    out << "fillPolygon " << left << ' ' << top << ' ' << right << ' ' << top << ' ' << right << ' '
        << bottom << ' ' << left << ' ' << bottom;
    return out.str();
}

std::string pictureCall(const std::string& name, int x, int y) {
    return "copyAnd " + name + " " + std::to_string(x) + " " + std::to_string(y) + " 32 20";
}

} // namespace

TEST(StaffEngravingTest, NotesAtOneXShareOneStemByTheNoteFarthestFromTheMiddleLine) {
    // The chord at x 100: column 132, heads' cells from 116, the head row 10 of B_HEAD.
    const int column = StaffLeft + 100;
    const int cell = column - 16;
    const auto head = [&](int y, int shift = 0) {
        return pictureCall("B_HEAD", cell + shift, StaffTop + y - 10);
    };
    struct Row {
        const char* name;
        std::vector<std::pair<char, int>> notes;
        std::int16_t duration;
        std::vector<std::string> calls;
    };
    // The lists are compared whole, so order counts: ledger line, heads in the order they were
    // added, stem, flag. In the first row the head at 30 is farthest from the middle line at 12
    // and lies below it, so the stem goes up. It spans 135 to 136, from 65 + 18 - 15 = 68 down to
    // 65 + 31 = 96, and the ledger line runs at 65 + 30 = 95.
    const Row rows[] = {
        {"C E G below the middle: up, from the lowest head to 15 above the highest",
         {{' ', 30}, {' ', 24}, {' ', 18}},
         64,
         {"moveTo 125 95", "lineTo 139 95", head(30), head(24), head(18),
          polygonCall(column + 3, StaffTop + 18 - 15, column + 4, StaffTop + 31)}},
        {"farthest above: down, from the highest head to 15 below the lowest",
         {{' ', 0}, {' ', 6}, {' ', 18}},
         64,
         {head(0), head(6), head(18),
          polygonCall(column - 4, StaffTop, column - 3, StaffTop + 18 + 16)}},
        {"equally far goes down, with the flag of the eighths at the stem's end",
         {{' ', 6}, {' ', 18}},
         32,
         {head(6), head(18), polygonCall(column - 4, StaffTop + 6, column - 3, StaffTop + 18 + 16),
          pictureCall("B_EIGHTHFLAG", cell, StaffTop + 18 - 4)}},
        {"a second going up: the upper head right of the stem",
         {{' ', 24}, {' ', 21}},
         64,
         {head(24), head(21, StaffEngraving::SecondShift),
          polygonCall(column + 3, StaffTop + 21 - 15, column + 4, StaffTop + 25)}},
        {"a second going down: the lower head left of the stem",
         {{' ', 3}, {' ', 6}},
         64,
         {head(3), head(6, -StaffEngraving::SecondShift),
          polygonCall(column - 4, StaffTop + 3, column - 3, StaffTop + 6 + 16)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chordCalls(row.notes, row.duration), row.calls);
    }
}

TEST(StaffEngravingTest, AChordsAccidentalsAreStaggeredSoThatNoneCoversAnother) {
    // A sign's picture stands at the head's cell, moved left by its column; those a fifth or
    // more apart share one.
    const int cell = StaffLeft + 100 - 16;
    struct Row {
        const char* name;
        std::vector<std::pair<char, int>> notes;
        /// How far each sign stands left of its own place, in list order.
        std::vector<int> shifts;
    };
    // A fifth is 12 units, four steps of 3. Of the sharps at 30, 24 and 18 the outer two are 12
    // apart and share the column next to the heads, while the middle one, 6 from both, moves out
    // by one. At 24, 21 and 18 all are too close, and each takes a column of its own, the highest
    // sign nearest the heads.
    const Row rows[] = {
        {"three sharps a third apart: the outer ones a fifth apart share a column",
         {{'#', 30}, {'#', 24}, {'#', 18}},
         {0, StaffEngraving::AccidentalColumn, 0}},
        {"three sharps a second apart", {{'#', 24}, {'#', 21}, {'#', 18}}, {16, 8, 0}},
        {"a sixth apart", {{'b', 30}, {'b', 15}}, {0, 0}},
        {"beside a head moved left of a stem going down",
         {{'#', 3}, {'#', 6}},
         {StaffEngraving::SecondShift, StaffEngraving::SecondShift + 8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int> shifts;
        for (const std::string& call : chordCalls(row.notes)) {
            std::istringstream in(call);
            std::string verb;
            std::string name;
            int x = 0;
            in >> verb >> name >> x;
            // Heads, ledger lines and stems fall through here, since their second word is no
            // sign's picture. A positive shift means left of the cell.
            if (name.starts_with("B_SHARP") || name.starts_with("B_FLAT"))
                shifts.push_back(cell - x);
        }
        EXPECT_EQ(shifts, row.shifts);
    }
}

TEST(SymbolRoomTest, EachSymbolTakesTheColumnsItsMarksCover) {
    struct Row {
        const char* name;
        std::unique_ptr<PointObject> symbol;
        std::optional<NoteBase::HeadPlace> head;
        SymbolRoom room;
    };
    // Rooms are the first and last column covered, counted from the symbol's x with both ends
    // included: a bar line is {0, 0}, and ten columns of digits are {-5, 4}. Staggering the sharp
    // by 8 moves its left end from -12 to -20 and leaves the right one alone. The rows own their
    // symbols through unique_ptr and cannot be copied, which a plain array allows and a vector
    // filled from a braced list would not.
    Row rows[] = {
        {"a quarter note's head and stem", std::make_unique<Note>(50, 12, 64, 0), {}, {-4, 3}},
        {"a sharp left of the head", std::make_unique<SharpNote>(50, 12, 64, 0), {}, {-12, 3}},
        {"a flat left of the head", std::make_unique<FlatNote>(50, 12, 64, 0), {}, {-10, 3}},
        {"the sharp staggered a column",
         std::make_unique<SharpNote>(50, 12, 64, 0),
         NoteBase::HeadPlace{.shift = 0, .accidentalShift = 8, .dotShift = 0},
         {-20, 3}},
        {"an eighth's flag going up", std::make_unique<Note>(50, 18, 32, 0), {}, {-4, 8}},
        {"a dot", std::make_unique<Note>(50, 12, 64, 1), {}, {-4, 8}},
        {"4/4: two digits ten columns wide", std::make_unique<Beat>(50, 7), {}, {-5, 4}},
        {"common time", std::make_unique<Beat>(50, 0), {}, {-6, 4}},
        {"a bar line", std::make_unique<Bar>(50, Bar::SingleBar), {}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(roomOf(*row.symbol, row.head), row.room);
    }
}

TEST(SymbolRoomTest, AKeySignatureTakesOneSignsRoomMoreForEachOfItsCount) {
    for (const std::int16_t type : {Clef::Sharps, Clef::Flats}) {
        SCOPED_TRACE(type);
        const SymbolRoom bare = roomOf(Clef(Clef::Treble, 0, 0));
        int before = bare.right;
        for (std::int16_t count = 1; count <= 7; ++count) {
            SCOPED_TRACE(count);
            const SymbolRoom room = roomOf(Clef(Clef::Treble, type, count));
            EXPECT_EQ(room.left, bare.left);
            // The first sign has no earlier one to be measured from, so the check below, that it
            // reaches past the bare clef, is what holds it. From the second on each adds 8, which
            // puts the seventh 48 beyond the first.
            EXPECT_EQ(room.right, count == 1 ? room.right : before + 8);
            EXPECT_GT(room.right, bare.right);
            before = room.right;
        }
    }
}
