#pragma once

#include "platform/MessageHost.h"

class QtWindowHost;

/// Message boxes as QMessageBox, with exactly the caller's text, caption, icon and
/// buttons. Every box is modal for the whole editor (its palettes included), which is what
/// application and task modality come to for one main window; a system-modal box also
/// stays on top of other programs' windows.
class QtMessageHost final : public MessageHost {
  public:
    explicit QtMessageHost(const QtWindowHost& windows);

    Answer messageBox(const Message& message) override;
    void beep() override;

  private:
    const QtWindowHost& m_windows;
};
