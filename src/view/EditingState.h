#pragma once

#include "symbols/SymbolTool.h"
#include "view/EditingMode.h"
#include "view/EditingTool.h"

#include <cstdint>
#include <utility>

class Palette;

/// The editing state that the main window, the tool box, the palettes and the edit window
/// share; one instance for the program.
class EditingState {
  public:
    [[nodiscard]] EditingTool currentTool() const { return m_currentTool; }
    /// The palette whose button was pressed last, not owned; null until a button is pressed
    /// and again after any palette closes.
    [[nodiscard]] Palette* currentPalette() const { return m_currentPalette; }
    /// The key code the key signature tool applies: 0 none, 1 to 7 sharps, 11 to 17 for 1 to 7
    /// flats.
    [[nodiscard]] std::int16_t pendingKeySignature() const { return m_pendingKeySignature; }
    /// The Notes palette's dot switch, off at start: every note and rest placed with a
    /// palette's tool is dotted while it is on.
    [[nodiscard]] Dotted dotted() const { return m_dotted; }
    /// The mode that takes the edit window's keys before the tool does, not owned; null while
    /// no mode is on.
    [[nodiscard]] EditingMode* mode() const { return m_mode; }
    /// The length of the notes and rests that the keyboard enters and the Notes palette
    /// places, in 1/256 of a whole note: a quarter at first. The palette and the keys share
    /// it, so that choosing in either changes both.
    [[nodiscard]] std::int16_t noteLength() const { return m_noteLength; }

    /// Choosing a tool, any tool, ends the mode that is on, which hears of it.
    void chooseTool(EditingTool tool) {
        m_currentTool = tool;
        if (EditingMode* ended = std::exchange(m_mode, nullptr))
            ended->ended();
    }
    /// The key signature tool, with the code it applies.
    void chooseKeySignature(std::int16_t code) {
        chooseTool(EditingTool::KeySignature);
        m_pendingKeySignature = code;
    }
    void setCurrentPalette(Palette* palette) { m_currentPalette = palette; }
    void setDotted(Dotted dotted) { m_dotted = dotted; }
    void setNoteLength(std::int16_t length) { m_noteLength = length; }
    /// `mode` must outlive its time as the mode; null turns every mode off.
    void setMode(EditingMode* mode) { m_mode = mode; }
    /// A palette that goes away is no longer current.
    void forget(const Palette& palette) {
        if (m_currentPalette == &palette)
            m_currentPalette = nullptr;
    }

  private:
    EditingTool m_currentTool = EditingTool::None;
    Palette* m_currentPalette = nullptr;
    std::int16_t m_pendingKeySignature = 0;
    Dotted m_dotted = Dotted::No;
    EditingMode* m_mode = nullptr;
    std::int16_t m_noteLength = 64;
};
