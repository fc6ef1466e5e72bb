/*
 * Tests note input from the keyboard by playing short scripts of key names and clicks to an edit
 * window and reading the melody back as text. A script goes through press, which splits it into
 * words and turns each into a window message, with keyNamed building the keys. The result comes
 * back through listing, which calls describe for each symbol, so one string comparison covers
 * kinds, positions, lengths and order. Each test opens a starting melody first. The window, state
 * and document live as long as one test, so the tables that need a fresh start reset them between
 * rows.
 */
#include "view/NoteInput.h"

#include "MelodyBuilder.h"
#include "TestScore.h"

#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"
#include "view/Document.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Heights on a treble staff, 3 pixels a step below the top line (F5); the bass clef's top line
// is A3. Every y in these tables is written out by hand from them.
constexpr int F5 = 0, E5 = 3, D5 = 6, C5 = 9, B4 = 12, G4 = 18, F4 = 21, E4 = 24;

/// One symbol as a test reads it: "N x y length" for a plain note, with "#", "b" or "n" before
/// the N for a sharp, flat or natural one and " ." after a dotted one; "R x length", "Bar x",
/// "Beat kind x", "Clef kind" (and its key signature's type and count when it has one).
std::string describe(const PointObject& symbol) {
    std::ostringstream out;
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol)) {
        if (dynamic_cast<const SharpNote*>(note))
            out << '#';
        else if (dynamic_cast<const FlatNote*>(note))
            out << 'b';
        else if (dynamic_cast<const NaturalNote*>(note))
            out << 'n';
        out << "N " << note->x() << ' ' << note->y() << ' ' << note->duration()
            << (note->dots() ? " ." : "");
    } else if (const auto* rest = dynamic_cast<const Rest*>(&symbol)) {
        out << "R " << rest->x() << ' ' << rest->duration() << (rest->dots() ? " ." : "");
    } else if (const auto* bar = dynamic_cast<const Bar*>(&symbol)) {
        out << "Bar " << bar->x();
    } else if (const auto* beat = dynamic_cast<const Beat*>(&symbol)) {
        out << "Beat " << beat->beatKind() << ' ' << beat->x();
    } else if (const auto* clef = dynamic_cast<const Clef*>(&symbol)) {
        out << "Clef " << clef->clefKind();
        // The signature is written only when there is one: a treble clef with two sharps reads
        // "Clef 0 1 2", one without reads "Clef 0".
        if (clef->keySignatureType() != 0)
            out << ' ' << clef->keySignatureType() << ' ' << clef->keySignatureCount();
    } else {
        // Other kinds show their name alone, without a position.
        out << symbol.kindName();
    }
    return out.str();
}

/// The displayed part's point symbols, staff by staff: "Clef 0, N 65 9 64 / Clef 0".
std::string listing(const Part& part) {
    std::string text;
    for (int s = 0; s < part.staves().count(); ++s) {
        if (s > 0)
            text += " / ";
        // Starts anew for each staff, so commas stand only between symbols of the same staff.
        bool first = true;
        for (const PointObject& symbol : part.staves().at(s).pointObjects()) {
            text += (first ? "" : ", ") + describe(symbol);
            first = false;
        }
    }
    return text;
}

