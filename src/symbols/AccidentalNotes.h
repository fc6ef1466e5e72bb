#pragma once

#include "symbols/NotesAndRests.h"

/// A note carrying a sharp: kind 13, a semitone higher.
class SharpNote final : public NoteBase {
  public:
    using NoteBase::NoteBase;

    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    [[nodiscard]] std::string_view kindName() const override { return "SharpNote"; }
    void drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const override;

  private:
    [[nodiscard]] RecordTag recordTag() const override { return RecordTag::SharpNote; }
};

/// A note carrying a natural: kind 14 at the plain pitch; the export cancels the key
/// signature for the note's step from here on.
class NaturalNote final : public NoteBase {
  public:
    using NoteBase::NoteBase;

    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    [[nodiscard]] std::string_view kindName() const override { return "NaturalNote"; }
    void drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const override;

  private:
    [[nodiscard]] RecordTag recordTag() const override { return RecordTag::NaturalNote; }
};

/// A note carrying a flat: kind 15, a semitone lower.
class FlatNote final : public NoteBase {
  public:
    using NoteBase::NoteBase;

    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    [[nodiscard]] std::string_view kindName() const override { return "FlatNote"; }
    void drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const override;

  private:
    [[nodiscard]] RecordTag recordTag() const override { return RecordTag::FlatNote; }
};
