/*
 * Turns keys into notes, rests and edits of the part on show, and clicks into a selection and a
 * place to enter at. Two places carry the work: the caret, where the next symbol goes, and the
 * selected note or rest, which the editing keys change. Entering makes room, inserts at the caret,
 * moves the caret past the new symbol, may close the measure with a bar line, and goes on to the
 * next system when the staff is full. Edits of the melody pass through the history as named steps.
 * Undo can remove staves or symbols behind the stored indexes, so these are checked again before
 * use.
 */
#include "view/NoteInput.h"

#include "layout/Spacing.h"
#include "model/FloorDivide.h"
#include "model/Melody.h"
#include "platform/Host.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"
#include "view/EditHistory.h"
#include "view/EditingState.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"
#include "view/SymbolOrder.h"
#include "walk/MeasureLength.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

/// The keys 2 to 7, thirty-second to whole, in 1/256 of a whole note.
constexpr std::array<std::int16_t, 6> digitLengths{8, 16, 32, 64, 128, 256};
// Runs parallel to digitLengths: entry i names the length of the key i + 2, so one index serves
// both tables.
constexpr std::array<std::string_view, 6> lengthNames{"thirty-second", "sixteenth", "eighth",
                                                      "quarter",       "half",      "whole"};

/// The diatonic step (octave times 7 plus the letter, C 0 to B 6) of each clef's top line:
/// F5 in the treble clef, A3 in the bass clef. A step lower is 3 pixels further down.
[[nodiscard]] int topLineStep(std::int16_t clefKind) {
    // A clef kind other than bass reads as treble. The two values are 26 and 38, so the same y
    // lies 12 steps lower in the bass clef.
    return clefKind == Clef::Bass ? 3 * 7 + 5 : 5 * 7 + 3;
}
constexpr int pixelsPerStep = 3;
constexpr int stepsPerOctave = 7;
/// How far from the staff a note may be moved: far beyond any ledger line, well inside 16 bits.
constexpr int StepRange = 3000;

// Here y is counted from the top line downwards. In the treble clef y 12 gives 38 - 4 = 34, the B
// of octave 4.
[[nodiscard]] int stepOf(int y, std::int16_t clefKind) {
    return topLineStep(clefKind) - floorDivide(y, pixelsPerStep);
}

// The inverse of stepOf for heads on the 3 pixel grid: step 34 in the treble clef gives 3 * (38 -
// 34) = 12. The clamp keeps the cast within 16 bits with one step to spare.
[[nodiscard]] std::int16_t yOf(int step, std::int16_t clefKind) {
    const int y = pixelsPerStep * (topLineStep(clefKind) - step);
    return static_cast<std::int16_t>(std::clamp<int>(y,
                                                     std::numeric_limits<std::int16_t>::min() + 3,
                                                     std::numeric_limits<std::int16_t>::max() - 3));
}

/// The letter's step nearest to `reference`; of two equally near ones (never, 7 being odd)
/// the higher.
[[nodiscard]] int nearestStep(int letter, int reference) {
    // The distance upwards, 0 to 6. The remainder of a negative reference can be as low as -6, so
    // two octaves are added to keep the sum positive. From B 34, C is 1 up and gives 35; from C
    // 35, G is 4 up, more than half an octave, and gives 32.
    const int up = (letter - reference % stepsPerOctave + 2 * stepsPerOctave) % stepsPerOctave;
    return up <= stepsPerOctave / 2 ? reference + up : reference + up - stepsPerOctave;
}

/// The letter's step nearest above `below`, never `below` itself.
[[nodiscard]] int stepAbove(int letter, int below) {
    // From C 35 the letter E gives 37, and C itself gives 42, an octave higher.
    const int up = (letter - below % stepsPerOctave + 2 * stepsPerOctave) % stepsPerOctave;
    return below + (up == 0 ? stepsPerOctave : up);
}

// Notes and rests are what can be selected; clefs and bar lines are passed over.
[[nodiscard]] bool sounds(const PointObject& symbol) {
    return dynamic_cast<const NoteBase*>(&symbol) != nullptr ||
           dynamic_cast<const Rest*>(&symbol) != nullptr;
}

