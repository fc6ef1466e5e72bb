/*
 * Offers the block operations as symbol tools: `create` runs a stored action on the block
 * selection and returns no symbol, so its caller gets nothing to insert. The actions hold
 * references to the selection and the melody, so both must outlive the tools.
 */
#include "view/BlockTools.h"

#include "model/Melody.h"
#include "view/BlockSelection.h"

#include <functional>

namespace {

/// A block action: the staff index and the two x values of the click or drag go to `action`.
class BlockAction final : public SymbolTool {
  public:
    using Action = std::function<void(std::int16_t staffIndex, std::int16_t a, std::int16_t b)>;

    BlockAction(std::int16_t kindCode, PlacementCategory category, Action action)
        : SymbolTool({}, kindCode, category), m_action(std::move(action)) {}

    std::optional<NewSymbol> create(std::int16_t staffIndex, std::int16_t a, std::int16_t b,
                                    std::int16_t, Dotted) const override {
        // The method is const, yet each call acts on the selection, so it must not be called
        // merely to find out whether a symbol would result.
        m_action(staffIndex, a, b);
        return std::nullopt;
    }

  private:
    Action m_action;
};

} // namespace

BlockTools::BlockTools(BlockSelection& selection, const Melody& melody) {
    m_select =
        std::make_unique<BlockAction>(kindCodes::Blocks, PlacementCategory::Continuous,
                                      [&selection](std::int16_t s, std::int16_t a, std::int16_t b) {
                                          // Passing one staff for both ends keeps the block within
                                          // a single system.
                                          selection.Select(s, a, s, b);
                                      });
    m_cut = std::make_unique<BlockAction>(kindCodes::Blocks + 1, PlacementCategory::Point,
                                          [&selection](auto, auto, auto) { selection.Cut(); });
    m_copy = std::make_unique<BlockAction>(kindCodes::Blocks + 2, PlacementCategory::Point,
                                           [&selection](auto, auto, auto) { selection.Copy(); });
    m_paste = std::make_unique<BlockAction>(
        kindCodes::Blocks + 3, PlacementCategory::Point,
        [&selection, &melody](std::int16_t s, std::int16_t a, auto) {
            // The part displayed when the tool runs decides, not the one at construction. Staff 5
            // at multiplicity 2 gives 5 / 2 * 2 = 4, the first staff of its system, which Paste
            // expects.
            const std::int16_t m = melody.parts().at(melody.currentPart()).multiplicity();
            selection.Paste(static_cast<std::int16_t>(s / m * m), a);
        });
    m_delete =
        std::make_unique<BlockAction>(kindCodes::Blocks + 4, PlacementCategory::Point,
                                      [&selection](auto, auto, auto) { selection.Delete(); });
}

BlockTools::~BlockTools() = default;
