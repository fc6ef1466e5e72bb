#pragma once

#include "dialogs/PaletteKind.h"
#include "platform/qt/QtDialogForm.h"

class QWidget;

/// A palette's form: a small tool window of bitmap buttons under its title text, two
/// buttons a row, each showing its face (button id + 1000) and, while chosen, its pressed
/// face (id + 3000). The five palettes stand in two columns at the right of `parent`.
[[nodiscard]] QtDialogForm paletteForm(PaletteKind kind, QWidget* parent);