[[nodiscard]] const Clef* lastClefBefore(const Staff& staff, int end) {
    for (int i = end - 1; i >= 0; --i) {
        if (const auto* clef = dynamic_cast<const Clef*>(&staff.pointObjects().at(i)))
            return clef;
    }
    return nullptr;
}

/// The clef in force before index `end` of staff `staffIndex`: the last one before it, else
/// the last of the staves before it in the part, as the walk carries the clef kind.
[[nodiscard]] const Clef* clefInForce(const Part& part, int staffIndex, int end) {
    // The limit end applies to the first staff looked at; the staves before it are searched from
    // their last symbol.
    for (int s = staffIndex; s >= 0; --s) {
        const Staff& staff = part.staves().at(s);
        if (const Clef* clef =
                lastClefBefore(staff, s == staffIndex ? end : staff.pointObjects().count()))
            return clef;
    }
    return nullptr;
}

[[nodiscard]] std::int16_t clefKindOf(const Clef* clef) {
    return clef ? clef->clefKind() : Clef::Treble;
}

// The accidental is the note's class and not a field, which is why changing it means replacing the
// object.
[[nodiscard]] NoteSign signOf(const NoteBase& note) {
    if (dynamic_cast<const SharpNote*>(&note))
        return NoteSign::Sharp;
    if (dynamic_cast<const FlatNote*>(&note))
        return NoteSign::Flat;
    if (dynamic_cast<const NaturalNote*>(&note))
        return NoteSign::Natural;
    return NoteSign::None;
}

/// A note of the sign's class in the place of `note`, with its x.
[[nodiscard]] std::unique_ptr<PointObject> remade(const NoteBase& note, NoteSign sign,
                                                  std::int16_t y, std::int16_t duration,
                                                  std::int16_t dots) {
    switch (sign) {
    case NoteSign::None:
        return std::make_unique<Note>(note.x(), y, duration, dots);
    case NoteSign::Sharp:
        return std::make_unique<SharpNote>(note.x(), y, duration, dots);
    case NoteSign::Flat:
        return std::make_unique<FlatNote>(note.x(), y, duration, dots);
    case NoteSign::Natural:
        return std::make_unique<NaturalNote>(note.x(), y, duration, dots);
    }
    // Reached when sign matches none of the cases above; the result is then a plain note.
    return std::make_unique<Note>(note.x(), y, duration, dots);
}

/// Puts `symbol` in the place of the list's symbol at `index`.
void replaceAt(ObjectList<PointObject>& list, int index, std::unique_ptr<PointObject> symbol) {
    // Taking out and putting in at the same index leaves the other symbols' indexes as they were,
    // so a stored selection still holds.
    list.removeAt(index);
    list.insertAt(std::move(symbol), index);
}

} // namespace

NoteInput::NoteInput(Melody& melody, EditingState& state, StaffEditor& editor,
                     const StaffHitTest& hits, EditHistory& history, Host& host)
    : m_melody(melody), m_state(state), m_editor(editor), m_hits(hits), m_history(history),
      m_host(host) {}

// There is no flag of its own: setting another mode in the editing state turns note input off.
bool NoteInput::isOn() const {
    return m_state.mode() == this;
}

// Looked up at each call and not kept, since undo may replace the part and staff objects.
Part& NoteInput::part() const {
    return m_melody.parts().at(m_melody.currentPart());
}

Staff& NoteInput::staff(int index) const {
    return part().staves().at(index);
}

int NoteInput::staffCount() const {
    return part().staves().count();
}

