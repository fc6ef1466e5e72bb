#pragma once

#include "platform/qt/QtDialogHost.h"

#include <string_view>
#include <vector>

/// Every dialog and palette form of the editor.
[[nodiscard]] std::vector<NamedForm> dialogForms();

/// Registers every form of `dialogForms` with the host.
void registerDialogForms(QtDialogHost& host);
