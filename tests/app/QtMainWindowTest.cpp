/*
 * Drives the real main window with menu choices, key presses, mouse clicks and wheel events, then
 * checks the melody, the title, the zoom and the painted pixels. Answers to dialogs, file choosers
 * and questions are queued on the scripted host before the action that asks for them, while
 * modeless palettes are clicked after their menu item has opened them. Melodies are compared as
 * serialized bytes, and pictures pixel by pixel.
 */
#include "app/Menu.h"
#include "app/ScoreFile.h"
#include "app/qt/PngExport.h"
#include "app/qt/QtEditWindow.h"
#include "dialogs/qt/DialogForms.h"
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "symbols/PointObject.h"
#include "symbols/SymbolRecords.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/TextDialog.h"

#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>

namespace {

// One byte per character, so it suits only text within Latin-1; it lets the checks compare with
// plain string literals and print them.
std::string text(const QString& string) {
    return string.toLatin1().toStdString();
}

// Serializes in memory and copies the bytes out, since the buffer ends with the call. Equal
// results mean that two melodies would be saved alike.
std::vector<std::uint8_t> written(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

using QtMainWindowTest = MainWindowFixture;

} // namespace

TEST_F(QtMainWindowTest, TheMenuIsTheTableAndOnlyTheAcceleratorsAreKeys) {
    const QList<QAction*> popups = window.menuBar()->actions();
    // Popups and items are matched with the table by position, so a differing count has to stop
    // the test before anything is indexed.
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
            // A table entry without a command stands for a separator; it has no text or state to
            // compare.
            EXPECT_EQ(action->isSeparator(), !item.command);
            if (!item.command)
                continue;
            EXPECT_EQ(text(action->text()), item.text);
            // The key named after the tab is only part of the item's text. The action itself
            // carries no shortcut; the working keys are the window's QShortcut children, collected
            // below.
            EXPECT_TRUE(action->shortcut().isEmpty()) << item.text;
            // A hidden item is expected to be disabled as well, because only the Enabled state
            // passes here.
            EXPECT_EQ(action->isEnabled(), item.initial == MenuItemState::Enabled) << item.text;
            EXPECT_EQ(action->isVisible(), item.initial != MenuItemState::Hidden) << item.text;
        }
    }
    // A set makes the order of the child objects irrelevant.
    std::set<std::string> keys;
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        keys.insert(text(shortcut->key().toString()));
    // The keys differ from the menu texts on purpose of this check: Exit's text names Ctrl+X, yet
    // Ctrl+Q is the key listed and Ctrl+X is absent, as is a plain Del.
    EXPECT_EQ(keys, (std::set<std::string>{
                        "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ctrl+Del", "Ctrl+Z", "Alt+Backspace",
                        "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0", "Space",
                        "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+P", "Ctrl+Q"}));
    EXPECT_EQ(text(window.windowTitle()), "SORVEN");
    EXPECT_FALSE(window.windowIcon().isNull());
}

TEST_F(QtMainWindowTest, NewEnablesTheMenuAndAFileIsSavedAndOpenedAgain) {
    EXPECT_FALSE(menuItem("&Save\tCtrl+S")->isEnabled());
    EXPECT_FALSE(menuItem("Key Signature")->isEnabled());
    EXPECT_TRUE(menuItem("&Open...\tCtrl+O")->isEnabled());
    newMelody();
    for (const QAction* popup : window.menuBar()->actions()) {
        for (const QAction* item : popup->menu()->actions()) {
            // The slots of the recent files are hidden: this window keeps no list.
            if (!item->isVisible())
                continue;
            // A new melody has nothing to undo or redo yet, and the zoom is at 100 %.
            const bool history =
                item->text().startsWith("&Undo") || item->text().startsWith("&Redo");
            const bool smaller =
                item->text().startsWith("Zoom &Out") || item->text().startsWith("&Actual Size");
            // Separators are not skipped: their text matches none of the prefixes, so they have to
            // be enabled too.
            EXPECT_EQ(item->isEnabled(), !history && !smaller) << text(item->text());
        }
    }
    // The title is the program's name, a space and the name of the melody; a melody without a name
    // leaves the space at the end.
    EXPECT_EQ(text(window.windowTitle()), "SORVEN ");

    // The staff goes straight into the model, past the editor, so the modified flag is set by
    // hand. Saving must then clear it.
    melody.parts().at(0).staves().insertAt(std::make_unique<Staff>(65, 496), 0);
    melody.setModified(true);
    // The queued name has no extension: the file is written as song.SRN, and the title shows it
    // without the extension.
    scripted.queueFile(directory / "song");
    choose("Save &as...\tCtrl+Shift+S");
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(text(window.windowTitle()), "SORVEN song");
    const std::vector<std::uint8_t> saved = fileBytes(directory / "song.SRN");
    EXPECT_EQ(saved, written(melody));

    scripted.queueDialogResult(880);
    choose("&New...\tCtrl+N");
    // The new melody has no staff, so the one counted after Open can only have come from the file.
    EXPECT_EQ(melody.parts().at(0).staves().count(), 0);
    scripted.queueFile(directory / "song.SRN");
    choose("&Open...\tCtrl+O");
    EXPECT_EQ(written(melody), saved);
    EXPECT_EQ(melody.parts().at(0).staves().count(), 1);
    EXPECT_EQ(text(window.windowTitle()), "SORVEN song");
    EXPECT_TRUE(menuItem("&Save\tCtrl+S")->isEnabled());
}