void NoteInput::start(int firstShownStaff) {
    if (!m_melody.melodyOpen() || m_melody.scoreDisplay() == ScoreDisplay::Score ||
        staffCount() == 0)
        return;
    // A first shown staff out of range falls back to staff 0. A place clicked while note input was
    // off comes first, provided its staff still exists.
    const int first = firstShownStaff >= 0 && firstShownStaff < staffCount() ? firstShownStaff : 0;
    m_caret = m_startPlace && m_startPlace->staff < staffCount()
                  ? *m_startPlace
                  : Caret{static_cast<std::int16_t>(first), endOf(first)};
    // A clicked place serves one start. The caret is set before the mode, so that caret() has its
    // place as soon as isOn() holds.
    m_startPlace.reset();
    m_state.setMode(this);
    changed();
    repaint();
}

void NoteInput::stop() {
    // Leaves the mode alone when it belongs to another tool.
    if (!isOn())
        return;
    m_state.setMode(nullptr);
    changed();
    repaint();
}

// Drops the selection and leaves the mode untouched; the caret keeps its old place until the next
// start sets it.
void NoteInput::ended() {
    m_selected.reset();
    changed();
    repaint();
}

std::optional<Caret> NoteInput::caret() const {
    if (!isOn() || !m_melody.melodyOpen() || m_caret.staff >= staffCount())
        return std::nullopt;
    return m_caret;
}

// The stored index may be out of date after an undo. It counts while it still leads to a note or
// rest, so callers can index the staff with the result without testing again.
std::optional<SymbolAt> NoteInput::selected() const {
    if (!m_selected || !m_melody.melodyOpen() || m_selected->staff >= staffCount())
        return std::nullopt;
    const Staff& on = staff(m_selected->staff);
    if (m_selected->index >= on.pointObjects().count() ||
        !sounds(on.pointObjects().at(m_selected->index)))
        return std::nullopt;
    return m_selected;
}

std::string NoteInput::statusText() const {
    if (!isOn())
        return {};
    // A length that is not in the table reads as a quarter.
    const auto row = std::ranges::find(digitLengths, m_state.noteLength());
    const std::string_view name = row == digitLengths.end()
                                      ? "quarter"
                                      : lengthNames[std::size_t(row - digitLengths.begin())];
    std::string text = "Note Input: ";
    if (m_state.dotted() == Dotted::Yes)
        text += "dotted ";
    return text.append(name);
}

// The place right of the symbol that reaches furthest, which need not be the last one. An empty
// staff gives half a column, so with an object width of 20 the first symbol goes to x 10.
std::int16_t NoteInput::endOf(int staffIndex) const {
    const Staff& on = staff(staffIndex);
    int end = m_melody.objectWidth() / 2;
    for (const PointObject& symbol : on.pointObjects())
        end = std::max(end, symbol.x() + symbolSpace(symbol, m_melody));
    return static_cast<std::int16_t>(std::min<int>(end, std::numeric_limits<std::int16_t>::max()));
}

// The right half of the column at x must lie within the staff: with an object width of 20 and a
// staff 500 wide, x 490 fits and 491 does not.
bool NoteInput::fits(int staffIndex, int x) const {
    return x + m_melody.objectWidth() / 2 <= staff(staffIndex).width();
}

// Selects the nearest note or rest within half a column and puts the entering place behind it. A
// click off the staves changes nothing; one on a bare place clears the selection and returns
// false, but still moves the entering place.
bool NoteInput::click(Point at) {
    const std::optional<StaffPoint> point = m_hits.pointOnStaff(at.x, at.y);
    if (!point)
        return false;
    const Staff& on = staff(point->staff);
    const int halfColumn = m_melody.objectWidth() / 2;
    std::optional<int> hit;
    int bestDistance = std::numeric_limits<int>::max();
    // With a half column of 10 and a click at 100 this takes x 91 to 109. The loop stops at the
    // first symbol past the right edge, so it relies on the list being ordered by x.
    for (int i = indexFrom(on.pointObjects(), static_cast<std::int16_t>(point->x - halfColumn + 1));
         i < on.pointObjects().count() && on.pointObjects().at(i).x() < point->x + halfColumn;
         ++i) {
        const PointObject& symbol = on.pointObjects().at(i);
        if (!sounds(symbol))
            continue;
        const auto* note = dynamic_cast<const NoteBase*>(&symbol);
        // Across, then for the heads of a chord, up and down.
        const int distance = std::abs(symbol.x() - point->x) * 1000 +
                             (note ? std::abs(note->y() - point->y) : Staff::Height);
        // At equal distances the symbol earlier in the list stays the hit.
        if (distance < bestDistance) {
            bestDistance = distance;
            hit = i;
        }
    }
    m_selected.reset();
    Caret place{point->staff, point->column};
    if (hit) {
        m_selected = SymbolAt{point->staff, *hit};
        const PointObject& symbol = on.pointObjects().at(*hit);
        place.x = static_cast<std::int16_t>(symbol.x() + symbolSpace(symbol, m_melody));
    }
    // While note input is off the place is kept for the next start.
    if (isOn())
        m_caret = place;
    else
        m_startPlace = place;
    repaint();
    return hit.has_value();
}

