#pragma once

#include "dialogs/SymbolPalette.h"

#include <array>

/// The accidental that the Notes palette puts on the notes it makes.
enum class Accidental { None, Flat, Natural, Sharp };

/// The Notes palette: twelve note and rest buttons (100 to 111, a note and then the rest of
/// the same duration, whole to thirty-second), the accidentals flat, natural and sharp, the
/// dot toggle and "Cancel", which removes the accidental. Accidentals go only with notes:
/// choosing a rest while an accidental is on, or an accidental while a rest is chosen, only
/// beeps. Making a Notes palette turns the editing state's dot off with its own dot state.
class NotesPalette final : public SymbolPalette {
  public:
    static constexpr int FirstNoteButton = 100;
    static constexpr int NoteButtons = 12;
    static constexpr int FlatButton = 112;
    static constexpr int DotButton = 113;
    static constexpr int NaturalButton = 114;
    static constexpr int SharpButton = 115;
    static constexpr int CancelButton = 116;
    static constexpr std::string_view CancelLabel = "Cancel";

    explicit NotesPalette(PaletteLinks links);

    /// Every press of one of its buttons switches to the palette tool first, even one that
    /// is then refused, except while note input is on: then the buttons only choose the length
    /// and the dot that the keys enter. A note or rest button sets the editing state's length.
    void ButtonPressed(int id) override;
    /// The editing state's length or dot changed elsewhere (a key): the palette chooses the
    /// button of that length, keeping note or rest, takes the dot, and once pressed makes its
    /// cursor again.
    void lengthChanged();
    /// The chosen note with the accidental in force, or the chosen rest.
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override;

    [[nodiscard]] Accidental accidental() const { return m_accidental; }
    [[nodiscard]] bool dotState() const { return m_dotState; }

  protected:
    /// A note as the staff draws it, with its accidental and dot, its head's centre on the hot
    /// spot; a rest's picture, then the dot.
    void drawSymbol(MonoBitmap& bitmap, int scale) const override;
    /// On a note's head, which marks it; a rest's is the cross at (2,2).
    [[nodiscard]] HotSpot hotSpot() const override;
    void showSelection(DialogControls& controls) const override;

  private:
    using Table = std::array<const SymbolTool*, NoteButtons>;

    [[nodiscard]] bool refuses(int id) const;
    [[nodiscard]] const Table& table() const;

    Table m_plain{};
    Table m_flat{};
    Table m_natural{};
    Table m_sharp{};
    Accidental m_accidental = Accidental::None;
    bool m_dotState = false;
};
