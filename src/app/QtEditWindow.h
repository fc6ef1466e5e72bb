#pragma once

#include "platform/WindowHost.h"

#include <QAbstractScrollArea>

class EditWindow;

/// The edit window on the screen: a scroll area whose scroll bars count scroll units (80
/// pixels across, 20 down). Its viewport paints through the edit window's logic on white and
/// hands it every mouse message in client pixels with the scroll position.
class QtEditWindow final : public QAbstractScrollArea {
  public:
    QtEditWindow(EditWindow& logic, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    [[nodiscard]] ScrollUnits scrollPosition() const;

    EditWindow& m_logic;
};
