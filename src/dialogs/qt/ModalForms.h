#pragma once

#include "platform/qt/QtDialogForm.h"

class QWidget;

/// The forms of the small modal dialogs, each owned by `parent`.
[[nodiscard]] QtDialogForm staffWidthForm(QWidget* parent);
[[nodiscard]] QtDialogForm pageLayoutForm(QWidget* parent);
[[nodiscard]] QtDialogForm keySignatureForm(QWidget* parent);
[[nodiscard]] QtDialogForm aboutForm(QWidget* parent);
[[nodiscard]] QtDialogForm textForm(QWidget* parent);
