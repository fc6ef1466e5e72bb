#pragma once

#include "platform/qt/QtDialogForm.h"

class QWidget;

/// The MIDI setup form: the tempo bar with its field, and the parts and instruments lists.
[[nodiscard]] QtDialogForm midiSetupForm(QWidget* parent);