KeyResult NoteInput::keyDown(const Key& key) {
    // Undo may have taken the caret's staff away: entering goes on at the part's end.
    if (m_caret.staff >= staffCount()) {
        const auto last = static_cast<std::int16_t>(std::max(0, staffCount() - 1));
        m_caret = {last, staffCount() > 0 ? endOf(last) : std::int16_t{0}};
    }
    if (staffCount() == 0)
        return KeyResult::Ignored;
    const Modifiers mods = key.modifiers;
    // Control belongs to the octave moves here; with other keys it is left to the window's own
    // handling.
    if (mods.has(Modifier::Control) && key.code != KeyCode::Up && key.code != KeyCode::Down)
        return KeyResult::Ignored;
    const auto code = static_cast<std::uint16_t>(key.code);
    if (key.code == KeyCode::Escape) {
        stop();
        return KeyResult::Used;
    }
    // Comes before editSelected, which would take Up and Down as moving the selected note.
    if (mods.has(Modifier::Alt)) {
        if (key.code != KeyCode::Up && key.code != KeyCode::Down)
            return KeyResult::Ignored;
        moveToStaff(key.code == KeyCode::Up ? -1 : 1);
        return KeyResult::Used;
    }
    // These key codes are ASCII, so the difference is the table index: key 5 gives entry 3, 64, a
    // quarter. The length is for symbols still to be entered, so no history step is made;
    // selectionKeyDown uses the same keys to change the selected symbol.
    if (code >= '2' && code <= '7') {
        setLength(digitLengths[code - '2']);
        return KeyResult::Used;
    }
    if (key.code == keyOf('.')) {
        toggleDot();
        return KeyResult::Used;
    }
    // A gives 0 + 5 = 5, C gives 7 % 7 = 0 and G gives 11 % 7 = 4.
    if (code >= 'A' && code <= 'G') {
        // C is step 0 of its octave: A and B come after G.
        const int letter = (code - 'A' + 5) % stepsPerOctave;
        if (mods.has(Modifier::Shift))
            step("Add to Chord", [&] { addToChord(letter); });
        else
            step("Add Note", [&] { addNote(letter); });
        return KeyResult::Used;
    }
    if (key.code == keyOf('0')) {
        step("Add Rest", [&] { addRest(); });
        return KeyResult::Used;
    }
    if (key.code == KeyCode::Delete || key.code == KeyCode::Backspace) {
        step("Delete", [&] { deleteSelected(); });
        return KeyResult::Used;
    }
    // A key that editSelected does not know goes back as ignored, so that the window can use it.
    return editSelected(key).value_or(KeyResult::Ignored);
}

// Needs a selection that still stands; without one the keys stay ignored, the arrows included.
// Escape clears the selection here and does not touch the mode.
KeyResult NoteInput::selectionKeyDown(const Key& key) {
    if (!selected() || key.modifiers.has(Modifier::Alt))
        return KeyResult::Ignored;
    const auto code = static_cast<std::uint16_t>(key.code);
    if (key.code == KeyCode::Escape) {
        m_selected.reset();
        repaint();
        return KeyResult::Used;
    }
    if (key.modifiers.has(Modifier::Control) && key.code != KeyCode::Up &&
        key.code != KeyCode::Down)
        return KeyResult::Ignored;
    if (code >= '2' && code <= '7') {
        step("Change Length", [&] { changeSelectedLength(digitLengths[code - '2']); });
        return KeyResult::Used;
    }
    if (key.code == keyOf('.')) {
        // No length stands for the dot key.
        step("Change Length", [&] { changeSelectedLength(std::nullopt); });
        return KeyResult::Used;
    }
    return editSelected(key).value_or(KeyResult::Ignored);
}

