#pragma once

#include "platform/Host.h"
#include "platform/qt/QtClipboardHost.h"
#include "platform/qt/QtCursorHost.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtFileHost.h"
#include "platform/qt/QtMessageHost.h"
#include "platform/qt/QtWindowHost.h"

/// Every host service on Qt. Made after the QApplication; the application registers its
/// windows, menu items and dialog factories through `windows()` and `dialogs()`.
class QtHost final : public Host {
  public:
    QtHost();

    QtMessageHost& messages() override { return m_messages; }
    QtDialogHost& dialogs() override { return m_dialogs; }
    QtFileHost& files() override { return m_files; }
    QtCursorHost& cursors() override { return m_cursors; }
    QtWindowHost& windows() override { return m_windows; }
    QtClipboardHost& clipboard() override { return m_clipboard; }

  private:
    QtWindowHost m_windows;
    QtMessageHost m_messages;
    QtDialogHost m_dialogs;
    QtFileHost m_files;
    QtCursorHost m_cursors;
    QtClipboardHost m_clipboard;
};
