#include "dialogs/NotesPalette.h"

#include "platform/DialogControls.h"
#include "platform/Host.h"
#include "symbols/MarkSink.h"
#include "symbols/NewSymbol.h"
#include "symbols/SymbolTool.h"
#include "symbols/SymbolTools.h"
#include "view/EditingState.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The rests' pictures, whole to thirty-second, as the palette's buttons show them.
constexpr std::array<std::string_view, NotesPalette::NoteButtons / 2> restPictures{
    "B_FULLPAUSE",   "B_HALFPAUSE",      "B_QUARTERPAUSE",
    "B_EIGHTHPAUSE", "B_SIXTEENTHPAUSE", "B_THIRTY2PAUSE"};

/// Odd buttons and odd selected indexes are rests.
bool isRest(int index) {
    return index % 2 != 0;
}

bool isAccidentalButton(int id) {
    return id == NotesPalette::FlatButton || id == NotesPalette::NaturalButton ||
           id == NotesPalette::SharpButton;
}

/// Notes in the even slots; the rests, where given, in the odd ones.
std::array<const SymbolTool*, NotesPalette::NoteButtons>
interleave(SymbolPalette::Tools notes, SymbolPalette::Tools rests = {}) {
    // Slots that get no tool stay null, as the odd ones do in the accidental tables, which are
    // built without rests.
    std::array<const SymbolTool*, NotesPalette::NoteButtons> table{};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // The fourth note, i = 3, goes to slot 6 and the fourth rest to slot 7, matching buttons
        // 106 and 107. More than six notes would run past the table's twelve slots.
        table[2 * i] = notes[i];
        if (i < rests.size())
            table[2 * i + 1] = rests[i];
    }
    return table;
}

/// The palette's lengths, whole to thirty-second, in 1/256 of a whole note.
constexpr std::array<std::int16_t, NotesPalette::NoteButtons / 2> lengths{256, 128, 64, 32, 16, 8};

/// The pair of buttons of a length; an unknown one is the quarter's.
int lengthSlot(std::int16_t length) {
    const auto* found = std::ranges::find(lengths, length);
    return found == lengths.end() ? 2 : static_cast<int>(found - lengths.begin());
}

std::int16_t lengthOfSlot(int slot) {
    return lengths[static_cast<std::size_t>(slot)];
}

int buttonOf(Accidental accidental) {
    switch (accidental) {
    case Accidental::None:
        // 0 is no button's id, so showSelection then turns all three accidental buttons off.
        return 0;
    case Accidental::Flat:
        return NotesPalette::FlatButton;
    case Accidental::Natural:
        return NotesPalette::NaturalButton;
    case Accidental::Sharp:
        return NotesPalette::SharpButton;
    }
    return 0;
}

/// Where the cursor's note stands: on a staff whose top line is the cursor's top row, at x 16,
/// the middle of its 32-pixel cell from the cursor's left edge, with its head's centre on row
/// 15. That is below the middle line, so the stem goes up, and inside the staff, so the note
/// has no ledger lines.
constexpr int HeadX = 16;
constexpr int HeadY = 15;

/// The pictures a note draws, where it draws them. A note inside the staff draws no ledger
/// lines, and nothing else that is not a picture.
class NotePictures final : public MarkSink {
  public:
    struct Placed {
        std::string name;
        int x;
        int y;
        int width;
        int height;
    };

    [[nodiscard]] const std::vector<Placed>& pictures() const { return m_pictures; }

    void setOwner(const SymbolRef&) override {}
    void picture(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t width,
                 std::int16_t height) override {
        m_pictures.push_back({std::string(name), x, y, width, height});
    }
    void lines(std::span<const Vertex>) override {}
    void rectangle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    Colour fill(Colour fill) override { return fill; }
    void polygon(std::span<const Vertex>) override {}
    void text(std::int16_t, std::int16_t, std::string_view) override {}

  private:
    std::vector<Placed> m_pictures;
};

} // namespace

NotesPalette::NotesPalette(PaletteLinks links)
    : SymbolPalette(PaletteKind::Notes, CancelButton - FirstNoteButton + 1, std::move(links)) {
    const SymbolTools& tools = SymbolTools::instance();
    m_plain = interleave(tools.notes(), tools.rests());
    m_flat = interleave(tools.flatNotes());
    m_natural = interleave(tools.naturalNotes());
    m_sharp = interleave(tools.sharpNotes());
    state().setDotted(Dotted::No);
    setSelectedIndex(2 * lengthSlot(state().noteLength()));
}

