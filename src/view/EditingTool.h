#pragma once

#include <cstdint>

/// The editing tool in force, with the values the tool box and the commands give it. No tool
/// behaves as the palette tool.
enum class EditingTool : std::int16_t {
    None = -1,
    Pencil = 0,
    Eraser = 1,
    Hand = 2,
    Text = 3,
    Block = 4,
    PaletteTool = 6,
    Paste = 7,
    KeySignature = 8,
};
