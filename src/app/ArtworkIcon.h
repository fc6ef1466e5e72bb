#pragma once

#include <QIcon>
#include <QImage>

#include <string_view>

/// The artwork's black-and-white picture of that name as an image; a null image when there is
/// no such picture.
[[nodiscard]] QImage artworkImage(std::string_view name);
/// The picture as an icon for every size the desktop asks for: enlarged pixel for pixel, so
/// that its lines stay sharp, and smoothed only where it must shrink.
[[nodiscard]] QIcon artworkIcon(std::string_view name);