void NotesPalette::lengthChanged() {
    setSelectedIndex(2 * lengthSlot(state().noteLength()) + (isRest(selectedIndex()) ? 1 : 0));
    m_dotState = state().dotted() == Dotted::Yes;
    if (hasBeenPressed())
        // A failure has been reported; the palette goes on with its old cursor.
        (void)BuildCursor();
}

void NotesPalette::ButtonPressed(int id) {
    if (!ownsButton(id))
        return;
    // In note input the mouse belongs to the mode, which the palette tool would end.
    if (state().mode() == nullptr)
        choosePaletteTool();
    if (refuses(id)) {
        host().messages().beep();
        notifyChanged();
        return;
    }
    switch (id) {
    case FlatButton:
        m_accidental = Accidental::Flat;
        break;
    case DotButton:
        m_dotState = !m_dotState;
        state().setDotted(m_dotState ? Dotted::Yes : Dotted::No);
        break;
    case NaturalButton:
        m_accidental = Accidental::Natural;
        break;
    case SharpButton:
        m_accidental = Accidental::Sharp;
        break;
    case CancelButton:
        m_accidental = Accidental::None;
        break;
    default:
        setSelectedIndex(id - FirstNoteButton);
        state().setNoteLength(lengthOfSlot((id - FirstNoteButton) / 2));
        break;
    }
    becomeCurrentPalette();
    // A failure has been reported; the palette goes on with its old cursor.
    (void)BuildCursor();
    notifyChanged();
}

const SymbolTool* NotesPalette::currentSymbolTool() const {
    const int index = selectedIndex();
    if (index < 0 || index >= NoteButtons)
        return nullptr;
    return table()[std::size_t(index)];
}

// The rule is checked from both sides: with a flat on, button 101 is refused, and with index 1
// chosen, button 112 is. Without either check a rest could meet an accidental table, whose rest
// slots are null. The dot and Cancel are never refused.
bool NotesPalette::refuses(int id) const {
    const bool restButton =
        id >= FirstNoteButton && id < FirstNoteButton + NoteButtons && isRest(id - FirstNoteButton);
    if (restButton && m_accidental != Accidental::None)
        return true;
    return isAccidentalButton(id) && isRest(selectedIndex());
}

const NotesPalette::Table& NotesPalette::table() const {
    switch (m_accidental) {
    case Accidental::None:
        return m_plain;
    case Accidental::Flat:
        return m_flat;
    case Accidental::Natural:
        return m_natural;
    case Accidental::Sharp:
        return m_sharp;
    }
    return m_plain;
}

void NotesPalette::drawSymbol(MonoBitmap& bitmap, int scale) const {
    const int index = selectedIndex();
    if (index < 0 || index >= NoteButtons)
        return;
    if (isRest(index)) {
        drawPicture(bitmap, restPictures[std::size_t(index / 2)], scale);
        if (m_dotState)
            drawPicture(bitmap, "B_DOTUP", scale);
        return;
    }
    // The note the tool places, drawn by its own rules: the cursor shows the head, the
    // accidental and the dot exactly where a click puts them.
    const SymbolTool* tool = currentSymbolTool();
    const std::optional<NewSymbol> note =
        tool == nullptr ? std::nullopt
                        : tool->create(0, HeadX, HeadY, 0, m_dotState ? Dotted::Yes : Dotted::No);
    if (!note)
        return;
    NotePictures marks;
    note->symbol().emitMarks(marks, StaffPlace{});
    for (const NotePictures::Placed& placed : marks.pictures())
        drawPicture(bitmap, placed.name, scale, placed.x, placed.y, placed.width, placed.height);
}

SymbolPalette::HotSpot NotesPalette::hotSpot() const {
    if (isRest(selectedIndex()))
        return {};
    return {.x = HeadX, .y = HeadY, .mark = HotSpotMark::Picture};
}

void NotesPalette::showSelection(DialogControls& controls) const {
    // Before the first press no note button shows as on, whatever the selected index is.
    for (int i = 0; i < NoteButtons; ++i)
        controls.setChecked(FirstNoteButton + i, hasBeenPressed() && i == selectedIndex());
    for (const int id : {FlatButton, NaturalButton, SharpButton})
        controls.setChecked(id, id == buttonOf(m_accidental));
    controls.setChecked(DotButton, m_dotState);
}
