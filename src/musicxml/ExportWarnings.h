#pragma once

#include <string>

/// What an export could not carry over as the melody has it and replaced by the nearest value
/// it can hold, counted so that the user is told.
class ExportWarnings {
  public:
    /// A symbol left or right of its staff, placed at the nearest end of the staff's measures.
    void countUnreachedPosition() { ++m_unreachedPositions; }
    /// A text longer than the text dialog makes, or holding characters a file may not hold.
    void countShortenedText() { ++m_shortenedTexts; }
    /// A value outside what the editor makes (only from a damaged file), replaced by the
    /// nearest one that has a meaning.
    void countReplacedValue() { ++m_replacedValues; }
    /// A bar line inside one of the score's measures, which a partwise file cannot show: measure
    /// k is as long in every part, and one part's bar lines measure the score.
    void countHiddenBarLine() { ++m_hiddenBarLines; }
    /// A hairpin that begins while six others of its part are still open, more than the format
    /// numbers; it is left out.
    void countDroppedHairpin() { ++m_droppedHairpins; }

    [[nodiscard]] int unreachedPositions() const { return m_unreachedPositions; }
    [[nodiscard]] int shortenedTexts() const { return m_shortenedTexts; }
    [[nodiscard]] int replacedValues() const { return m_replacedValues; }
    [[nodiscard]] int hiddenBarLines() const { return m_hiddenBarLines; }
    [[nodiscard]] int droppedHairpins() const { return m_droppedHairpins; }
    [[nodiscard]] bool empty() const {
        return m_unreachedPositions == 0 && m_shortenedTexts == 0 && m_replacedValues == 0 &&
               m_hiddenBarLines == 0 && m_droppedHairpins == 0;
    }
    /// One sentence with the counts that are not 0; empty when nothing was replaced.
    [[nodiscard]] std::string summary() const;

  private:
    int m_unreachedPositions = 0;
    int m_shortenedTexts = 0;
    int m_replacedValues = 0;
    int m_hiddenBarLines = 0;
    int m_droppedHairpins = 0;
};
