/*
 * Turns a Message into a QMessageBox, runs it until the user answers, and translates the button
 * pressed back into an Answer. Icon, modality and buttons are all set before exec, which blocks
 * until the box closes.
 */
#include "platform/qt/QtMessageHost.h"

#include "platform/qt/QtWindowHost.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return QMessageBox::NoIcon;
}

} // namespace

QtMessageHost::QtMessageHost(const QtWindowHost& windows) : m_windows(windows) {}

Answer QtMessageHost::messageBox(const Message& message) {
    QWidget* owner = message.owner ? m_windows.widget(*message.owner) : nullptr;
    QMessageBox box(qtIcon(message.icon),
                    message.caption ? QString::fromStdString(*message.caption) : QString(),
                    QString::fromStdString(message.text), QMessageBox::NoButton, owner);
    box.setWindowModality(Qt::ApplicationModal);
    switch (message.modality) {
    case Modality::Application:
    case Modality::Task:
        break;
    case Modality::System:
        // Changing a window flag hides a window that is already visible, so this has to come
        // before exec.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        break;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        // Escape and the frame's close button count as Ok too, so the answer needs no look at the
        // button.
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return Answer::Ok;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box without choosing presses Cancel, and below whatever is neither Yes nor
        // No also becomes Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    if (pressed == QMessageBox::Yes)
        return Answer::Yes;
    if (pressed == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

void QtMessageHost::beep() {
    QApplication::beep();
}
