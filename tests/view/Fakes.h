#pragma once

#include "platform/testing/CallLog.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"
#include "symbols/SymbolTool.h"
#include "view/Palette.h"

#include <string>
#include <vector>

/// A symbol that draws nothing and logs each draw call as "label staffLeft staffTop spacing
/// group", in the order they were asked: a PointObject or a ContinuousObject, placed by the
/// arguments that class takes after its placement flags.
template <class Base> class Recording final : public Base {
  public:
    template <class... Place>
    Recording(std::string label, std::vector<std::string>& log, std::int16_t placementFlags,
              Place... place)
        : Base(placementFlags, place...), m_label(std::move(label)), m_log(log) {}

    [[nodiscard]] std::string_view kindName() const override { return "Recording"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void draw(Surface&, std::int16_t staffLeft, std::int16_t staffTop, std::int16_t staffSpacing,
              std::int16_t groupPosition) const override {
        m_log.push_back(callLine(m_label, staffLeft, staffTop, staffSpacing, groupPosition));
    }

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
