#pragma once

#include "platform/qt/QtDialogHost.h"

#include <vector>

/// The Qt look of the printer's two dialogs: "PRINTERSETUP" (Select Printer) and
/// "AbortDialog" (Print).
[[nodiscard]] std::vector<NamedForm> printForms();

/// Registers every form of `printForms` with the host.
void registerPrintForms(QtDialogHost& dialogs);
