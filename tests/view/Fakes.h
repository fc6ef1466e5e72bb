#pragma once

#include "platform/testing/CallLog.h"
#include "symbols/SymbolTool.h"
#include "view/Palette.h"

#include <string>
#include <vector>

/// A tool that logs "create s a b c" ("create s a b c dotted" when told to dot) and makes a quarter
/// note at a (point category) or a crescendo from a to b (continuous category), or only acts and
/// makes nothing.
class RecordingTool final : public SymbolTool {
  public:
    enum class Makes { Symbol, Nothing };

    explicit RecordingTool(PlacementCategory category, Makes makes = Makes::Symbol)
        : SymbolTool("FAKE", 1, category), m_makes(makes) {}

    [[nodiscard]] std::optional<NewSymbol> create(std::int16_t staffIndex, std::int16_t a,
                                                  std::int16_t b, std::int16_t c,
                                                  Dotted dotted) const override;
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