TEST_F(QtMainWindowTest, AcceleratorsActOnlyWhileTheirMenuItemIsEnabled) {
    EditingState& state = window.logic().editingState();
    // Without a melody the Paste item is disabled, and its key must leave the tool alone.
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::None);
    newMelody();
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::Paste);
    // Starting from a known tool shows that neither the plain Ins nor Ctrl+X changes it. Ctrl+X
    // stands in Exit's text, so the window must also still be visible afterwards.
    state.chooseTool(EditingTool::Pencil);
    QTest::keyClick(&window, Qt::Key_Insert);
    QTest::keyClick(&window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(state.currentTool(), EditingTool::Pencil);
    EXPECT_TRUE(window.isVisible());

    // The menu says "Del", but only Ctrl+Del deletes the block.
    QWidget* client = window.editWindow().viewport();
    state.chooseTool(EditingTool::Pencil);
    // With the pencil this click draws the first staff, which the clef needs to stand on.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(100, 100));
    choose("Clefs");
    scripted.modeless("D_CLEFS")->click(200);
    // The staff's top line is at y 65, so 12 pixels further down is the middle of its 24-pixel
    // height.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(Staff::DefaultLeft + 50, 65 + 12));
    // A reference to the live list, so the later counts follow each deletion without fetching it
    // again.
    const ObjectList<PointObject>& symbols = melody.parts().at(0).staves().at(0).pointObjects();
    ASSERT_EQ(symbols.count(), 1);
    // The block stays selected through both key presses, which leaves the Ctrl modifier as the
    // only difference between them.
    window.logic().blockSelection().Select(0, 10, 0, 200);
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(symbols.count(), 1);
    QTest::keyClick(&window, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(symbols.count(), 0);
}

TEST_F(QtMainWindowTest, SpaceStartsAndStopsPlaybackOnceAMelodyIsOpen) {
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(player.isPlaying());
    newMelody();
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(text(menuItem("&Stop\tSpace")->text()), "&Stop\tSpace");
    // This time the key goes to the viewport instead of the window: the shortcut has to work from
    // the child widget that takes the clicks too.
    QTest::keyClick(window.editWindow().viewport(), Qt::Key_Space);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(text(menuItem("&Play\tSpace")->text()), "&Play\tSpace");
}

TEST_F(QtMainWindowTest, ASpaceTypedIntoTheTextDialogIsACharacter) {
    newMelody();
    const std::vector<NamedForm> forms = dialogForms();
    // Searches the forms by their resource name through the projection. The iterator is checked
    // against the end before it is dereferenced.
    const auto named =
        std::ranges::find(forms, std::string_view("D_TEXT"), &NamedForm::resourceName);
    ASSERT_NE(named, forms.end());
    const QtDialogForm form = named->factory(&window);
    form.window->show();
    // A line edit gets keyboard focus only in an active window, so the typing has to wait for
    // that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.window));
    auto* box = qobject_cast<QLineEdit*>(form.controls.at(TextDialog::EditBox));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The main window's Space shortcut must not take the blank: it would start playback and leave
    // "ab" in the box.
    QTest::keyClicks(box, "a b");
    EXPECT_EQ(box->text(), "a b");
    EXPECT_FALSE(player.isPlaying());
    delete form.window;
}

TEST_F(QtMainWindowTest, TheSameClicksAt100And200PercentGiveTheSameMelody) {
    EditingState& state = window.logic().editingState();
    QWidget* client = window.editWindow().viewport();
    // One session, in score pixels; at a zoom every point lands where it shows.
    const auto session = [&](int percent) {
        const auto at = [percent](int x, int y) {
            // Scales score pixels to window pixels: (100, 160) stays as it is at 100 % and becomes
            // (200, 320) at 200 %.
            return QPoint(x * percent / 100, y * percent / 100);
        };
        const auto click = [&](int x, int y) {
            QTest::mouseClick(client, Qt::LeftButton, {}, at(x, y));
        };
        constexpr int left = Staff::DefaultLeft;
        state.chooseTool(EditingTool::Pencil);
        click(100, 100);
        click(100, 160);
        choose("Clefs");
        scripted.modeless("D_CLEFS")->click(200);
        click(left + 50, 65 + 12);
        choose("Notes");
        scripted.modeless("D_NOTES")->click(104);
        for (const auto& [x, y] : {std::pair{100, 9}, {140, 15}, {180, 3}, {220, 21}, {260, 12}})
            click(left + x, 65 + y);
        // The click at y 160 drew the second staff; this note goes 13 pixels below y 125, on that
        // staff and not on the first.
        click(left + 141, 125 + 13);
        choose("Dynamics");
        scripted.modeless("D_DYNAMICS")->click(504);
        // Press and release are sent separately because the dynamics sign is stretched from one
        // point to the other. It becomes the staff's one continuous object.
        QTest::mousePress(client, Qt::LeftButton, {}, at(left + 90, 65 + 30));
        QTest::mouseRelease(client, Qt::LeftButton, {}, at(left + 230, 65 + 30));
        state.chooseTool(EditingTool::Eraser);
        // The notes stand in the middle of their columns, 10 pixels right of where they were
        // placed.
        click(left + 150, 65 + 15);
        // The right button erases as well: this takes the note placed at 220. With the one at 140
        // gone too, six point objects become four.
        QTest::mouseClick(client, Qt::RightButton, {}, at(left + 230, 65 + 21));
        state.chooseTool(EditingTool::Hand);
        // Drags with the hand 20 pixels to the right and 4 down, so the compared bytes cover a
        // move as well.
        QTest::mousePress(client, Qt::LeftButton, {}, at(left + 180, 65 + 3));
        QTest::mouseRelease(client, Qt::LeftButton, {}, at(left + 200, 65 + 7));
        return written(melody);
    };
    newMelody();
    const std::vector<std::uint8_t> actualSize = session(100);
    // The flag is cleared so that the second new melody does not start from a changed one; no
    // answer to a question about saving is queued here.
    melody.setModified(false);
    newMelody();
    choose("Zoom &In\tCtrl++");
    choose("Zoom &In\tCtrl++");
    ASSERT_EQ(window.logic().editWindow().zoom().percent(), 200);
    // Zooming kept the middle of the window in place; the session starts at the top left.
    window.editWindow().horizontalScrollBar()->setValue(0);
    window.editWindow().verticalScrollBar()->setValue(0);
    const std::vector<std::uint8_t> zoomed = session(200);

    EXPECT_EQ(zoomed, actualSize);
    // Equal bytes alone would also result if both sessions had drawn nothing, so the counts pin
    // down what was drawn.
    const Part& part = melody.parts().at(0);
    ASSERT_EQ(part.staves().count(), 2);
    // The clef, three of the five notes, and the second staff's note.
    EXPECT_EQ(part.staves().at(0).pointObjects().count(), 4);
    EXPECT_EQ(part.staves().at(0).continuousObjects().count(), 1);
    EXPECT_EQ(part.staves().at(1).pointObjects().count(), 1);
}

TEST_F(QtMainWindowTest, TheKeysAndCtrlWithTheWheelZoom) {
    newMelody();
    const EditWindow& edit = window.logic().editWindow();
    // Qt gives wheel angles in eighths of a degree, and 120 is one notch of a usual mouse. The
    // event is sent directly and handled before the call returns.
    const auto wheel = [&](int angle) {
        QWheelEvent event(
            QPointF(50, 50), window.editWindow().viewport()->mapToGlobal(QPointF(50, 50)), {},
            QPoint(0, angle), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.editWindow().viewport(), &event);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        int percent;
    };
    // The steps share one window, so each percentage follows from the step before. Half notches
    // add up: 60 leaves 150 %, the next 60 completes 120 and gives 200 %, and -240 goes two levels
    // down to 100 %.
    const Step steps[] = {
        {"Ctrl+=", [&] { QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier); }, 150},
        {"Ctrl++", [&] { QTest::keyClick(&window, Qt::Key_Plus, Qt::ControlModifier); }, 200},
        {"Ctrl+-", [&] { QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier); }, 150},
        {"Ctrl+0", [&] { QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier); }, 100},
        {"a notch up", [&] { wheel(120); }, 150},
        {"half a notch up", [&] { wheel(60); }, 150},
        {"the other half", [&] { wheel(60); }, 200},
        {"two notches down", [&] { wheel(-240); }, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(edit.zoom().percent(), step.percent);
    }
}

