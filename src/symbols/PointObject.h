#pragma once

#include "symbols/MusicObject.h"

#include <cstdint>

class Melody;

/// The answers of `PointObject::midiInfo` in its kind argument.
struct MidiKind {
    static constexpr std::int16_t Nothing = 0;
    static constexpr std::int16_t Note = 5;
    static constexpr std::int16_t Rest = 6;
    static constexpr std::int16_t Clef = 7;
    static constexpr std::int16_t Bar = 9;
    static constexpr std::int16_t SharpNote = 13;
    static constexpr std::int16_t NaturalNote = 14;
    static constexpr std::int16_t FlatNote = 15;
};

/// A symbol standing at one x, relative to its staff's left end.
class PointObject : public MusicObject {
  public:
    [[nodiscard]] ClassCode isA() const final { return ClassCode::PointObject; }
    [[nodiscard]] std::string_view nameOf() const final { return "PointObject"; }

    [[nodiscard]] std::int16_t x() const { return m_x; }
    /// Moves the symbol, unless its kind stands at a fixed place.
    virtual void setX(std::int16_t x);
    /// Shifts x whatever the kind, as a pasted block moves its symbols.
    void moveBy(std::int16_t dx) { m_x = static_cast<std::int16_t>(m_x + dx); }

    /// The width the symbol takes on the placement grid: one column (the melody's
    /// `objectWidth`) unless the kind says otherwise. The melody is passed, not kept in a
    /// global, because the grid width is one of its page settings.
    [[nodiscard]] virtual std::int16_t horizontalSpace(const Melody& melody) const;

    /// The MIDI query. On entry `kind` holds the clef in force on the staff (0 treble, 1 bass);
    /// on return it says what the symbol is for the export (a `MidiKind`) and a, b and c carry
    /// its data. `MidiKind::Nothing`, with a, b and c untouched, unless the kind says otherwise.
    virtual void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                          std::int16_t& c) const;

    /// In 1/256 of a whole note; 0 for kinds that take no time.
    [[nodiscard]] virtual std::int16_t duration() const;

    /// Sets the key signature (selector 0 sharps, 1 flats); only a clef has one.
    virtual void setKeySignature(std::int16_t selector, std::int16_t count);

  protected:
    PointObject(std::int16_t placementFlags, std::int16_t x)
        : MusicObject(placementFlags), m_x(x) {}

    /// The left edge of the symbol's picture cell on a staff starting at staffLeft.
    [[nodiscard]] int cellLeft(int staffLeft) const { return staffLeft + m_x - CellWidth / 2; }

  private:
    std::int16_t m_x;
};
