#pragma once

#include "app/Command.h"
#include "platform/WindowHost.h"

#include <QAbstractScrollArea>

#include <functional>

class EditWindow;

/// The edit window on the screen: a scroll area whose scroll bars count scroll units (80
/// score pixels across, 20 down, times the zoom). Its viewport paints through the edit
/// window's logic on white and hands it every mouse message in client pixels with the scroll
/// position. Ctrl and the mouse wheel zoom about the pointer, through the main window's
/// commands. Key presses go to the edit window's logic; those it leaves scroll as in any
/// scroll area.
class QtEditWindow final : public QAbstractScrollArea {
  public:
    /// `run` carries out a main window command.
    QtEditWindow(EditWindow& logic, std::function<void(Command)> run, QWidget* parent);

    /// Fits the scroll bars' page to the window's size at the zoom; call it when the zoom
    /// changes.
    void updatePageSteps();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    [[nodiscard]] ScrollUnits scrollPosition() const;

    EditWindow& m_logic;
    std::function<void(Command)> m_run;
    /// The wheel's turn towards the next zoom step, in eighths of a degree: fine-grained
    /// wheels and touchpads send less than a step at a time.
    int m_zoomWheel = 0;
};
