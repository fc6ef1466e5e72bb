#pragma once

#include "app/MainWindow.h"

#include <QMainWindow>

#include <memory>
#include <utility>
#include <vector>

class Host;
class QAction;
class Melody;
class QtEditWindow;
class QtProgressHost;
class QtStatusBar;
class QtToolBox;
class QtWindowHost;

/// The main window on the screen: the menu "M_SORVEN" and its four accelerators, the tool box,
/// edit window and status bar as children of the client area, the title and the icon. Every
/// command, resize and close request goes to the main window's logic.
class QtMainWindow final : public QMainWindow {
  public:
    /// `host` is what the logic asks; `windows` is the window host in it, with which the
    /// widgets and menu items are registered. The exports run with a progress dialog of the
    /// window's own unless the setup gives one.
    QtMainWindow(Melody& melody, Host& host, QtWindowHost& windows, MainWindowSetup setup);
    ~QtMainWindow() override;

    [[nodiscard]] MainWindow& logic() { return m_logic; }
    [[nodiscard]] QtEditWindow& editWindow() { return *m_editWindow; }
    [[nodiscard]] QtToolBox& toolBox() { return *m_toolBox; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenu(QtWindowHost& windows);
    void run(Command command);
    /// The check marks of the menu as the logic has them.
    void showChecks();

    Melody& m_melody;
    // Before the logic, whose exports run through it.
    std::unique_ptr<QtProgressHost> m_progress;
    MainWindow m_logic;
    QWidget* m_client;
    QtToolBox* m_toolBox;
    QtEditWindow* m_editWindow;
    QtStatusBar* m_statusBar;
    std::vector<std::pair<Command, QAction*>> m_checkable;
};
