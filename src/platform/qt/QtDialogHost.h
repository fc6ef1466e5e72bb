#pragma once

#include "platform/DialogHost.h"
#include "platform/qt/QtDialogForm.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QWidget;
class QtWindowHost;

/// Runs Dialog objects in Qt windows. The look of each dialog comes from a factory
/// registered under the dialog's resource name by the code that knows it (the dialogs
/// folder); a dialog whose name has no factory cannot be shown.
class QtDialogHost final : public DialogHost {
  public:
    /// Builds the window, with `parent` as its owner, and lists its controls.
    using Factory = std::function<QtDialogForm(QWidget* parent)>;

    explicit QtDialogHost(const QtWindowHost& windows);

    /// Replaces any factory registered under the same name.
    void registerDialog(std::string resourceName, Factory factory);

    [[nodiscard]] std::optional<int> runModal(Dialog& dialog, std::optional<Window> owner) override;
    [[nodiscard]] std::unique_ptr<ModelessWindow> showModeless(Dialog& dialog,
                                                               Window owner) override;

  private:
    [[nodiscard]] std::optional<QtDialogForm> build(const Dialog& dialog,
                                                    std::optional<Window> owner) const;

    const QtWindowHost& m_windows;
    std::map<std::string, Factory, std::less<>> m_factories;
};

/// A dialog's Qt form under the resource name its logic gives.
struct NamedForm {
    std::string_view resourceName;
    QtDialogHost::Factory factory;
};
