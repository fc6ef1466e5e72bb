#pragma once

#include "platform/Cursor.h"
#include "platform/CursorMasks.h"

#include <string>
#include <vector>

/// A cursor made by the ScriptedCursorHost: its artwork or system name ("C_PENCIL", "Arrow"),
/// or "masks", with the masks it is drawn from at each scale (none for a system cursor).
struct ScriptedCursor final : public Cursor {
    explicit ScriptedCursor(std::string cursorName, std::vector<CursorMasks> cursorMasks = {})
        : name(std::move(cursorName)), masks(std::move(cursorMasks)) {}

    std::string name;
    std::vector<CursorMasks> masks;
};
