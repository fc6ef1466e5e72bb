#pragma once

#include "dialogs/PaletteKind.h"
#include "dialogs/SymbolPalette.h"

#include <array>
#include <memory>

class ModelessWindow;

/// The main window's five palette slots: each palette exists from its Symbols menu command
/// until the user closes it, and the next command for it makes a fresh one.
class Palettes {
  public:
    explicit Palettes(PaletteLinks links);
    Palettes(const Palettes&) = delete;
    Palettes& operator=(const Palettes&) = delete;
    ~Palettes();

    /// The palette commands CmNotes ... CmDynamics: `currentTool` := the palette tool, also
    /// when the palette is open already, which then only comes to the front; otherwise a new
    /// palette opens as a modeless window of the main window. The current palette stays
    /// as it was until one of the palette's buttons is pressed.
    void open(PaletteKind kind);
    /// The editing state's note length or dot changed from the keyboard: the Notes palette,
    /// while it is open, shows it and, once pressed, makes its cursor of it.
    void lengthChanged();
    /// The palette of that kind while its window is open, else null.
    [[nodiscard]] SymbolPalette* palette(PaletteKind kind) const;

  private:
    /// The window goes before its palette.
    struct Slot {
        std::unique_ptr<SymbolPalette> palette;
        std::unique_ptr<ModelessWindow> window;
    };

    [[nodiscard]] std::unique_ptr<SymbolPalette> make(PaletteKind kind) const;

    PaletteLinks m_links;
    std::array<Slot, AllPaletteKinds.size()> m_slots;
};