// The keys that mean the same in keyDown and selectionKeyDown. An empty result says that the key
// is none of these. Control counts with Up and Down, where it makes the move an octave.
std::optional<KeyResult> NoteInput::editSelected(const Key& key) {
    const bool octave = key.modifiers.has(Modifier::Control);
    switch (key.code) {
    case KeyCode::Up:
    case KeyCode::Down: {
        const int direction = key.code == KeyCode::Up ? 1 : -1;
        step("Move Note", [&] { moveSelected(direction * (octave ? stepsPerOctave : 1)); });
        return KeyResult::Used;
    }
    case KeyCode::Left:
    case KeyCode::Right:
        // Moving the selection leaves the melody as it is, so it is no history step.
        selectNeighbour(key.code == KeyCode::Left ? -1 : 1);
        return KeyResult::Used;
    default:
        break;
    }
    if (key.code == keyOf('+')) {
        step("Sharp", [&] { giveAccidental(NoteSign::Sharp); });
        return KeyResult::Used;
    }
    if (key.code == keyOf('-')) {
        step("Flat", [&] { giveAccidental(NoteSign::Flat); });
        return KeyResult::Used;
    }
    if (key.code == keyOf('=')) {
        step("Natural", [&] { giveAccidental(NoteSign::Natural); });
        return KeyResult::Used;
    }
    return std::nullopt;
}

// The edits capture their caller's locals by reference, so they are valid just while this call
// runs.
void NoteInput::step(std::string_view name, const std::function<void()>& edit) {
    m_history.record(name, edit);
    repaint();
}

void NoteInput::changed() {
    if (m_changed)
        m_changed();
}

void NoteInput::repaint() {
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
}

void NoteInput::setLength(std::int16_t length) {
    m_state.setNoteLength(length);
    changed();
}

void NoteInput::toggleDot() {
    m_state.setDotted(m_state.dotted() == Dotted::Yes ? Dotted::No : Dotted::Yes);
    changed();
}

// Puts the symbol in by its x and returns its index. A note or rest becomes the selection; a bar
// line does not, so the note that filled a measure stays selected after its bar line goes in.
int NoteInput::insert(int staffIndex, std::unique_ptr<PointObject> symbol) {
    ObjectList<PointObject>& list = staff(staffIndex).pointObjects();
    const int index = indexAfter(list, symbol->x());
    // Must be asked before the move, which leaves symbol null.
    const bool selectable = sounds(*symbol);
    list.insertAt(std::move(symbol), index);
    // The selection keeps to its symbol.
    if (m_selected && m_selected->staff == staffIndex && m_selected->index >= index)
        ++m_selected->index;
    if (selectable)
        m_selected = SymbolAt{static_cast<std::int16_t>(staffIndex), index};
    m_melody.setModified(true);
    return index;
}

// A click, or a start at the end of a full staff, can leave the caret where no symbol fits, so
// this is tested before entering as well as after.
void NoteInput::makeRoom() {
    if (!fits(m_caret.staff, m_caret.x))
        moveToNextSystem();
}

