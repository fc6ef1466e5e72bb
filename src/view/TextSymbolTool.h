#pragma once

#include "symbols/SymbolTool.h"
#include "view/TextDialog.h"

class DialogHost;

/// The symbol tool behind the tool box's text tool: a click asks for the text in the "Melody text"
/// dialog and places a text above the staff when the click was in its upper half, else below it.
class TextSymbolTool final : public SymbolTool {
  public:
    static constexpr std::int16_t AboveStaff = -21;
    static constexpr std::int16_t BelowStaff = 30;

    explicit TextSymbolTool(DialogHost& dialogs);

    /// a is the grid x and b the click's y below the staff's top (12 or less is the upper
    /// half); nothing when the dialog is cancelled or cannot be shown.
    [[nodiscard]] std::optional<NewSymbol> create(std::int16_t staffIndex, std::int16_t a,
                                                  std::int16_t b, std::int16_t c,
                                                  Dotted dotted) const override;

  private:
    DialogHost& m_dialogs;
    // Running the dialog fills its text buffer; that is the tool's whole state, and making a
    // symbol does not change what the tool is.
    mutable TextDialog m_dialog;
};
