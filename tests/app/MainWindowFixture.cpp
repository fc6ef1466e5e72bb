/*
 * Shows the window and waits until it is active, finds menu items by their exact text, and starts
 * a melody through the menu with a scripted dialog result.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

MainWindowFixture::MainWindowFixture() {
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

MainWindowFixture::~MainWindowFixture() {
    // Nothing is to be asked any more when the window goes.
    melody.setModified(false);
}

QAction* MainWindowFixture::menuItem(std::string_view text) const {
    const QString wanted = QString::fromLatin1(text.data(), qsizetype(text.size()));
    // Looks at the direct items of each popup, not into submenus; the first match wins.
    for (const QAction* popup : window.menuBar()->actions()) {
        for (QAction* item : popup->menu()->actions()) {
            if (item->text() == wanted)
                return item;
        }
    }
    ADD_FAILURE() << "no menu item " << text;
    return nullptr;
}

void MainWindowFixture::choose(std::string_view text) const {
    if (QAction* item = menuItem(text))
        item->trigger();
}

void MainWindowFixture::newMelody() {
    // Queued before the trigger, which runs the dialog before it returns.
    scripted.queueDialogResult(496);
    choose("&New...\tCtrl+N");
    ASSERT_TRUE(melody.melodyOpen());
}
