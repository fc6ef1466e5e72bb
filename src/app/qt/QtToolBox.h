#pragma once

#include <QWidget>

class ToolBox;

/// The tool box on the screen: paints through the tool box's logic and hands it the left
/// button presses.
class QtToolBox final : public QWidget {
  public:
    QtToolBox(ToolBox& logic, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    ToolBox& m_logic;
};
