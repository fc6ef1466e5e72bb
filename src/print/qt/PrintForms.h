#pragma once

class QtDialogHost;

/// Registers the Qt look of the printer's two dialogs: "PRINTERSETUP" (Select Printer) and
/// "AbortDialog" (Print).
void registerPrintForms(QtDialogHost& dialogs);
