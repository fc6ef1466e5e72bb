/*
 * Makes a text symbol from a modal dialog's answer, with the click's height choosing between two
 * fixed offsets.
 */
#include "view/TextSymbolTool.h"

#include "platform/DialogHost.h"
#include "symbols/Text.h"

TextSymbolTool::TextSymbolTool(DialogHost& dialogs)
    : SymbolTool({}, kindCodes::Text, PlacementCategory::Point), m_dialogs(dialogs) {}

std::optional<NewSymbol> TextSymbolTool::create(std::int16_t, std::int16_t a, std::int16_t b,
                                                std::int16_t, Dotted) const {
    // Must run before text() is read, which otherwise still holds the previously accepted text.
    if (m_dialogs.runModal(m_dialog, Window::Main) != TextDialog::Accepted)
        return std::nullopt;
    const std::int16_t yOffset = b <= 12 ? AboveStaff : BelowStaff;
    return NewSymbol(std::make_unique<Text>(a, yOffset, m_dialog.text()));
}
