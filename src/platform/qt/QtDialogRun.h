#pragma once

#include "platform/Dialog.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/qt/QtDialogForm.h"

#include <QObject>
#include <QPointer>

class QDialog;

/// One showing of a Dialog in the window its factory built: passes the controls'
/// notifications to the dialog's logic, turns the Escape key into command 2 and a close
/// from the frame into closedByUser, and closes the window when the logic answers a result.
class QtDialogRun final : public QObject {
  public:
    QtDialogRun(Dialog& dialog, const QtDialogForm& form);
    /// Deletes the window.
    ~QtDialogRun() override;

    /// Initialises the dialog and runs it modally; returns the value it closed with.
    [[nodiscard]] int exec();
    /// Initialises the dialog and shows it without waiting.
    void show();
    void activate();
    /// Fills the controls again from the dialog, while the dialog is attached.
    void refresh();
    [[nodiscard]] bool isOpen() const { return m_open; }
    /// Hides the window and passes nothing more to the dialog, which may be gone already.
    void detach();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void notify(int id, Notification notification);
    void close(int result);

    Dialog* m_dialog;
    QPointer<QDialog> m_window;
    QtDialogControls m_controls;
    bool m_open = false;
};