void NoteInput::addNote(int letter) {
    makeRoom();
    const int s = m_caret.staff;
    const Staff& on = staff(s);
    const int end = indexAfter(on.pointObjects(), m_caret.x);
    const std::int16_t clefKind = clefKindOf(clefInForce(part(), s, end));
    // The chord before the caret answers with its first note, the one its letter placed.
    int reference = topLineStep(clefKind) - NoteBase::MiddleLine / pixelsPerStep;
    // With no note before the caret on this staff the reference stays the middle line. Rests,
    // clefs and bar lines are stepped over on the way back.
    for (int i = end - 1; i >= 0; --i) {
        const auto* note = dynamic_cast<const NoteBase*>(&on.pointObjects().at(i));
        if (note == nullptr)
            continue;
        // Notes at the same x form a chord; the walk goes on to the first of them. The loop
        // condition has just proved the class, so the static cast holds.
        while (i > 0 && on.pointObjects().at(i - 1).x() == note->x() &&
               dynamic_cast<const NoteBase*>(&on.pointObjects().at(i - 1)))
            note = static_cast<const NoteBase*>(&on.pointObjects().at(--i));
        reference = stepOf(note->y(), clefKind);
        break;
    }
    const std::int16_t y = yOf(nearestStep(letter, reference), clefKind);
    const auto dots = static_cast<std::int16_t>(m_state.dotted());
    // The note goes in without an accidental and is selected by insert, so the accidental keys can
    // follow at once.
    advancePast(insert(s, std::make_unique<Note>(m_caret.x, y, m_state.noteLength(), dots)));
}

void NoteInput::addRest() {
    makeRoom();
    const auto dots = static_cast<std::int16_t>(m_state.dotted());
    advancePast(
        insert(m_caret.staff, std::make_unique<Rest>(m_caret.x, m_state.noteLength(), dots)));
}

// Stacks a note on the selected one, with its x, length and dots. As insert selects the new note,
// the next letter builds on that: from C 35, E gives 37 and then G gives 39. The caret stays where
// it is.
void NoteInput::addToChord(int letter) {
    const std::optional<SymbolAt> at = selected();
    if (!at)
        return;
    const auto* note =
        dynamic_cast<const NoteBase*>(&staff(at->staff).pointObjects().at(at->index));
    // A rest cannot carry a chord, so the key is answered with a beep.
    if (note == nullptr) {
        m_host.messages().beep();
        return;
    }
    const std::int16_t clefKind = clefKindOf(clefInForce(part(), at->staff, at->index));
    const std::int16_t y = yOf(stepAbove(letter, stepOf(note->y(), clefKind)), clefKind);
    insert(at->staff, std::make_unique<Note>(note->x(), y, note->duration(), note->dots()));
}

void NoteInput::advancePast(int index) {
    const PointObject& entered = staff(m_caret.staff).pointObjects().at(index);
    m_caret.x = static_cast<std::int16_t>(entered.x() + symbolSpace(entered, m_melody));
    // The bar line goes in at the moved caret, before the change of system, so that it stands on
    // the staff whose measure it closes.
    if (m_barLines == AutomaticBarLines::On)
        closeMeasure(index);
    if (!fits(m_caret.staff, m_caret.x))
        moveToNextSystem();
}

// Walks the system of the caret's staff and adds a single bar line when the music since the last
// bar line fills the measure, up to and including the symbol at index.
void NoteInput::closeMeasure(int index) {
    PartWalker walker(part(), m_caret.staff);
    SystemWalk system;
    if (!walker.next(system))
        return;
    const auto walked = std::ranges::find(system.staves, int{m_caret.staff}, &StaffWalk::staff);
    if (walked == system.staves.end())
        return;
    // Without a bar line on the staff, the measure counts from the staff's own start.
    std::int64_t barTime = walked->start;
    std::int64_t reached = walked->start;
    std::int16_t beatKind = -1;
    for (const WalkEvent& event : walked->events) {
        if (event.index > index)
            break;
        beatKind = event.context.beatKind;
        if (event.kind == WalkKind::Bar)
            barTime = event.onset;
        // The maximum is kept because an earlier, longer chord may end after a later one.
        if (event.chord >= 0)
            reached = std::max(reached, walked->chords[std::size_t(event.chord)].end);
    }
    // With a measure length of 256, a last bar line at 512 and music up to 768, the difference is
    // 256 and the measure is closed. An overfull one is closed too. Where the bar line would not
    // fit, none is added.
    if (reached - barTime < measureLength(beatKind) || !fits(m_caret.staff, m_caret.x))
        return;
    auto bar = std::make_unique<Bar>(m_caret.x, Bar::SingleBar);
    // Measured before the bar line is moved into the list, as the pointer is null afterwards.
    const int room = symbolSpace(*bar, m_melody);
    insert(m_caret.staff, std::move(bar));
    m_caret.x = static_cast<std::int16_t>(m_caret.x + room);
}

