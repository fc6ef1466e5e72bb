#include "dialogs/NotesPalette.h"

#include "platform/DialogControls.h"
#include "platform/Host.h"
#include "symbols/SymbolTools.h"
#include "view/EditingState.h"

#include <algorithm>

namespace {

constexpr std::array<std::string_view, NotesPalette::NoteButtons> pictures{
    "B_FULLNOTE",        "B_FULLPAUSE",      "B_HALFNOTEUP",    "B_HALFPAUSE",
    "B_QUARTERNOTEUP",   "B_QUARTERPAUSE",   "B_EIGHTHNOTEUP",  "B_EIGHTHPAUSE",
    "B_SIXTEENTHNOTEUP", "B_SIXTEENTHPAUSE", "B_THIRTY2NOTEUP", "B_THIRTY2PAUSE"};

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
    std::array<const SymbolTool*, NotesPalette::NoteButtons> table{};
    for (std::size_t i = 0; i < notes.size(); ++i) {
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
    if (index >= 0 && index < NoteButtons)
        drawPicture(bitmap, pictures[std::size_t(index)], scale);
    switch (m_accidental) {
    case Accidental::None:
        break;
    case Accidental::Flat:
        drawPicture(bitmap, "B_FLATUP", scale);
        break;
    case Accidental::Natural:
        drawPicture(bitmap, "B_NATURALUP", scale);
        break;
    case Accidental::Sharp:
        drawPicture(bitmap, "B_SHARPUP", scale);
        break;
    }
    if (m_dotState)
        drawPicture(bitmap, "B_DOTUP", scale);
}

void NotesPalette::showSelection(DialogControls& controls) const {
    for (int i = 0; i < NoteButtons; ++i)
        controls.setChecked(FirstNoteButton + i, hasBeenPressed() && i == selectedIndex());
    for (const int id : {FlatButton, NaturalButton, SharpButton})
        controls.setChecked(id, id == buttonOf(m_accidental));
    controls.setChecked(DotButton, m_dotState);
}
