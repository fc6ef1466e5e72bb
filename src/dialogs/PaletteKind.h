#pragma once

#include <array>
#include <string_view>

/// The five palettes of the Symbols menu.
enum class PaletteKind { Notes, Clefs, Beats, Bars, Dynamics };

inline constexpr std::array<PaletteKind, 5> AllPaletteKinds{PaletteKind::Notes, PaletteKind::Clefs,
                                                            PaletteKind::Beats, PaletteKind::Bars,
                                                            PaletteKind::Dynamics};

/// What names and numbers a palette: its dialog resource, the window caption, the title
/// text shown above its buttons, and the id of its first button (the ids follow on, one per
/// button, and name the button faces: id + 1000 normal, id + 3000 pressed).
struct PaletteDescription {
    std::string_view resourceName;
    std::string_view caption;
    std::string_view title;
    int firstButton;
};

[[nodiscard]] PaletteDescription describe(PaletteKind kind);