TEST_F(QtMainWindowTest, ClosingAsksAboutAChangedMelody) {
    newMelody();
    melody.setModified(true);
    // Cancel keeps the window open; No, queued below, lets it close with the changes unsaved. The
    // question has to come up both times, hence two messages.
    scripted.queueAnswer(Answer::Cancel);
    choose("E&xit\tCtrl+X");
    EXPECT_TRUE(window.isVisible());
    scripted.queueAnswer(Answer::No);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(scripted.shownMessages().size(), 2u);
}

// What the window really paints on decides the picture set: a window rendered into an image of
// two device pixels to a pixel, as a high-density screen's window is, shows what the --scale 2
// export shows, pictures from the 2x set and lines two device pixels wide.
TEST_F(QtMainWindowTest, AtTwoDevicePixelsToAPixelTheWindowDrawsAsTheScaleTwoExport) {
    const std::string scoreFile = SORVEN_SCORE_TEST_DATA "/every-kind.SRN";
    scripted.queueFile(scoreFile);
    choose("&Open...\tCtrl+O");
    QWidget* client = window.editWindow().viewport();
    // Twice the size together with a ratio of 2 keeps the logical size: a client of 400 by 300
    // fills 800 by 600 device pixels.
    QImage shown(client->size() * 2, QImage::Format_RGB32);
    shown.setDevicePixelRatio(2);
    client->render(&shown);

    // Read separately from the file, so the export does not depend on the window's melody. The
    // read returns something true on failure.
    Melody exported;
    ASSERT_FALSE(readScoreFile(scoreFile, exported));
    OutputOptions options;
    options.scale = 2;
    std::ostringstream err;
    ASSERT_EQ(exportPng(exported, directory / "two.png", options, err), 0) << err.str();
    const QImage expected(QString::fromStdString(directory / "two.png"));
    ASSERT_FALSE(expected.isNull());
    // The window and the exported page may differ in size, so only the part they share from the
    // top left corner is compared.
    const QRect both = shown.rect() & expected.rect();
    ASSERT_GT(both.height(), 2 * (65 + 30)); // the first staff at least
    // Counting first gives one failure with a total instead of one for each pixel.
    int mismatches = 0;
    for (int y = 0; y < both.height(); ++y) {
        for (int x = 0; x < both.width(); ++x)
            mismatches += shown.pixel(x, y) != expected.pixel(x, y);
    }
    EXPECT_EQ(mismatches, 0);
}

