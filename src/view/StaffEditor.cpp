/*
 * Carries out the edits on the displayed part, from single symbols to whole systems. Places arrive
 * already hit-tested, as an existing staff's index with offsets from that staff's left end and
 * top. A new symbol goes from the tool's create through insertSymbol into a list sorted by place,
 * an order the halving searches depend on. Edits that go through mark the melody modified and
 * invalidate the edit window, though InsertStaff leaves both to its caller. Inserted and erased
 * staves are also reported to the block selection, which holds staff numbers of its own.
 */
#include "view/StaffEditor.h"

#include "model/Melody.h"
#include "platform/Host.h"
#include "symbols/NewSymbol.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolTool.h"
#include "view/BlockSelection.h"
#include "view/ScoreLayout.h"
#include "view/Scrolling.h"
#include "view/SymbolOrder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::string_view onlyOneSymbol = "Only one such symbol is allowed per staff";

/// Whether an exclusive symbol stands at x.
template <class T> [[nodiscard]] bool exclusiveAt(const ObjectList<T>& list, std::int16_t x) {
    // The search lands on the first symbol at x, so only the run of equal places is read: with
    // places 8, 24, 24, 40 and x 24, indices 1 and 2 are tested and 40 ends the loop. An unsorted
    // list would break this.
    for (int i = indexFrom(list, x); i < list.count() && orderX(list.at(i)) == x; ++i) {
        if (list.at(i).isExclusive())
            return true;
    }
    return false;
}

template <class T> void insertInOrder(ObjectList<T>& list, std::unique_ptr<T> symbol) {
    // The place is read before the symbol is moved away; 24 put into 8, 24, 24, 40 gets index 3.
    const int index = indexAfter(list, orderX(*symbol));
    list.insertAt(std::move(symbol), index);
}

/// The eraser reaches the symbols drawn on the staff wherever it is, those drawn below the
/// staff only from below the bottom line, and nothing else.
[[nodiscard]] bool erasable(const MusicObject& symbol, bool fromBelowStaff) {
    if (symbol.staffClass() == 0)
        return true;
    return symbol.staffClass() == MusicObject::StaffClassBelow && fromBelowStaff;
}

/// Removes the erasable symbols whose place lies less than half a column from x.
template <class T>
[[nodiscard]] bool eraseColumn(ObjectList<T>& list, int x, int halfColumn, bool fromBelowStaff) {
    bool removed = false;
    int i = 0;
    while (i < list.count()) {
        const T& symbol = list.at(i);
        // The distance runs from the sort place, so a continuous symbol is reached by its start
        // alone. With a half column of 8 and x 30, a symbol at 24 goes (6 away) and one at 40
        // stays (10 away).
        if (std::abs(orderX(symbol) - x) < halfColumn && erasable(symbol, fromBelowStaff)) {
            list.removeAt(i);
            removed = true;
            // The next symbol has slid into index i, so advancing would skip it.
            continue;
        }
        ++i;
    }
    return removed;
}

[[nodiscard]] bool holdsSymbols(const Staff& staff) {
    return !staff.pointObjects().isEmpty() || !staff.continuousObjects().isEmpty();
}

} // namespace

void StaffEditor::PlacePointSymbol(const SymbolTool& tool, StaffPoint at, Dotted dotted) {
    Staff& staff = displayedPart().staves().at(at.staff);
    std::optional<NewSymbol> symbol = tool.create(at.staff, at.column, at.y, staff.width(), dotted);
    // No symbol still counts as a change, because a tool may have acted by itself instead of
    // returning something to insert.
    if (!symbol) {
        changed();
        repaint(Erase::Yes);
        return;
    }
    insertSymbol(staff, std::move(*symbol),
                 {.owner = Window::Edit,
                  .text = std::string(onlyOneSymbol),
                  .icon = Icon::Exclamation,
                  .modality = Modality::Task});
}

void StaffEditor::PlaceSpanningSymbol(const SymbolTool& tool, StaffSpan span) {
    // Equal ends are one column and pass. Backwards ones return before the tool is reached, so the
    // melody is not marked modified.
    if (span.end < span.start)
        return;
    Staff& staff = displayedPart().staves().at(span.staff);
    // The start and end travel in the two arguments that carry column and height for a point
    // symbol.
    std::optional<NewSymbol> symbol = tool.create(span.staff, span.start, span.end, 0, Dotted::No);
    if (!symbol) {
        changed();
        repaint(Erase::Yes);
        return;
    }
    insertSymbol(
        staff, std::move(*symbol),
        {.owner = Window::Main, .text = std::string(onlyOneSymbol), .icon = Icon::Exclamation});
}

