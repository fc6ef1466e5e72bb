#include "app/qt/QtMainWindow.h"

#include "app/Menu.h"
#include "app/qt/ArtworkIcon.h"
#include "app/qt/QtEditWindow.h"
#include "app/qt/QtStatusBar.h"
#include "app/qt/QtToolBox.h"
#include "model/Melody.h"
#include "platform/qt/QtProgressHost.h"
#include "platform/qt/QtWindowHost.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QShortcut>

#include <map>
#include <utility>

namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QKeySequence keySequence(const Accelerator& accelerator) {
    const Qt::Key key = [&] {
        switch (accelerator.key) {
        case AcceleratorKey::Delete:
            return Qt::Key_Delete;
        case AcceleratorKey::Insert:
            return Qt::Key_Insert;
        case AcceleratorKey::Z:
            return Qt::Key_Z;
        case AcceleratorKey::Y:
            return Qt::Key_Y;
        case AcceleratorKey::Backspace:
            return Qt::Key_Backspace;
        case AcceleratorKey::Plus:
            return Qt::Key_Plus;
        case AcceleratorKey::Equal:
            return Qt::Key_Equal;
        case AcceleratorKey::Minus:
            return Qt::Key_Minus;
        case AcceleratorKey::Zero:
            return Qt::Key_0;
        case AcceleratorKey::Space:
            return Qt::Key_Space;
        case AcceleratorKey::N:
            return Qt::Key_N;
        case AcceleratorKey::O:
            return Qt::Key_O;
        case AcceleratorKey::S:
            return Qt::Key_S;
        case AcceleratorKey::P:
            return Qt::Key_P;
        case AcceleratorKey::Q:
            return Qt::Key_Q;
        }
        return Qt::Key_Delete;
    }();
    const Qt::KeyboardModifiers modifier = [&]() -> Qt::KeyboardModifiers {
        switch (accelerator.modifier) {
        case AcceleratorModifier::None:
            return Qt::NoModifier;
        case AcceleratorModifier::Shift:
            return Qt::ShiftModifier;
        case AcceleratorModifier::Control:
            return Qt::ControlModifier;
        case AcceleratorModifier::ControlShift:
            return Qt::ControlModifier | Qt::ShiftModifier;
        case AcceleratorModifier::Alt:
            return Qt::AltModifier;
        }
        return Qt::ShiftModifier;
    }();
    return QKeySequence(QKeyCombination(modifier, key));
}

MainWindowSetup watchedBy(MainWindowSetup setup, ProgressHost& progress) {
    if (setup.progressHost == nullptr)
        setup.progressHost = &progress;
    return setup;
}

} // namespace

QtMainWindow::QtMainWindow(Melody& melody, Host& host, QtWindowHost& windows, MainWindowSetup setup)
    : m_melody(melody), m_progress(std::make_unique<QtProgressHost>(windows)),
      m_logic(melody, host, watchedBy(std::move(setup), *m_progress)), m_client(new QWidget(this)),
      m_toolBox(new QtToolBox(m_logic.toolBox(), m_client)),
      m_editWindow(new QtEditWindow(
          m_logic.editWindow(), [this](Command command) { run(command); }, m_client)),
      m_statusBar(new QtStatusBar(m_logic.statusBar(), m_client)) {
    setWindowTitle(QStringLiteral("SORVEN"));
    setWindowIcon(artworkIcon("I_SORVEN"));
    // The client area shows the desktop's colour between the children.
    m_client->setBackgroundRole(QPalette::Mid);
    m_client->setAutoFillBackground(true);
    m_client->installEventFilter(this);
    setCentralWidget(m_client);

    windows.registerWindow(Window::Main, this);
    windows.registerWindow(Window::ToolBox, m_toolBox);
    windows.registerWindow(Window::Edit, m_editWindow);
    windows.registerWindow(Window::StatusBar, m_statusBar);
    buildMenu(windows);
    m_logic.setCloseRequest([this] { close(); });
    m_logic.setChecksChanged([this] { showChecks(); });
}

QtMainWindow::~QtMainWindow() {
    m_melody.clearParts();
    // The children forward to the logic, which goes with the members: they go first.
    delete takeCentralWidget();
}

void QtMainWindow::buildMenu(QtWindowHost& windows) {
    std::map<Command, QAction*> actions;
    for (const MenuPopup& popup : mainMenu()) {
        QMenu* menu = menuBar()->addMenu(latin1(popup.title));
        for (const MenuItem& item : popup.items) {
            if (!item.command) {
                menu->addSeparator();
                continue;
            }
            // The text after the tab shows as a key hint only: no item has a shortcut.
            QAction* action = menu->addAction(latin1(item.text));
            action->setEnabled(item.initial == MenuItemState::Enabled);
            action->setVisible(item.initial != MenuItemState::Hidden);
            const Command command = *item.command;
            if (item.check == MenuCheck::Checkable) {
                // The logic says whether it is on; a click only asks it to change.
                action->setCheckable(true);
                action->setChecked(m_logic.isChecked(command));
                m_checkable.emplace_back(command, action);
            }
            connect(action, &QAction::triggered, this, [this, command] { run(command); });
            windows.registerMenuItem(static_cast<int>(command), action);
            actions.emplace(command, action);
        }
    }
    // An accelerator of a grayed item sends nothing, as its menu item would not.
    for (const Accelerator& accelerator : accelerators()) {
        QAction* item = actions.at(accelerator.command);
        auto* shortcut = new QShortcut(keySequence(accelerator), this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(item->isEnabled());
        connect(item, &QAction::enabledChanged, shortcut, &QShortcut::setEnabled);
        const Command command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { run(command); });
    }
}

void QtMainWindow::showChecks() {
    for (const auto& [command, action] : m_checkable)
        action->setChecked(m_logic.isChecked(command));
}

void QtMainWindow::run(Command command) {
    m_logic.dispatch(command);
    showChecks();
    // Note input takes its keys in the edit window, wherever the focus was.
    if (command == Command::NoteInput)
        m_editWindow->setFocus(Qt::OtherFocusReason);
    // A View command changes how many scroll units a page of the edit window holds.
    m_editWindow->updatePageSteps();
    // Cut, Copy, Paste and Key Signature change the tool too; the tool box shows it at once.
    m_toolBox->update();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    if (!m_logic.ConfirmDiscard()) {
        event->ignore();
        return;
    }
    event->accept();
    m_logic.stopPlayback();
    m_logic.endSession();
    // Closing the main window ends the editor, also while palettes are still open: they are
    // windows of their own, which would otherwise keep the application running. A request
    // to quit would not do: it asks every window to close first, and a palette takes its
    // close as its own command and refuses the window system's, which cancels the quit.
    QCoreApplication::exit(0);
}

bool QtMainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize)
        m_logic.WMSize({static_cast<std::int16_t>(m_client->width()),
                        static_cast<std::int16_t>(m_client->height())});
    return QMainWindow::eventFilter(watched, event);
}
