#pragma once

#include "platform/ClipboardHost.h"
#include "platform/CursorHost.h"
#include "platform/DialogHost.h"
#include "platform/FileHost.h"
#include "platform/MessageHost.h"
#include "platform/WindowHost.h"

/// Every window-system service the editor's logic uses, grouped by purpose. A unit that
/// needs only one group takes that interface, so that its test fake stays small.
class Host {
  public:
    virtual ~Host() = default;

    virtual MessageHost& messages() = 0;
    virtual DialogHost& dialogs() = 0;
    virtual FileHost& files() = 0;
    virtual CursorHost& cursors() = 0;
    virtual WindowHost& windows() = 0;
    virtual ClipboardHost& clipboard() = 0;
};
