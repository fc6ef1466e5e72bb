#pragma once

#include "view/Key.h"

/// A way of editing that, while it is on, takes every key of the edit window before the tool
/// in force does (the keyboard's note input); keys it leaves go on to the tool.
class EditingMode {
  public:
    EditingMode() = default;
    EditingMode(const EditingMode&) = delete;
    EditingMode& operator=(const EditingMode&) = delete;
    virtual ~EditingMode() = default;

    [[nodiscard]] virtual KeyResult keyDown(const Key& key) = 0;
    /// A tool was chosen, which ended the mode; it is no longer the editing state's mode when
    /// this is called.
    virtual void ended() {}
};
