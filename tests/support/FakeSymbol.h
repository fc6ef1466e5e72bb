#pragma once

#include "platform/Surface.h"
#include "platform/testing/CallLog.h"
#include "symbols/ContinuousObject.h"
#include "symbols/MarkSink.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a fake point symbol tells the MIDI export: a `MidiKind`, and the values of a, b and c
/// it sets; those it has none for stay untouched, as the real kinds leave them.
struct FakeMidiAnswer {
    std::int16_t kind = MidiKind::Nothing;
    std::optional<std::int16_t> a;
    std::optional<std::int16_t> b;
    std::optional<std::int16_t> c;
};

/// What a fake symbol answers besides drawing: a continuous symbol nothing more than its base.
template <class Base> class FakeSymbolBase : public Base {
  public:
    using Base::Base;
};

/// A point symbol answers the MIDI query with its `FakeMidiAnswer` (by default that it does not
/// sound) and remembers the clef kind it was asked with, -1 until it is asked.
template <> class FakeSymbolBase<PointObject> : public PointObject {
  public:
    using PointObject::PointObject;

    void setMidiAnswer(const FakeMidiAnswer& answer) { m_answer = answer; }
    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    [[nodiscard]] std::int16_t clefKindAsked() const { return m_clefKindAsked; }

  private:
    FakeMidiAnswer m_answer;
    mutable std::int16_t m_clefKindAsked = -1;
};

/// A symbol of kind "Fake" for the tests of what draws, plays and moves symbols: a
/// PointObject or a ContinuousObject, placed by the arguments that class takes (placement
/// flags first). It writes nothing to a file and draws its label and the arguments it was
/// drawn with as a text at (0, 0), so that the drawing log shows where, in what order and with
/// what it was drawn: "text 0 0 \"s0 32 65 65 1\"" (label, staffLeft, staffTop, staffSpacing,
/// groupPosition).
template <class Base> class FakeSymbol final : public FakeSymbolBase<Base> {
  public:
    template <class... Place>
    explicit FakeSymbol(std::string label, Place... place)
        : FakeSymbolBase<Base>(place...), m_label(std::move(label)) {}

    [[nodiscard]] std::string_view kindName() const override { return "Fake"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override {
        sink.text(0, 0,
                  callLine(m_label, place.left, place.top, place.spacing, place.groupPosition));
    }

  private:
    std::string m_label;
};

using FakePoint = FakeSymbol<PointObject>;
using FakeSpan = FakeSymbol<ContinuousObject>;

/// What the fake symbols drew, in drawing order, from a drawing log: "s0 32 65 65 1" for each
/// of their texts; the other calls are left out.
[[nodiscard]] std::vector<std::string> fakesDrawn(const std::vector<std::string>& calls);
