#pragma once

#include "symbols/NewSymbol.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// How a tool is applied: one click places a point symbol, a drag gives a continuous symbol
/// its range.
enum class PlacementCategory : std::int16_t {
    Point = 3,
    Continuous = 4,
};

/// Whether a note or rest tool makes its symbol with one dot; the other tools pay no heed.
enum class Dotted : std::int16_t { No = 0, Yes = 1 };

/// Where each family of tools starts its kind codes. Nothing reads a code: it only tells the
/// tools apart.
namespace kindCodes {
/// A note and then a rest for each duration, from the whole to the thirty-second.
inline constexpr std::int16_t NotesAndRests = 16;
inline constexpr std::int16_t Clefs = 32;
inline constexpr std::int16_t Beats = 48;
inline constexpr std::int16_t Bars = 64;
/// The four dynamics, then the crescendo and the diminuendo.
inline constexpr std::int16_t Dynamics = 80;
inline constexpr std::int16_t Text = 96;
/// Select, cut, copy, paste and delete.
inline constexpr std::int16_t Blocks = 112;
} // namespace kindCodes

/// A way of making one kind of symbol, chosen in a palette and applied with the mouse.
class SymbolTool {
  public:
    SymbolTool(std::string_view name, std::int16_t kindCode, PlacementCategory placementCategory)
        : m_name(name), m_kindCode(kindCode), m_placementCategory(placementCategory) {}
    SymbolTool(const SymbolTool&) = delete;
    SymbolTool& operator=(const SymbolTool&) = delete;
    virtual ~SymbolTool() = default;

    /// Empty for the tools without a name; the palettes name their cursor bitmaps "B_" + name.
    [[nodiscard]] std::string_view name() const { return m_name; }
    [[nodiscard]] std::int16_t kindCode() const { return m_kindCode; }
    [[nodiscard]] PlacementCategory placementCategory() const { return m_placementCategory; }

    /// Makes the tool's symbol, which is in no list yet. For a point tool a is the grid x, b
    /// the click's y below the staff's top and c the staff's width; for a continuous tool a and
    /// b are the start and end x and c is 0. `dotted` is the Notes palette's dot switch at the
    /// moment of the click. Nothing when the tool makes no symbol.
    [[nodiscard]] virtual std::optional<NewSymbol> create(std::int16_t staffIndex, std::int16_t a,
                                                          std::int16_t b, std::int16_t c,
                                                          Dotted dotted) const = 0;

  private:
    std::string_view m_name;
    std::int16_t m_kindCode;
    PlacementCategory m_placementCategory;
};
