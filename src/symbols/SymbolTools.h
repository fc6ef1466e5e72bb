#pragma once

#include "symbols/SymbolTool.h"

#include <memory>
#include <span>
#include <vector>

/// The tools that make symbols, as the palettes show them. They are made once, in a fixed
/// order, on the first call of `instance` (when the first palette is made), and live until
/// the program ends; they hold nothing that changes, so when they are made is never seen.
class SymbolTools {
  public:
    [[nodiscard]] static const SymbolTools& instance();

    /// Whole, half, quarter, eighth, sixteenth and thirty-second, in each of these six.
    [[nodiscard]] std::span<const SymbolTool* const> notes() const { return m_notes; }
    [[nodiscard]] std::span<const SymbolTool* const> rests() const { return m_rests; }
    [[nodiscard]] std::span<const SymbolTool* const> sharpNotes() const { return m_sharpNotes; }
    [[nodiscard]] std::span<const SymbolTool* const> naturalNotes() const { return m_naturalNotes; }
    [[nodiscard]] std::span<const SymbolTool* const> flatNotes() const { return m_flatNotes; }
    /// `KEYSOL`, `KEYFA`.
    [[nodiscard]] std::span<const SymbolTool* const> clefs() const { return m_clefs; }
    /// `BEATC` to `BEAT68`, by beatKind.
    [[nodiscard]] std::span<const SymbolTool* const> beats() const { return m_beats; }
    /// `BAR`, `DOUBLEBAR`, `STARTBAR`, `ENDBAR`.
    [[nodiscard]] std::span<const SymbolTool* const> bars() const { return m_bars; }
    /// `FORTE`, `FORTISSIMO`, `PIANO`, `PIANISSIMO`, then the hairpins `CRESCENDO`,
    /// `DIMINUENDO`: the Dynamics palette's order.
    [[nodiscard]] std::span<const SymbolTool* const> dynamics() const { return m_dynamics; }

  private:
    using Tools = std::vector<const SymbolTool*>;

    SymbolTools();
    /// Keeps the tool alive for the program and lists it in `group`.
    void add(Tools& group, std::unique_ptr<SymbolTool> tool);

    std::vector<std::unique_ptr<SymbolTool>> m_tools;
    Tools m_notes;
    Tools m_rests;
    Tools m_sharpNotes;
    Tools m_naturalNotes;
    Tools m_flatNotes;
    Tools m_clefs;
    Tools m_beats;
    Tools m_bars;
    Tools m_dynamics;
};
