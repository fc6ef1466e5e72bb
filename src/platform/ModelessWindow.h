#pragma once

/// A modeless dialog on the screen (a palette). Destroying this object destroys the window
/// if the user has not closed it already.
class ModelessWindow {
  public:
    virtual ~ModelessWindow() = default;

    /// Brings the window to the front and gives it the focus.
    virtual void activate() = 0;
    /// False once the user has closed the window.
    [[nodiscard]] virtual bool isOpen() const = 0;
    /// The dialog's state changed from outside (a key chose another length): it fills its
    /// controls again, as when it was shown. Nothing once the window is closed.
    virtual void refresh() = 0;
};
