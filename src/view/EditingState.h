#pragma once

#include "view/EditingTool.h"

#include <cstdint>

class Palette;

/// The editing state that the main window, the tool box, the palettes and the edit window
/// share; one instance for the program.
struct EditingState {
    EditingTool currentTool = EditingTool::None;
    /// The palette whose button was pressed last, not owned; null until a button is pressed
    /// and again after any palette closes.
    Palette* currentPalette = nullptr;
    /// The key code the key signature tool applies: 0 none, 1 to 7 sharps, 11 to 17 for 1 to 7
    /// flats.
    std::int16_t pendingKeySignature = 0;
};
