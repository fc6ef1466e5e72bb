#pragma once

#include <QIcon>

#include <string_view>

/// The picture as an icon for every size the desktop asks for, each drawn from the artwork's
/// set for its size: the 1x picture at its own size and reduced smoothly below it, the set
/// drawn for each larger whole scale, and beyond the largest set that one enlarged pixel for
/// pixel, so that its lines stay sharp. An empty icon when there is no such picture.
[[nodiscard]] QIcon artworkIcon(std::string_view name);
