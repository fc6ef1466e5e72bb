#pragma once

#include "platform/qt/QtDialogHost.h"

#include <string_view>
#include <vector>

/// A dialog's Qt form under the resource name its logic gives.
struct NamedForm {
    std::string_view resourceName;
    QtDialogHost::Factory factory;
};

/// Every dialog and palette form of the editor.
[[nodiscard]] std::vector<NamedForm> dialogForms();

/// Registers every form of `dialogForms` with the host.
void registerDialogForms(QtDialogHost& host);
