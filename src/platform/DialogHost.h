#pragma once

#include "platform/Window.h"

#include <memory>
#include <optional>

class Dialog;
class ModelessWindow;

/// Runs the dialogs described by Dialog objects.
class DialogHost {
  public:
    virtual ~DialogHost() = default;

    /// Shows the dialog modally over its owner and returns the value it closed with;
    /// returns none when it cannot be shown (no look is known for its resource name).
    [[nodiscard]] virtual std::optional<int> runModal(Dialog& dialog,
                                                      std::optional<Window> owner) = 0;
    /// Creates and shows the dialog as a modeless window owned by `owner`, or returns null
    /// when it cannot be shown. It closes when `command` answers a value (which is not
    /// used) or when the user closes it. The dialog must outlive the returned window.
    [[nodiscard]] virtual std::unique_ptr<ModelessWindow> showModeless(Dialog& dialog,
                                                                       Window owner) = 0;
};
