#pragma once

#include "platform/Picture.h"

#include <optional>
#include <string_view>

/// The artwork's picture of that name (a B_ picture, an icon or a button face), or none when
/// the artwork has no such name. The surfaces look their pictures up here.
[[nodiscard]] std::optional<Picture> artworkPicture(std::string_view name);
