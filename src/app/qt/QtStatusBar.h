#pragma once

#include <QFrame>

class StatusBar;

/// The status bar on the screen: a bordered strip in the window colour that the status
/// bar's logic writes its line into.
class QtStatusBar final : public QFrame {
  public:
    QtStatusBar(const StatusBar& logic, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const StatusBar& m_logic;
};