/// A key by its name: "C", "Shift+E", "Ctrl+Down", "Alt+Up", "Esc", "Del", "Bksp", "+", ".".
Key keyNamed(std::string name) {
    Modifiers modifiers;
    // Each prefix is tried once, in this order, so combined modifiers must be written Shift, Ctrl,
    // Alt: "Shift+Ctrl+Up" is understood, "Ctrl+Shift+Up" is not.
    for (const auto& [prefix, modifier] : {std::pair{std::string("Shift+"), Modifier::Shift},
                                           std::pair{std::string("Ctrl+"), Modifier::Control},
                                           std::pair{std::string("Alt+"), Modifier::Alt}}) {
        // The length check leaves a bare prefix alone, so there is always a key name left to read.
        if (name.starts_with(prefix) && name.size() > prefix.size()) {
            modifiers = modifiers | modifier;
            name = name.substr(prefix.size());
        }
    }
    const std::vector<std::pair<std::string, KeyCode>> named{
        {"Esc", KeyCode::Escape}, {"Del", KeyCode::Delete}, {"Bksp", KeyCode::Backspace},
        {"Up", KeyCode::Up},      {"Down", KeyCode::Down},  {"Left", KeyCode::Left},
        {"Right", KeyCode::Right}};
    for (const auto& [word, code] : named) {
        if (name == word)
            return {code, "", modifiers};
    }
    // The expectation reports a misspelt name but does not stop the test; the first character is
    // then used as the key.
    EXPECT_EQ(name.size(), 1U) << name;
    const char c = name[0];
    // The code is the same with and without Shift, and only the text differs: "C" gives the text
    // "c", "Shift+E" gives "E". Digits and signs pass through tolower unchanged.
    std::string text(1, modifiers.has(Modifier::Shift) ? c : static_cast<char>(std::tolower(c)));
    return {keyOf(c), text, modifiers};
}

// Splits at any run of blanks, so a trailing one, as in "N C + ", adds no empty word.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

/// The melodies the keys start from, each one part of staves 496 wide, 65 apart.
enum class Start { Treble, Bass, TrebleInD, ThreeFour, TwoSystems, Piano, TrebleWithNote };

void build(Melody& melody, Start start) {
    MelodyBuilder score(melody);
    switch (start) {
    case Start::Treble:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        return;
    case Start::Bass:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Bass, 0, 0));
        return;
    case Start::TrebleInD:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Treble, Clef::Sharps, 2));
        return;
    case Start::ThreeFour:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        // The 5 is the beat kind of the 3/4 start and 65 its x, where the first note would
        // otherwise stand; the first note therefore comes at 85.
        score.add(std::make_unique<Beat>(65, 5));
        return;
    // Two staves of a one-staff part are two systems. The piano start has the same two heights,
    // but its part has two staves to a system, so there they are two hands of one system.
    case Start::TwoSystems:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        score.staff(130).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        return;
    case Start::Piano:
        score.part(2).staff(65).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        score.staff(130).add(std::make_unique<Clef>(Clef::Bass, 0, 0));
        return;
    case Start::TrebleWithNote:
        score.part().staff(65).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        // Added before the second staff is begun, so the note belongs to the first.
        score.add(std::make_unique<Note>(65, B4, 64, 0));
        score.staff(130).add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        return;
    }
}

class NoteInputTest : public ::testing::Test, protected Editing {
  protected:
    NoteInputTest() { host.setClientSize(Window::Edit, {640, 480}); }

    void open(Start start) {
        build(melody, start);
        // The history starts after the building, so that no step stands for the starting melody
        // and undo cannot go behind it.
        document.startHistory();
    }

    /// Presses the keys, or acts: "@x,y" clicks at that client point, "Tool" chooses the
    /// pencil, "NoBars" turns the automatic bar lines off.
    void press(const std::string& keys) {
        for (const std::string& word : words(keys)) {
            if (word == "Tool") {
                state.chooseTool(EditingTool::Pencil);
            } else if (word == "NoBars") {
                window.noteInput().setAutomaticBarLines(AutomaticBarLines::Off);
            } else if (word.starts_with("@")) {
                // For "@97,77" the comma is at 3, so the two characters from 1 on give 97 and the
                // rest gives 77. The button goes down and up at the same point, which makes it a
                // click and not a drag.
                const auto comma = word.find(',');
                const Point at{static_cast<std::int16_t>(std::stoi(word.substr(1, comma - 1))),
                               static_cast<std::int16_t>(std::stoi(word.substr(comma + 1)))};
                window.WMLButtonDown(at, {});
                window.WMLButtonUp(at, {});
            } else {
                // The answer is dropped on purpose: some scripts press keys that nobody uses, such
                // as a letter after Escape, and are judged by the melody alone.
                static_cast<void>(window.WMKeyDown(keyNamed(word)));
            }
        }
    }