void NoteInput::moveToNextSystem() {
    const int m = part().multiplicity();
    // Rounds down to the first staff of the system: staff 5 with 2 staves to a system gives 4. If
    // 4 + 2 reaches the staff count, this is the last system and another is added.
    const int systemStart = m_caret.staff / m * m;
    if (systemStart + m >= staffCount())
        addSystemAfter(systemStart);
    const auto next = static_cast<std::int16_t>(m_caret.staff + m);
    // The caret stays put if there is still no such staff. Otherwise it keeps its place within the
    // system.
    if (next >= staffCount())
        return;
    m_caret = {next, endOf(next)};
}

void NoteInput::addSystemAfter(int lastSystemStart) {
    const int m = part().multiplicity();
    // Taken before the insertion, so it is the index of the first new staff. The loop's second
    // test covers an insertion that gave fewer staves than expected.
    const int before = staffCount();
    m_editor.InsertSystem(static_cast<std::int16_t>(staff(staffCount() - 1).top() + 1));
    // Each new staff reads as the staff of the system above it: its clef with its key.
    for (int k = 0; k < m && before + k < staffCount(); ++k) {
        // Searched from the end of the staff above, so a clef change in the middle of it carries
        // over to the new system.
        const Clef* above = clefInForce(part(), lastSystemStart + k,
                                        staff(lastSystemStart + k).pointObjects().count());
        auto clef = above ? std::make_unique<Clef>(above->clefKind(), above->keySignatureType(),
                                                   above->keySignatureCount())
                          : std::make_unique<Clef>(Clef::Treble, 0, 0);
        staff(before + k).pointObjects().insertAt(std::move(clef), 0);
    }
    m_melody.setModified(true);
}

void NoteInput::moveSelected(int steps) {
    const std::optional<SymbolAt> at = selected();
    if (!at)
        return;
    auto* note = dynamic_cast<NoteBase*>(&staff(at->staff).pointObjects().at(at->index));
    if (note == nullptr)
        return;
    // Here y grows downwards, so a step up takes 3 away: a note at 12 goes to 9, or to -9 for an
    // octave. A note at the end of the range stays there.
    note->setStaffY(static_cast<std::int16_t>(
        std::clamp(note->y() - pixelsPerStep * steps, -StepRange, StepRange)));
    m_melody.setModified(true);
}

void NoteInput::giveAccidental(NoteSign sign) {
    const std::optional<SymbolAt> at = selected();
    if (!at)
        return;
    ObjectList<PointObject>& list = staff(at->staff).pointObjects();
    const auto* note = dynamic_cast<const NoteBase*>(&list.at(at->index));
    if (note == nullptr)
        return;
    // The same key again takes the sign away.
    const NoteSign wanted = signOf(*note) == sign ? NoteSign::None : sign;
    // The old note is destroyed in replaceAt, but its values are read into the new one before the
    // call begins. The index is unchanged, so the new note is the selected one.
    replaceAt(list, at->index, remade(*note, wanted, note->y(), note->duration(), note->dots()));
    m_melody.setModified(true);
}

// With no length given the dots are toggled: none becomes one, and one or more become none.
void NoteInput::changeSelectedLength(std::optional<std::int16_t> length) {
    const std::optional<SymbolAt> at = selected();
    if (!at)
        return;
    PointObject& symbol = staff(at->staff).pointObjects().at(at->index);
    // A length key gives its length; the dot key turns the symbol's one dot on or off.
    if (auto* note = dynamic_cast<NoteBase*>(&symbol)) {
        if (length)
            note->setDuration(*length);
        else
            note->setDots(note->dots() == 0 ? 1 : 0);
    } else if (auto* rest = dynamic_cast<Rest*>(&symbol)) {
        if (length)
            rest->setDuration(*length);
        else
            rest->setDots(rest->dots() == 0 ? 1 : 0);
    }
    m_melody.setModified(true);
}

