#include "app/Menu.h"
#include "app/QtEditWindow.h"
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "symbols/PointObject.h"
#include "symbols/SymbolRecords.h"
#include "view/EditingState.h"

#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include <set>

namespace {

std::string text(const QString& string) {
    return string.toLatin1().toStdString();
}

std::vector<std::uint8_t> written(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

using QtMainWindowTest = MainWindowFixture;

} // namespace

TEST_F(QtMainWindowTest, TheMenuIsTheTableAndOnlyTheAcceleratorsAreKeys) {
    const QList<QAction*> popups = window.menuBar()->actions();
    ASSERT_EQ(std::size_t(popups.size()), mainMenu().size());
    for (std::size_t p = 0; p < mainMenu().size(); ++p) {
        const MenuPopup& popup = mainMenu()[p];
        SCOPED_TRACE(std::string(popup.title));
        EXPECT_EQ(text(popups[qsizetype(p)]->text()), popup.title);
        EXPECT_TRUE(popups[qsizetype(p)]->shortcut().isEmpty());
        const QList<QAction*> items = popups[qsizetype(p)]->menu()->actions();
        ASSERT_EQ(std::size_t(items.size()), popup.items.size());
        for (std::size_t i = 0; i < popup.items.size(); ++i) {
            const MenuItem& item = popup.items[i];
            const QAction* action = items[qsizetype(i)];
            EXPECT_EQ(action->isSeparator(), !item.command);
            if (!item.command)
                continue;
            EXPECT_EQ(text(action->text()), item.text);
            EXPECT_TRUE(action->shortcut().isEmpty()) << item.text;
            EXPECT_EQ(action->isEnabled(), item.initial == MenuItemState::Enabled) << item.text;
        }
    }
    std::set<std::string> keys;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        keys.insert(text(shortcut->key().toString()));
    EXPECT_EQ(keys, (std::set<std::string>{"Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ctrl+Del",
                                           "Ctrl+Z", "Alt+Backspace", "Ctrl+Y", "Ctrl+Shift+Z"}));
    EXPECT_EQ(text(window.windowTitle()), "SORVEN");
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(QtMainWindowTest, NewEnablesTheMenuAndAFileIsSavedAndOpenedAgain) {
    EXPECT_FALSE(menuItem("&Save")->isEnabled());
    EXPECT_FALSE(menuItem("Key Signature")->isEnabled());
    EXPECT_TRUE(menuItem("&Open...")->isEnabled());
    newMelody();
    for (const QAction* popup : window.menuBar()->actions()) {
        for (const QAction* item : popup->menu()->actions()) {
            // A new melody has nothing to undo or redo yet.
            const bool history =
                item->text().startsWith("&Undo") || item->text().startsWith("&Redo");
            EXPECT_EQ(item->isEnabled(), !history) << text(item->text());
        }
    }
    EXPECT_EQ(text(window.windowTitle()), "SORVEN ");

    melody.parts().at(0).staves().insertAt(std::make_unique<Staff>(65, 496), 0);
    melody.setModified(true);
    scripted.queueFile(directory / "song");
    choose("Save &as...");
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(text(window.windowTitle()), "SORVEN song");
    const std::vector<std::uint8_t> saved = fileBytes(directory / "song.SRN");
    EXPECT_EQ(saved, written(melody));

    scripted.queueDialogResult(880);
    choose("&New...");
    EXPECT_EQ(melody.parts().at(0).staves().count(), 0);
    scripted.queueFile(directory / "song.SRN");
    choose("&Open...");
    EXPECT_EQ(written(melody), saved);
    EXPECT_EQ(melody.parts().at(0).staves().count(), 1);
    EXPECT_EQ(text(window.windowTitle()), "SORVEN song");
    EXPECT_TRUE(menuItem("&Save")->isEnabled());
}

TEST_F(QtMainWindowTest, AcceleratorsActOnlyWhileTheirMenuItemIsEnabled) {
    EditingState& state = window.logic().editingState();
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::None);
    newMelody();
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::Paste);
    state.chooseTool(EditingTool::Pencil);
    QTest::keyClick(&window, Qt::Key_Insert);
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::Pencil);
    EXPECT_TRUE(window.isVisible());

    // The menu says "Del", but only Ctrl+Del deletes the block.
    QWidget* client = window.editWindow().viewport();
    state.chooseTool(EditingTool::Pencil);
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(100, 100));
    choose("Clefs");
    scripted.modeless("D_CLEFS")->click(200);
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(Staff::DefaultLeft + 50, 65 + 12));
    const ObjectList<PointObject>& symbols = melody.parts().at(0).staves().at(0).pointObjects();
    ASSERT_EQ(symbols.count(), 1);
    window.logic().blockSelection().Select(0, 10, 0, 200);
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(symbols.count(), 1);
    QTest::keyClick(&window, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(symbols.count(), 0);
}

TEST_F(QtMainWindowTest, ClosingAsksAboutAChangedMelody) {
    newMelody();
    melody.setModified(true);
    scripted.queueAnswer(Answer::Cancel);
    choose("E&xit\tCtrl+X");
    EXPECT_TRUE(window.isVisible());
    scripted.queueAnswer(Answer::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(scripted.shownMessages().size(), 2u);
}