    [[nodiscard]] std::string melodyNow() { return listing(part()); }

    EditingState state;
    StatusBar statusBar{melody};
    Document document{melody};
    EditWindow window{document, state, selection, statusBar, host};
};

struct Row {
    const char* name;
    Start start;
    const char* keys;
    std::string melody;
};

// The expected text of a plain note, a quarter unless told otherwise. Signs and dots are put
// around it by the rows.
std::string n(int x, int y, int length = 64) {
    return "N " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(length);
}

// A letter takes the nearer octave: from the middle line at 12, E goes up three steps to 3 and not
// down four to 24. Lengths count 64 to a quarter, so a 4/4 measure holds 256. The bar line comes
// once that is reached or passed: two eighths, a half and a dotted half make 384, and the bar
// follows at 175 + 56 = 231. In the click rows, y is the staff's top plus the height on it: 77 is
// 65 + 12, the B4 already there.
TEST_F(NoteInputTest, KeySequencesGiveTheirMelody) {
    // After the clef at 15 the caret stands at 65; a quarter takes 40 pixels, an eighth 30, a
    // half 50, a whole 60, a dotted half 56; a bar line takes one column, 20.
    const std::vector<Row> rows{
        {"a letter on an empty staff goes nearest the middle line, upwards by three steps",
         Start::Treble, "N E", "Clef 0, " + n(65, E5)},
        {"and downwards by three steps", Start::Treble, "N F", "Clef 0, " + n(65, F4)},
        {"three steps up from the note before", Start::Treble, "N C F",
         "Clef 0, " + n(65, C5) + ", " + n(105, F5)},
        {"three steps down rather than four up", Start::Treble, "N C G",
         "Clef 0, " + n(65, C5) + ", " + n(105, G4)},
        {"the bass clef reads its own lines: C below the middle D, F above it", Start::Bass,
         "N C F", "Clef 1, " + n(65, 15) + ", " + n(105, 6)},
        {"digits choose the length and the dot the notes after it", Start::Treble,
         "N 4 C D 6 E . F",
         "Clef 0, " + n(65, C5, 32) + ", " + n(95, D5, 32) + ", " + n(125, E5, 128) + ", " +
             n(175, F5, 128) + " ., Bar 231"},
        {"the shortest lengths take one column each", Start::Treble, "N 2 C 3 C",
         "Clef 0, " + n(65, C5, 8) + ", " + n(85, C5, 16)},
        {"0 enters a rest, and the next letter still looks at the middle line", Start::Treble,
         "N 0 C", "Clef 0, R 65 64, " + n(105, C5)},
        {"Shift and a letter build the chord upwards; the next note looks at its first",
         Start::Treble, "N C Shift+E Shift+G D",
         "Clef 0, " + n(65, C5) + ", " + n(65, E5) + ", " + n(65, -3) + ", " + n(105, D5)},
        {"the arrows move the note a step, Ctrl an octave", Start::Treble, "N C Up Up Ctrl+Down",
         "Clef 0, " + n(65, E4)},
        {"+, - and = give a sign; the same key again takes it away", Start::Treble,
         "N C + D - E = F + +",
         "Clef 0, #" + n(65, C5) + ", b" + n(105, D5) + ", n" + n(145, E5) + ", " + n(185, F5) +
             ", Bar 225"},
        {"Left and Right choose the note the keys act on", Start::Treble,
         "N C D E Left Left + Right -",
         "Clef 0, #" + n(65, C5) + ", b" + n(105, D5) + ", " + n(145, E5)},
        {"Delete takes the note back and entering goes on in its place", Start::Treble,
         "N C D Del E", "Clef 0, " + n(65, C5) + ", " + n(105, E5)},
        {"Backspace as well, twice", Start::Treble, "N C D Bksp Bksp E", "Clef 0, " + n(65, E5)},
        {"Delete with nothing before it on the part deletes nothing more", Start::Treble,
         "N C Del Del", "Clef 0"},
        {"Delete at a staff's start goes on with the staff of the system above",
         Start::TrebleWithNote, "N @102,142 C Del Del", "Clef 0 / Clef 0"},
        {"a full measure of 4/4 gets a bar line, and entering goes on after it", Start::Treble,
         "N C D E F G",
         "Clef 0, " + n(65, C5) + ", " + n(105, D5) + ", " + n(145, E5) + ", " + n(185, F5) +
             ", Bar 225, " + n(245, -3)},
        {"three quarters fill a measure of 3/4", Start::ThreeFour, "N C D E",
         "Clef 0, Beat 5 65, " + n(85, C5) + ", " + n(125, D5) + ", " + n(165, E5) + ", Bar 205"},
        {"three quarters do not fill 4/4", Start::Treble, "N C D E",
         "Clef 0, " + n(65, C5) + ", " + n(105, D5) + ", " + n(145, E5)},
        {"without automatic bar lines none comes", Start::Treble, "NoBars N C D E F",
         "Clef 0, " + n(65, C5) + ", " + n(105, D5) + ", " + n(145, E5) + ", " + n(185, F5)},
        {"a full staff goes on on the next system, after its clef", Start::TwoSystems,
         "N 7 C C C C C C C",
         "Clef 0, " + n(65, C5, 256) + ", Bar 125, " + n(145, C5, 256) + ", Bar 205, " +
             n(225, C5, 256) + ", Bar 285, " + n(305, C5, 256) + ", Bar 365, " + n(385, C5, 256) +
             ", Bar 445, " + n(465, C5, 256) + " / Clef 0, " + n(65, C5, 256) + ", Bar 125"},
        {"the last system full, one is added with the clef and key of the one before",
         Start::TrebleInD, "N 7 C C C C C C C",
         "Clef 0 1 2, " + n(65, C5, 256) + ", Bar 125, " + n(145, C5, 256) + ", Bar 205, " +
             n(225, C5, 256) + ", Bar 285, " + n(305, C5, 256) + ", Bar 365, " + n(385, C5, 256) +
             ", Bar 445, " + n(465, C5, 256) + " / Clef 0 1 2, " + n(65, C5, 256) + ", Bar 125"},
        {"Alt and Down go to the other hand of the system", Start::Piano, "N C Alt+Down C Alt+Up D",
         "Clef 0, " + n(65, C5) + ", " + n(105, D5) + " / Clef 1, " + n(65, 15)},
        {"Escape ends the mode: the letter after it places nothing", Start::Treble, "N C Esc D",
         "Clef 0, " + n(65, C5)},
        {"N again ends it too", Start::Treble, "N C N D", "Clef 0, " + n(65, C5)},
        {"choosing a tool ends it", Start::Treble, "N C Tool D", "Clef 0, " + n(65, C5)},
        {"outside the mode a length key changes the selected note", Start::Treble, "N C D Esc 6",
         "Clef 0, " + n(65, C5) + ", " + n(105, D5, 128)},
        {"and the dot key its dot", Start::Treble, "N C Esc .", "Clef 0, " + n(65, C5) + " ."},
        {"in the mode a length key leaves the notes entered alone", Start::Treble, "N C 6 .",
         "Clef 0, " + n(65, C5)},
        {"a click on a note selects it for the keys", Start::TrebleWithNote, "@97,77 + Up",
         "Clef 0, #" + n(65, 9) + " / Clef 0"},
        {"a click starts the mode at its column", Start::TrebleWithNote, "@175,77 N C",
         "Clef 0, " + n(65, B4) + ", " + n(150, C5) + " / Clef 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one window, so whatever an earlier one may have left behind is put back
        // first. The old parts must go before open, which adds a new one.
        melody.clearParts();
        selection.Clear();
        // Choosing a tool also ends note input. A mode still on from the row before would be
        // switched off by this row's first N.
        state.chooseTool(EditingTool::None);
        // The note chosen for the keys is kept by the note input, apart from the block selection
        // cleared above, so each needs its own clearing.
        window.noteInput().clearSelection();
        window.noteInput().setAutomaticBarLines(AutomaticBarLines::On);
        // Digits and the dot key change the length and dot for the notes that follow, so both go
        // back to a plain quarter.
        state.setNoteLength(64);
        state.setDotted(Dotted::No);
        open(row.start);
        press(row.keys);
        EXPECT_EQ(melodyNow(), row.melody);
    }
}

// Each row presses some keys to set the scene and then the one under test. That key must add
// exactly one step with the given name, and a single undo must restore the melody, including any
// bar line or system that came along. Taking a sign away carries the same name as giving it.
TEST_F(NoteInputTest, EachKeyIsOneStepNamedForWhatItDidAndUndoTakesItBackWhole) {
    struct Step {
        const char* before;
        const char* key;
        const char* name;
        Start start = Start::Treble;
    };
    const std::vector<Step> steps{
        {"N C", "D", "Add Note"},
        {"N", "0", "Add Rest"},
        {"N C", "Shift+E", "Add to Chord"},
        {"N C", "Up", "Move Note"},
        {"N C", "Ctrl+Down", "Move Note"},
        {"N C", "+", "Sharp"},
        {"N C", "-", "Flat"},
        {"N C", "=", "Natural"},
        {"N C + ", "+", "Sharp"},
        {"N C D", "Del", "Delete"},
        {"N C D", "Bksp", "Delete"},
        {"N C Esc", "4", "Change Length"},
        {"N C Esc", ".", "Change Length"},
        // The bar line and the new system belong to the note that brought them.
        {"N C D E", "F", "Add Note"},
        {"N 7 C C C C C", "C", "Add Note"},
    };
    for (const Step& row : steps) {
        SCOPED_TRACE(std::string(row.before) + " then " + row.key);
        melody.clearParts();
        state.chooseTool(EditingTool::None);
        state.setNoteLength(64);
        open(row.start);
        press(row.before);
        const std::string before = melodyNow();
        // Counted after the keys that set the scene, since those leave steps of their own.
        const std::size_t count = document.history().stepCount();
        press(row.key);
        // Without this, a key that did nothing would make the comparison after the undo
        // meaningless.
        EXPECT_NE(melodyNow(), before);
        EXPECT_EQ(document.history().stepCount(), count + 1);
        EXPECT_EQ(document.history().undoName(), std::optional<std::string_view>(row.name));
        document.history().undo();
        EXPECT_EQ(melodyNow(), before);
    }
}

// A whole note and its bar line take 60 + 20 pixels, so six whole notes stand at 65, 145 and so on
// up to 465, and the seventh goes to a new system. Undoing twice removes that note and then the
// sixth together with the system, while the mode stays on.
TEST_F(NoteInputTest, AfterAnUndoTookItsStaffAwayTheCaretGoesOnAtThePartsEnd) {
    open(Start::Treble);
    press("N 7 C C C C C C C");
    // An assertion that ends the test, because the undo steps below make sense only if the second
    // system came.
    ASSERT_EQ(part().staves().count(), 2);
    // The sixth whole note filled the staff and brought the system; the seventh stands on it.
    document.history().undo();
    document.history().undo();
    ASSERT_EQ(part().staves().count(), 1);
    // The 5 returns to quarters. D lands at 465, and 465 + 40 is beyond the staff's 496, so this
    // note brings a new system as well.
    press("5 D");
    // The caret stood on the system that went: it goes on after the staff's last symbol,
    // where the sixth note was, and on to a new system after it.
    const std::string now = listing(part());
    // Only the end of the staff is compared, from its last bar line on. Should that bar be
    // missing, substr throws and the test fails there.
    EXPECT_EQ(now.substr(now.find("Bar 445")), "Bar 445, " + n(465, D5) + " / Clef 0");
}

// These keys turn the mode on, change its length or dot, move the caret or act on a note that has
// not been entered. None of that touches the melody, so the history stays empty over all the
// scripts.
TEST_F(NoteInputTest, KeysThatChangeNothingLeaveNoStep) {
    open(Start::Treble);
    for (const char* keys : {"N", "N 4", "N .", "N Left Right", "N Alt+Down", "N Up + Del"}) {
        SCOPED_TRACE(keys);
        press(keys);
        EXPECT_EQ(document.history().stepCount(), 0U);
        // Leaves the mode, so that the N of the next script turns it on again and not off.
        press("Esc");
    }
}

// The rows continue one another without a reset. The dot set in the third row still holds in the
// fourth, where the dot key therefore takes it away and the text reads plain "thirty-second". The
// caret gives staff and x; it moves only when a note is entered, by 1.79 × 20, about 36 pixels,
// from 65 to 101.
TEST_F(NoteInputTest, TheStatusBarAndTheCaretShowTheMode) {
    open(Start::Treble);
    struct Shown {
        const char* keys;
        std::string text;
        std::optional<Caret> caret;
    };
    const std::vector<Shown> rows{
        {"N", "Note Input: quarter", Caret{0, 65}},
        {"4", "Note Input: eighth", Caret{0, 65}},
        // A dotted eighth takes 1.79 columns.
        {". C", "Note Input: dotted eighth", Caret{0, 65 + 36}},
        {"2 .", "Note Input: thirty-second", Caret{0, 101}},
        {"7", "Note Input: whole", Caret{0, 101}},
        {"Esc", "", std::nullopt},
    };
    for (const Shown& row : rows) {
        SCOPED_TRACE(row.keys);
        press(row.keys);
        EXPECT_EQ(window.noteInput().statusText(), row.text);
        EXPECT_EQ(window.noteInput().caret(), row.caret);
        // The caret and the mode go together: a caret is expected exactly while the mode is on.
        EXPECT_EQ(window.noteInput().isOn(), row.caret.has_value());
    }
}

// A step is 3 pixels and an octave seven steps. Up, Ctrl+Up and Down therefore add up to -3 - 21 +
// 3 = -21, which takes C5 from 9 to -12 and B4 from 12 to -9. The sharp stays a sharp, and the
// rest within the block keeps its place.
TEST_F(NoteInputTest, UpAndDownMoveEveryNoteOfTheBlockKeepingItsSign) {
    open(Start::Treble);
    MelodyBuilder(staff(0))
        .add(std::make_unique<SharpNote>(70, C5, 64, 0))
        .add(std::make_unique<Note>(110, B4, 64, 0))
        .add(std::make_unique<Rest>(150, 64, 0))
        .add(std::make_unique<Note>(190, B4, 64, 0));
    // Started again after the notes were added, so the three steps counted below are those of the
    // three keys.
    document.startHistory();
    state.chooseTool(EditingTool::Block);
    // The block runs over the columns from 70 to 150: the last note stays out of it.
    selection.Select(0, 70, 0, 150);
    press("Up Ctrl+Up Down");
    EXPECT_EQ(melodyNow(),
              "Clef 0, #" + n(70, C5 - 21) + ", " + n(110, B4 - 21) + ", R 150 64, " + n(190, B4));
    EXPECT_EQ(document.history().undoName(), std::optional<std::string_view>("Move Notes"));
    // One step for each key, however many notes it moved.
    EXPECT_EQ(document.history().stepCount(), 3U);
    selection.Clear();
    // With no block and no chosen note, the key has nothing to move and is left unused.
    EXPECT_EQ(window.WMKeyDown(keyNamed("Up")), KeyResult::Ignored);
}

} // namespace
