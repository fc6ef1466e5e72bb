#pragma once

#include "model/RecordTag.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <string_view>

/// A note head at a vertical position, with its duration and augmentation dots.
class NoteBase : public PointObject {
  public:
    static constexpr std::int16_t MiddleLine = 12;

    /// y is in pixels below the staff's top line, one diatonic step every 3.
    NoteBase(std::int16_t x, std::int16_t y, std::int16_t duration, std::int16_t dots)
        : PointObject(PlacementFlags::Free, x), m_y(y), m_duration(duration), m_dots(dots) {}

    [[nodiscard]] std::int16_t y() const { return m_y; }
    /// Moves the head to another line or space, as note input's arrows do. Not "setY", which
    /// reads as a near miss of the virtual setX.
    void setStaffY(std::int16_t y) { m_y = y; }
    [[nodiscard]] std::int16_t duration() const final { return m_duration; }
    void setDuration(std::int16_t duration) { m_duration = duration; }
    [[nodiscard]] std::int16_t dots() const { return m_dots; }
    void setDots(std::int16_t dots) { m_dots = dots; }

    /// Kind 5, the MIDI note number in a (middle C, one ledger line below the treble staff, is
    /// 48; a bass clef reads the same place a sixth and an octave lower), the dotted duration
    /// in b and the diatonic step (0 C to 6 B) in c.
    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;

    /// A head below the middle line (y > 12) takes its stem up, any other head down.
    [[nodiscard]] bool stemUp() const { return m_y > MiddleLine; }

    void printOn(ByteBuffer& out) const final;
    void listFields(FieldSink& sink) const final;
    /// Ledger lines, the picture of the duration with its stem, the accidental and, with
    /// exactly one dot, the dot. A duration that has no picture still gets its accidental
    /// and dot, placed as for a head with a stem.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const final;
    /// Where a head alone stands in a chord or on a beam, whose stem the staff draws: moved
    /// `shift` pixels to the right (the other side of the stem, for a second), the accidental
    /// `accidentalShift` pixels further left than its own place (staggered in a chord), the
    /// dot `dotShift` pixels to the right (beyond a head on the far side).
    struct HeadPlace {
        int shift = 0;
        int accidentalShift = 0;
        int dotShift = 0;
    };
    /// The head alone with its ledger lines, accidental and dot, placed as `where` says; a
    /// whole note has no head picture without stem of its own, and draws as `emitMarks` does.
    void emitHead(MarkSink& sink, const StaffPlace& place, const HeadPlace& where) const;
    /// The dot beside the head; (x, y) is the corner of the note's picture one pixel up.
    virtual void drawDot(MarkSink& sink, std::int16_t x, std::int16_t y) const;
    /// The sign left of the head; (x, y) is the corner of the note's picture one pixel down.
    virtual void drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const = 0;

  protected:
    /// The record tag that tells the note's class.
    [[nodiscard]] virtual RecordTag recordTag() const = 0;
    /// Draws an accidental's picture for `drawAccidental`: `name` beside a whole note, moved
    /// down by wholeNoteDrop, or beside a stem-down head, 3 pixels up; `upName` beside a
    /// stem-up head, at the point itself.
    void drawSign(MarkSink& sink, std::string_view name, std::string_view upName, int wholeNoteDrop,
                  std::int16_t x, std::int16_t y) const;

  private:
    /// Ledger lines from the staff out to the head, centred on `column`.
    void drawLedgerLines(MarkSink& sink, const StaffPlace& place, int column) const;
    /// The accidental and the dot of a note whose picture would have its corner at (left, top).
    void drawSignAndDot(MarkSink& sink, int accidentalLeft, int dotLeft, int top) const;

    std::int16_t m_y;
    std::int16_t m_duration;
    std::int16_t m_dots;
};

/// A note without accidental.
class Note final : public NoteBase {
  public:
    using NoteBase::NoteBase;

    [[nodiscard]] std::string_view kindName() const override { return "Note"; }
    void drawAccidental(MarkSink&, std::int16_t, std::int16_t) const override {}

  private:
    [[nodiscard]] RecordTag recordTag() const override { return RecordTag::Note; }
};

/// A rest, always drawn at the same height of its staff.
class Rest final : public PointObject {
  public:
    Rest(std::int16_t x, std::int16_t duration, std::int16_t dots)
        : PointObject(PlacementFlags::Free, x), m_duration(duration), m_dots(dots) {}

    [[nodiscard]] std::int16_t duration() const override { return m_duration; }
    void setDuration(std::int16_t duration) { m_duration = duration; }
    [[nodiscard]] std::int16_t dots() const { return m_dots; }
    void setDots(std::int16_t dots) { m_dots = dots; }

    /// Kind 6, a 0, the dotted duration in b; c untouched.
    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;

    [[nodiscard]] std::string_view kindName() const override { return "Rest"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// A whole or half rest is a bar hanging from the second line or sitting on the middle
    /// one; the shorter ones are pictures. Then the dot, with exactly one.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;
    /// The dot at the corner (x, y) of its cell.
    virtual void drawDot(MarkSink& sink, std::int16_t x, std::int16_t y) const;

  private:
    std::int16_t m_duration;
    std::int16_t m_dots;
};
