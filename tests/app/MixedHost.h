#pragma once

#include "platform/Host.h"
#include "platform/qt/QtHost.h"
#include "platform/testing/ScriptedHost.h"

/// The real windows, cursors and clipboard of Qt with the user's answers scripted: message
/// boxes, dialogs and file choosers come from the scripted host, so that a test drives the
/// real main window without anyone at the screen.
class MixedHost final : public Host {
  public:
    MixedHost(ScriptedHost& scripted, QtHost& qt) : m_scripted(scripted), m_qt(qt) {}

    MessageHost& messages() override { return m_scripted; }
    DialogHost& dialogs() override { return m_scripted; }
    FileHost& files() override { return m_scripted; }
    CursorHost& cursors() override { return m_qt.cursors(); }
    WindowHost& windows() override { return m_qt.windows(); }
    ClipboardHost& clipboard() override { return m_qt.clipboard(); }

  private:
    ScriptedHost& m_scripted;
    QtHost& m_qt;
};
