#pragma once

#include "platform/CursorMasks.h"
#include "platform/Picture.h"

#include <optional>
#include <string_view>
#include <vector>

/// The artwork's picture of that name (a B_ picture, an icon or a button face), or none when
/// the artwork has no such name. The surfaces look their pictures up here.
[[nodiscard]] std::optional<Picture> artworkPicture(std::string_view name);

/// The artwork's cursor of that name at each scale it is drawn for, 1 first; empty when the
/// artwork has no such cursor. The cursor hosts make their named cursors from these.
[[nodiscard]] std::vector<CursorMasks> artworkCursorMasks(std::string_view name);
