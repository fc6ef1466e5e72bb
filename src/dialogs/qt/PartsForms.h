#pragma once

#include "platform/qt/QtDialogForm.h"

class QWidget;

/// The Parts Layout form, and the form that New Part and Part Attributes share.
[[nodiscard]] QtDialogForm partsLayoutForm(QWidget* parent);
[[nodiscard]] QtDialogForm newPartForm(QWidget* parent);