// The Notes palette's cursor shows the note where a click puts it: what the window newly
// paints black after the click is exactly the cursor's black pixels round the pointer, the
// head on the hot spot, at 100 % and at 200 % from the 2x pictures.
TEST_F(QtMainWindowTest, ANoteLandsWhereTheNotesCursorShowedIt) {
    struct Case {
        const char* name;
        std::vector<int> buttons;
        int percent;
    };
    const Case cases[] = {
        {"quarter", {104}, 100},
        {"dotted flat eighth", {106, 112, 113}, 100},
        {"dotted sharp whole", {100, 115, 113}, 100},
        {"natural sixteenth at 200 %", {108, 114}, 200},
        {"dotted flat whole at 200 %", {100, 112, 113}, 200},
    };
    QWidget* client = window.editWindow().viewport();
    // A point outside the image counts as not black, so callers need no bounds check. Gray values
    // below 128 count as black.
    const auto blackIn = [](const QImage& image, int x, int y) {
        return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
    };
    // Renders the widget itself, so the mouse pointer is not in the picture.
    const auto shot = [&] {
        QImage image(client->size(), QImage::Format_RGB32);
        client->render(&image);
        return image;
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        newMelody();
        // The pencil draws the first staff.
        window.logic().editingState().chooseTool(EditingTool::Pencil);
        QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(100, 100));
        ASSERT_EQ(melody.parts().at(0).staves().count(), 1);
        // Steps up only as far as the row needs: none at 100 %, and 150 then 200 for the larger
        // rows. The check below catches a step that overshoots.
        while (window.logic().editWindow().zoom().percent() < row.percent)
            choose("Zoom &In\tCtrl++");
        ASSERT_EQ(window.logic().editWindow().zoom().percent(), row.percent);
        window.editWindow().horizontalScrollBar()->setValue(0);
        window.editWindow().verticalScrollBar()->setValue(0);
        choose("Notes");
        for (const int id : row.buttons)
            scripted.modeless("D_NOTES")->click(id);

        // The middle of the fifth column, in the third space: the note's stem goes up, as the
        // cursor's does. The pointer stands in the middle of that pixel's square.
        const Staff& staff = melody.parts().at(0).staves().at(0);
        const int zoom = row.percent / 100;
        const int objectWidth = melody.objectWidth();
        // Supposing a left edge of 32 and columns 20 wide, x is 32 + 80 + 10 = 122 at 100 % and
        // 122 * 2 + 1 = 245 at 200 %.
        const QPoint at((staff.left() + 4 * objectWidth + objectWidth / 2) * zoom + zoom / 2,
                        (staff.top() + 15) * zoom + zoom / 2);
        // Taken after the palette's buttons are pressed, since they decide the shape, and before
        // the click changes anything. A cursor pixel is black only where both the bitmap and the
        // mask are set.
        const QCursor cursor = client->cursor();
        const QImage shape = cursor.bitmap().toImage();
        const QImage opaque = cursor.mask().toImage();
        ASSERT_FALSE(shape.isNull());
        // The staff is already black in places; this picture tells old black from new.
        const QImage before = shot();
        QTest::mouseClick(client, Qt::LeftButton, {}, at);
        const QImage after = shot();
        ASSERT_EQ(staff.pointObjects().count(), 1);

        // Cursor pixel (x, y) shows at the pointer less the hot spot.
        const QPoint corner = at - cursor.hotSpot();
        const auto cursorBlack = [&](int x, int y) {
            const QPoint pixel = QPoint(x, y) - corner;
            return shape.rect().contains(pixel) && blackIn(shape, pixel.x(), pixel.y()) &&
                   blackIn(opaque, pixel.x(), pixel.y());
        };
        int shown = 0;
        int misplaced = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const bool inCursor = cursorBlack(x, y);
                const bool painted = blackIn(after, x, y);
                shown += inCursor;
                // Counts a cursor pixel that was not painted black, and a black pixel outside the
                // cursor that was not black before. Old staff lines outside the cursor are left
                // out.
                misplaced += inCursor != painted && (inCursor || !blackIn(before, x, y));
            }
        }
        // An empty cursor would match an unchanged window, so a minimum of black is required: more
        // than 20 pixels at 100 %, more than 80 at 200 %.
        EXPECT_GT(shown, 20 * zoom * zoom);
        EXPECT_EQ(misplaced, 0);
        // The head, hollow or filled, has its edges on both sides of the pointer.
        const auto paintedWithin = [&](int from, int to) {
            for (int x = from; x <= to; ++x) {
                if (blackIn(after, at.x() + x, at.y()) && !blackIn(before, at.x() + x, at.y()))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(paintedWithin(-5 * zoom, 0));
        EXPECT_TRUE(paintedWithin(0, 5 * zoom));
        melody.setModified(false);
    }
}