// Each kind is checked and inserted among its own kind only. Without a point symbol the continuous
// one is dereferenced, so one of the two must be set. A refusal leaves the lists and the modified
// flag untouched.
void StaffEditor::insertSymbol(Staff& staff, NewSymbol symbol, const Message& refusal) {
    const bool refused = symbol.point
                             ? exclusiveAt(staff.pointObjects(), symbol.point->x())
                             : exclusiveAt(staff.continuousObjects(), symbol.continuous->xStart());
    if (refused) {
        m_host.messages().messageBox(refusal);
        return;
    }
    if (symbol.point)
        insertInOrder(staff.pointObjects(), std::move(symbol.point));
    else
        insertInOrder(staff.continuousObjects(), std::move(symbol.continuous));
    changed();
    repaint(Erase::No);
}

void StaffEditor::EraseAt(StaffPoint at) {
    Staff& staff = displayedPart().staves().at(at.staff);
    const bool fromBelowStaff = at.y > Staff::Height;
    const int halfColumn = m_melody.objectWidth() / 2;
    // Both lists are swept in statements of their own: inside one || expression, a removed point
    // symbol would keep the continuous ones from being looked at.
    const bool pointRemoved = eraseColumn(staff.pointObjects(), at.x, halfColumn, fromBelowStaff);
    const bool continuousRemoved =
        eraseColumn(staff.continuousObjects(), at.x, halfColumn, fromBelowStaff);
    if (pointRemoved || continuousRemoved)
        changed();
    repaint(Erase::Yes);
}

void StaffEditor::InsertSystem(std::int16_t y) {
    // Within the part, the repeated calls land at the same index. With two staves per system,
    // spacing 100, tops 100 to 400 and y 250, the first call puts a staff at 300; the second
    // pushes it to 400 and takes 300 itself, and the old 300 and 400 end at 500 and 600.
    for (int k = 0; k < displayedPart().multiplicity(); ++k)
        InsertStaff(y);
    changed();
    UpdateScrollRange();
    repaint(Erase::Yes);
}

void StaffEditor::InsertStaff(std::int16_t y) {
    ObjectList<Staff>& staves = displayedPart().staves();
    const int m = displayedPart().multiplicity();
    const int count = staves.count();
    const std::int16_t spacing = m_melody.pixelsPerStaff();
    // Only the first staff of each system is looked at. Its top is compared unsigned, as in
    // every hit test: a point above the score counts as below it, and the system goes last.
    int i = 0;
    while (i < count &&
           static_cast<std::uint16_t>(staves.at(i).top()) < static_cast<std::uint16_t>(y))
        i += m;
    // Steps of a whole system can overshoot a part-built last one: with 3 staves and 2 per system,
    // i reaches 4 and is cut back to 3.
    i = std::min(i, count);
    // The staves below move before the insertion, so the new one is not shifted with them.
    for (int k = i; k < count; ++k)
        staves.at(k).setTop(static_cast<std::int16_t>(staves.at(k).top() + spacing));
    m_selection.staffInserted(i);
    const auto top = static_cast<std::int16_t>(i == 0 ? spacing : staves.at(i - 1).top() + spacing);
    staves.insertAt(std::make_unique<Staff>(top, m_melody.staffWidth()), i);
    UpdateScrollRange();
}

void StaffEditor::EraseSystem(std::int16_t staff) {
    ObjectList<Staff>& staves = displayedPart().staves();
    const int m = displayedPart().multiplicity();
    const int first = staff / m * m;
    const int end = std::min(first + m, staves.count());
    bool notEmpty = false;
    for (int k = first; k < end; ++k)
        notEmpty = notEmpty || holdsSymbols(staves.at(k));
    if (notEmpty && m_host.messages().messageBox({.owner = Window::Edit,
                                                  .text = "Staff is not empty. Erase anyway?",
                                                  .caption = "WARNING",
                                                  .icon = Icon::Exclamation,
                                                  .buttons = Buttons::YesNoCancel}) != Answer::Yes)
        return;

    // Read before the removal, since the rise is measured from it: with systems at 100, 200 and
    // 300, 400, erasing the first gives 300 - 100 = 200, and the rest lands on 100 and 200.
    const std::int16_t erasedTop = staves.at(first).top();
    for (int k = 0; k < m && first < staves.count(); ++k)
        staves.removeAt(first);
    m_selection.systemErased(first, m);
    if (first < staves.count()) {
        const auto rise = static_cast<std::int16_t>(staves.at(first).top() - erasedTop);
        for (int k = first; k < staves.count(); ++k)
            staves.at(k).setTop(static_cast<std::int16_t>(staves.at(k).top() - rise));
    }
    changed();
    UpdateScrollRange();
    repaint(Erase::Yes);
}

