#pragma once

#include "symbols/PointObject.h"

#include <cstdint>

/// The staff's clef, which also carries its key signature. It always stands at x 15, which is
/// why its record holds no x.
class Clef final : public PointObject {
  public:
    static constexpr std::int16_t FixedX = 15;
    static constexpr std::int16_t Treble = 0;
    static constexpr std::int16_t Bass = 1;
    /// keySignatureType: 0 none, 1 sharps, 2 flats.
    static constexpr std::int16_t Sharps = 1;
    static constexpr std::int16_t Flats = 2;

    /// clefKind 0 treble, 1 bass; a new clef has no key signature (type 0, count 0).
    Clef(std::int16_t clefKind, std::int16_t keySignatureType, std::int16_t keySignatureCount)
        : PointObject(PlacementFlags::ExclusiveFixed, FixedX), m_clefKind(clefKind),
          m_keySignatureType(keySignatureType), m_keySignatureCount(keySignatureCount) {}

    [[nodiscard]] std::int16_t clefKind() const { return m_clefKind; }
    [[nodiscard]] std::int16_t keySignatureType() const { return m_keySignatureType; }
    [[nodiscard]] std::int16_t keySignatureCount() const { return m_keySignatureCount; }

    /// The clef does not move.
    void setX(std::int16_t x) override;
    /// Room for the clef and a key signature: ((2w + 15) div w) * w + w div 2, 50 for w 20.
    [[nodiscard]] std::int16_t horizontalSpace(const Melody& melody) const override;
    /// Kind 7, a the clef kind, b the key signature type, c its count.
    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    /// Selector 0 gives sharps, 1 flats, anything else changes nothing; the count is taken
    /// only with such a selector and when it is 1 to 7. There is no way back to no signature.
    void setKeySignature(std::int16_t selector, std::int16_t count) override;

    [[nodiscard]] std::string_view kindName() const override { return "Clef"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// The clef's glyph (none for a kind other than treble or bass), then the key signature.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;
    /// The key signature's picture, drawn as beside a treble clef and 6 pixels lower beside a
    /// bass clef; (x, y) is 4 pixels right of the clef's x and 7 above the staff's top.
    /// Nothing without a signature, or for a count that has no picture.
    virtual void drawKeySignature(MarkSink& sink, std::int16_t x, std::int16_t y) const;

  private:
    std::int16_t m_clefKind;
    std::int16_t m_keySignatureType;
    std::int16_t m_keySignatureCount;
};

/// A time signature: beatKind 0 C, 1 cut C, then 2/8, 2/4, 3/8, 3/4, 4/8, 4/4, 6/8.
class Beat final : public PointObject {
  public:
    static constexpr std::int16_t CommonTime = 0;
    static constexpr std::int16_t CutTime = 1;
    /// The digit time signatures' pictures: the staff's five lines and a row above and below.
    static constexpr int DigitsHeight = 27;

    Beat(std::int16_t x, std::int16_t beatKind)
        : PointObject(PlacementFlags::Exclusive, x), m_beatKind(beatKind) {}

    [[nodiscard]] std::int16_t beatKind() const { return m_beatKind; }

    [[nodiscard]] std::string_view kindName() const override { return "Beat"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// The picture of the beatKind; nothing for a kind outside 0 to 8. C and cut C stand in a
    /// cell from 4 rows below the staff's top, the digits from the row above it.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;

  private:
    std::int16_t m_beatKind;
};

/// A bar line: barKind 0 single, 1 double, 2 start bar, 3 end bar. Start and end bars stand
/// at the staff's ends and take no room on the grid.
class Bar final : public PointObject {
  public:
    static constexpr std::int16_t SingleBar = 0;
    static constexpr std::int16_t DoubleBar = 1;
    static constexpr std::int16_t StartBar = 2;
    static constexpr std::int16_t EndBar = 3;

    /// The placement flags follow barKind, also for a bar read from a file.
    Bar(std::int16_t x, std::int16_t barKind);

    [[nodiscard]] std::int16_t barKind() const { return m_barKind; }

    /// Ignored for start and end bars.
    void setX(std::int16_t x) override;
    [[nodiscard]] std::int16_t horizontalSpace(const Melody& melody) const override;
    /// Kind 9, a, b and c untouched: the export ends the effect of naturals at a bar.
    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;

    [[nodiscard]] std::string_view kindName() const override { return "Bar"; }
    void printOn(ByteBuffer& out) const override;
    void listFields(FieldSink& sink) const override;
    /// Lines and filled rectangles from the staff's top line down to its bottom line, or on
    /// to the next staff's top for the first and middle staves of a system (groupPosition 1
    /// and 2). Rectangles are filled black; the previous brush is selected again afterwards.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override;

  private:
    [[nodiscard]] bool standsAtAnEnd() const;

    std::int16_t m_barKind;
};
