#pragma once

#include "platform/Cursor.h"
#include "platform/CursorHost.h"

#include <optional>
#include <string>

/// A cursor made by the ScriptedCursorHost: its artwork or system name ("C_PENCIL", "Arrow"),
/// or "masks" with the masks it was made from.
struct ScriptedCursor final : public Cursor {
    ScriptedCursor(std::string name, std::optional<CursorMasks> masks = std::nullopt)
        : name(std::move(name)), masks(std::move(masks)) {}

    std::string name;
    std::optional<CursorMasks> masks;
};
