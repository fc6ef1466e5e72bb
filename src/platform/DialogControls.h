#pragma once

#include "platform/Enabled.h"

#include <cstddef>
#include <string>
#include <string_view>

/// The controls of a dialog being shown, addressed by their ids in the dialog's resource:
/// edit boxes, list boxes, radio buttons, scroll bars and push buttons. A dialog's logic
/// reads and sets them through this; none of these calls notifies the dialog.
/// An id the dialog does not have, or of another kind of control, is ignored and reads as
/// empty, -1 or unchecked.
class DialogControls {
  public:
    virtual ~DialogControls() = default;

    /// Edit boxes and static texts. Characters are Latin-1.
    virtual void setText(int id, std::string_view text) = 0;
    [[nodiscard]] virtual std::string text(int id) const = 0;
    /// The user can type at most `length` characters into the box.
    virtual void limitText(int id, std::size_t length) = 0;

    /// List boxes; entries keep the order they were added in.
    virtual void addString(int id, std::string_view text) = 0;
    virtual void deleteString(int id, int index) = 0;
    virtual void clearList(int id) = 0;
    /// Selects the entry, or none with -1 or an index past the end.
    virtual void setSelection(int id, int index) = 0;
    /// The selected entry, or -1 when none is.
    [[nodiscard]] virtual int selection(int id) const = 0;

    /// Radio buttons and check boxes. Checking a radio button does not uncheck the others
    /// of its group; the dialog's logic sets each one.
    virtual void setChecked(int id, bool checked) = 0;
    [[nodiscard]] virtual bool isChecked(int id) const = 0;

    /// Scroll bars: positions run from minimum to maximum inclusive; the bar itself moves
    /// by `line` for its arrows and by `page` for clicks beside the thumb.
    virtual void setScrollRange(int id, int minimum, int maximum) = 0;
    virtual void setScrollSteps(int id, int line, int page) = 0;
    /// A position outside the range goes to the nearer end.
    virtual void setScrollPosition(int id, int position) = 0;
    [[nodiscard]] virtual int scrollPosition(int id) const = 0;

    /// Any control, buttons included.
    virtual void setEnabled(int id, Enabled enabled) = 0;
};