void NoteInput::selectNeighbour(int direction) {
    std::optional<SymbolAt> at = selected();
    if (!at) {
        // Right has nothing to go on from. Left starts one past the symbols up to the caret, so
        // the first one looked at is the nearest before it.
        if (direction > 0 || !isOn())
            return;
        // Left with nothing selected takes the last note or rest before the caret.
        at = SymbolAt{m_caret.staff, indexAfter(staff(m_caret.staff).pointObjects(), m_caret.x)};
    }
    const ObjectList<PointObject>& list = staff(at->staff).pointObjects();
    // The search stays on this staff; if it meets no note or rest, the selection remains.
    for (int i = at->index + direction; i >= 0 && i < list.count(); i += direction) {
        if (sounds(list.at(i))) {
            m_selected = SymbolAt{at->staff, i};
            break;
        }
    }
    repaint();
}

// Removes the selected symbol, takes the caret back if it was the last thing entered, and selects
// the one before, so that repeated presses delete backwards, on into the system above.
void NoteInput::deleteSelected() {
    const std::optional<SymbolAt> at = selected();
    if (!at)
        return;
    ObjectList<PointObject>& list = staff(at->staff).pointObjects();
    // Read first, since the symbol is gone after the removal.
    const std::int16_t x = list.at(at->index).x();
    list.removeAt(at->index);
    m_selected.reset();
    m_melody.setModified(true);
    if (m_caret.staff == at->staff && x < m_caret.x) {
        // Nothing sounds from the deleted symbol's x up to the caret: entering goes on there,
        // and the bar lines that closed its measure go with it.
        bool soundsLater = false;
        // Starts at x itself, so a remaining note of the same chord counts and holds the caret
        // where it is.
        for (int i = indexFrom(list, x); i < list.count() && list.at(i).x() < m_caret.x; ++i)
            soundsLater = soundsLater || sounds(list.at(i));
        if (!soundsLater) {
            // The index does not advance after a removal, as the next symbol has moved into its
            // place.
            for (int i = indexFrom(list, x); i < list.count() && list.at(i).x() < m_caret.x;) {
                if (dynamic_cast<const Bar*>(&list.at(i)))
                    list.removeAt(i);
                else
                    ++i;
            }
            m_caret.x = x;
        }
    }
    for (int i = at->index - 1; i >= 0; --i) {
        if (sounds(list.at(i))) {
            m_selected = SymbolAt{at->staff, i};
            return;
        }
    }
    // At a staff's start the one before is the last of the same staff of the system above,
    // where entering then goes on.
    const int above = at->staff - part().multiplicity();
    // Staff 3 with 2 staves to a system gives 1; a negative result means the first system, and
    // nothing stays selected.
    if (above < 0)
        return;
    const ObjectList<PointObject>& previous = staff(above).pointObjects();
    for (int i = previous.count() - 1; i >= 0; --i) {
        if (sounds(previous.at(i))) {
            m_selected = SymbolAt{static_cast<std::int16_t>(above), i};
            if (isOn())
                m_caret = {static_cast<std::int16_t>(above), endOf(above)};
            return;
        }
    }
}

void NoteInput::moveToStaff(int direction) {
    const int m = part().multiplicity();
    const int target = m_caret.staff + direction;
    // Keeps the caret within its system: with 2 staves to a system, going down from staff 1 gives
    // 2, and 1 differs from 0. The test for a negative target is needed because -1 / 2 is 0 and
    // would pass as the first system.
    if (target < 0 || target >= staffCount() || target / m != m_caret.staff / m)
        return;
    m_caret = {static_cast<std::int16_t>(target), endOf(target)};
    // Cleared so that the next Delete or arrow key does not change a symbol on the staff just
    // left.
    m_selected.reset();
    repaint();
}
