/*
 * Connects a Dialog's logic to its Qt window. Signals from the controls and the window's key and
 * close events are passed to the dialog, and a result it gives back ends the window through close.
 * m_open gates this traffic: it is set before the dialog is initialized and cleared before the
 * window is dismissed.
 */
#include "platform/qt/QtDialogRun.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>

QtDialogRun::QtDialogRun(Dialog& dialog, const QtDialogForm& form)
    : m_dialog(&dialog), m_window(form.window), m_controls(form.controls) {
    m_window->installEventFilter(this);
    // Edit boxes and static texts match no branch, so they send the dialog nothing. Naming this as
    // the context makes Qt drop the connections when the run is destroyed.
    for (const auto& [id, widget] : form.controls) {
        const int control = id;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            connect(button, &QAbstractButton::clicked, this,
                    [this, control] { notify(control, Notification::Clicked); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            connect(list, &QListWidget::itemSelectionChanged, this,
                    [this, control] { notify(control, Notification::SelectionChanged); });
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, control] { notify(control, Notification::DoubleClicked); });
        } else if (auto* dropDown = qobject_cast<QComboBox*>(widget)) {
            connect(dropDown, &QComboBox::currentIndexChanged, this,
                    [this, control] { notify(control, Notification::SelectionChanged); });
        } else if (auto* bar = qobject_cast<QAbstractSlider*>(widget)) {
            connect(bar, &QAbstractSlider::actionTriggered, this,
                    [this, control] { notify(control, Notification::Scrolled); });
            // A step of the arrows or the page ends with its value; a thumb drag only when
            // the thumb is let go.
            connect(bar, &QAbstractSlider::valueChanged, this, [this, control, bar] {
                if (!bar->isSliderDown())
                    notify(control, Notification::ScrollEnded);
            });
            connect(bar, &QAbstractSlider::sliderReleased, this,
                    [this, control] { notify(control, Notification::ScrollEnded); });
        }
    }
}

QtDialogRun::~QtDialogRun() {
    if (m_window)
        m_window->deleteLater();
}

int QtDialogRun::exec() {
    m_open = true;
    m_dialog->initialize(m_controls);
    // Blocks in a nested event loop; the number that close passes to done comes back here as the
    // result.
    const int result = m_window->exec();
    m_open = false;
    return result;
}

void QtDialogRun::show() {
    m_open = true;
    m_dialog->initialize(m_controls);
    m_window->show();
}

void QtDialogRun::activate() {
    if (!m_window)
        return;
    m_window->raise();
    m_window->activateWindow();
}

void QtDialogRun::refresh() {
    if (m_dialog && m_open)
        m_dialog->initialize(m_controls);
}

void QtDialogRun::detach() {
    // Cleared before hiding, so that no event set off by the hiding reaches the dialog.
    m_dialog = nullptr;
    m_open = false;
    if (m_window)
        m_window->hide();
}

bool QtDialogRun::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // Escape is reported as a click on control 2 and swallowed, so that QDialog does not
        // reject on its own; the dialog's answer decides whether the window closes.
        notify(2, Notification::Clicked);
        return true;
    case QEvent::Close:
        event->ignore();
        if (m_open && m_dialog != nullptr)
            close(m_dialog->closedByUser());
        return true;
    default:
        return false;
    }
}

void QtDialogRun::notify(int id, Notification notification) {
    if (!m_open || m_dialog == nullptr)
        return;
    // The command may detach this run, so m_dialog is not used after it. No value leaves the
    // window open.
    if (const auto result = m_dialog->command(m_controls, id, notification))
        close(*result);
}

void QtDialogRun::close(int result) {
    // Cleared first, so that a signal or close event raised while the window goes away is not
    // passed to the dialog.
    m_open = false;
    if (m_window)
        m_window->done(result);
}
