#pragma once

#include "dialogs/PaletteKind.h"
#include "platform/qt/QtDialogForm.h"

#include <QSize>

class QWidget;

/// A palette's form: a small tool window of bitmap buttons under its title text, two
/// buttons a row (more where `parent`'s screen is too low for it, see paletteColumns), each
/// showing its face (button id + 1000) and, while chosen, its pressed face (id + 3000). It
/// is wide enough for its caption to show whole in the title bar, and opens where
/// palettePosition places it on `parent`'s screen.
[[nodiscard]] QtDialogForm paletteForm(PaletteKind kind, QWidget* parent);

/// What the palette's window measures with `columns` buttons a row, without its frame.
[[nodiscard]] QSize paletteSize(PaletteKind kind, int columns);

/// Two buttons a row, or as few more as make the palette and its title bar fit a screen
/// `screenHeight` high; one row of all its buttons where none does.
[[nodiscard]] int paletteColumns(PaletteKind kind, int screenHeight);
