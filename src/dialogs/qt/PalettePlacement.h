#pragma once

#include "dialogs/PaletteKind.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

/// The room the window system adds above each palette for its title bar.
inline constexpr int PaletteTitleBar = 28;

/// Where the frame's top-left corner of the palette of `kind` goes, given each palette's
/// size without its frame. The palettes stand in two columns at the right of the main
/// window's frame `owner`, below its menu, tool box and status bar: Notes with Dynamics below
/// it, and beside them Clefs, Bars and Beats. A palette that would pass the bottom of
/// `screen` (the screen's available area) starts at the top of a column further left, and
/// each lies inside `screen` wherever it fits in it at all.
[[nodiscard]] QPoint palettePosition(PaletteKind kind,
                                     const std::function<QSize(PaletteKind)>& sizeOf, QRect owner,
                                     QRect screen);
