#pragma once

#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"
#include "symbols/SymbolTool.h"
#include "view/Palette.h"

#include <string>
#include <vector>

/// Symbols that draw nothing and log each draw call as "label staffLeft staffTop spacing
/// group", in the order they were asked.
class RecordingPoint final : public PointObject {
  public:
    RecordingPoint(std::string label, std::int16_t x, std::vector<std::string>& log,
                   std::int16_t placementFlags = PlacementFlags::Free)
        : PointObject(placementFlags, x), m_label(std::move(label)), m_log(log) {}

    [[nodiscard]] std::string_view kindName() const override { return "RecordingPoint"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
              std::int16_t staffSpacing, std::int16_t groupPosition) const override;

  private:
    std::string m_label;
    std::vector<std::string>& m_log;
};

class RecordingSpan final : public ContinuousObject {
  public:
    RecordingSpan(std::string label, std::vector<std::string>& log)
        : ContinuousObject(PlacementFlags::Free, 0, 0), m_label(std::move(label)), m_log(log) {}

    [[nodiscard]] std::string_view kindName() const override { return "RecordingSpan"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
              std::int16_t staffSpacing, std::int16_t groupPosition) const override;

  private:
    std::string m_label;
    std::vector<std::string>& m_log;
};

/// A tool that logs "create s a b c" and makes a quarter note at a (point category) or a
/// crescendo from a to b (continuous category), or only acts and makes nothing.
class RecordingTool final : public SymbolTool {
  public:
    enum class Makes { Symbol, Nothing };

    explicit RecordingTool(PlacementCategory category, Makes makes = Makes::Symbol)
        : SymbolTool("FAKE", 1, category), m_makes(makes) {}

    [[nodiscard]] std::optional<NewSymbol> create(std::int16_t staffIndex, std::int16_t a,
                                                  std::int16_t b, std::int16_t c) const override;
    [[nodiscard]] const std::vector<std::string>& calls() const { return m_calls; }

  private:
    Makes m_makes;
    mutable std::vector<std::string> m_calls;
};

/// A palette whose cursor and tool the test sets.
struct FakePalette final : Palette {
    [[nodiscard]] const Cursor* cursor() const override { return shownCursor; }
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override { return tool; }

    const Cursor* shownCursor = nullptr;
    const SymbolTool* tool = nullptr;
};