void StaffEditor::MoveColumn(std::int16_t fromStaff, std::int16_t fromColumn, std::int16_t toStaff,
                             std::int16_t toColumn) {
    const int m = displayedPart().multiplicity();
    const auto from = static_cast<std::int16_t>(fromStaff / m * m);
    const auto to = static_cast<std::int16_t>(toStaff / m * m);
    // The block starts and ends at the same column; it must be set before Cut and replaces the
    // earlier selection.
    m_selection.Select(from, fromColumn, from, fromColumn);
    m_selection.Cut();
    m_selection.Paste(to, toColumn);
    changed();
    repaint(Erase::Yes);
}

void StaffEditor::ApplyKeySignature(std::int16_t staff, std::int16_t keySignature) {
    if (PointObject* clef = leadingClef(staff)) {
        // Tens give sharps (0) or flats (1), units the count.
        clef->setKeySignature(static_cast<std::int16_t>(keySignature / 10),
                              static_cast<std::int16_t>(keySignature % 10));
        changed();
    }
    repaint(Erase::Yes);
}

PointObject* StaffEditor::leadingClef(std::int16_t staff) const {
    if (staff == -1)
        return nullptr;
    ObjectList<PointObject>& symbols = displayedPart().staves().at(staff).pointObjects();
    if (symbols.isEmpty())
        return nullptr;
    // The list is sorted by x, so this is the leftmost symbol; a clef further right is not found.
    PointObject& first = symbols.at(0);
    // Only the kind of the answer matters; a clef tells itself by it.
    std::int16_t kind = 0;
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    first.midiInfo(kind, a, b, c);
    return kind == MidiKind::Clef ? &first : nullptr;
}

bool StaffEditor::hasBlock() const {
    return !m_selection.isEmpty();
}

void StaffEditor::MoveBlockNotes(int steps) {
    if (m_selection.isEmpty())
        return;
    Part& part = displayedPart();
    const int m = part.multiplicity();
    const int halfColumn = m_melody.objectWidth() / 2;
    bool moved = false;
    // Goes by systems: lastStaff must lie a multiple of m from firstStaff, or the test for the
    // last system never matches and the right edge stays open.
    for (int first = m_selection.firstStaff(); first <= m_selection.lastStaff(); first += m) {
        // The columns as the block shows them: from its start in its first system to its end
        // in its last, whole systems between.
        const int left =
            first == m_selection.firstStaff() ? m_selection.startX() - halfColumn : INT16_MIN;
        const int right =
            first == m_selection.lastStaff() ? m_selection.endX() + halfColumn : INT16_MAX;
        for (int k = first; k < first + m && k < part.staves().count(); ++k) {
            for (PointObject& symbol : part.staves().at(k).pointObjects()) {
                auto* note = dynamic_cast<NoteBase*>(&symbol);
                // The range is half open: for a block from 24 to 40 and a half column of 8, x from
                // 16 to 47 is moved.
                if (note == nullptr || symbol.x() < left || symbol.x() >= right)
                    continue;
                // A step is 3 pixels; far beyond any ledger line the head stops.
                note->setStaffY(
                    static_cast<std::int16_t>(std::clamp(note->y() - 3 * steps, -3000, 3000)));
                moved = true;
            }
        }
    }
    if (moved)
        changed();
    repaint(Erase::Yes);
}

void StaffEditor::UpdateScrollRange() {
    if (!m_melody.melodyOpen())
        return;
    const ObjectList<Staff>& staves = displayedPart().staves();
    if (staves.isEmpty())
        return;
    // Whole scroll units, the sizes divided unsigned: a negative top, which only a damaged
    // file holds, reads as a far one rather than as a negative range.
    const auto width = static_cast<std::uint16_t>(m_melody.staffWidth());
    auto lastTop = static_cast<std::uint16_t>(staves.at(staves.count() - 1).top());
    // Score display stacks every part, so it reaches further down than the displayed part;
    // the score's coordinates end where 16-bit positions do.
    if (m_melody.scoreDisplay() == ScoreDisplay::Score)
        lastTop = static_cast<std::uint16_t>(
            std::min(ScoreLayout::of(m_melody).lastStaffTop(m_melody.pixelsPerStaff()), INT16_MAX));
    m_host.windows().setScrollRange(
        Window::Edit, {.horizontal = static_cast<std::int16_t>(width / horizontalScrollUnit),
                       .vertical = static_cast<std::int16_t>(lastTop / verticalScrollUnit)});
}

// Looked up on each call, so edits follow the current part.
Part& StaffEditor::displayedPart() const {
    return m_melody.parts().at(m_melody.currentPart());
}

void StaffEditor::changed() {
    m_melody.setModified(true);
}

void StaffEditor::repaint(Erase erase) {
    m_host.windows().invalidate(Window::Edit, erase);
}
