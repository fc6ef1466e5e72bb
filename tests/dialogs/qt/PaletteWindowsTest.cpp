/*
 * Runs the notes palette through its real Qt window: the test opens it, clicks its buttons and
 * closes it, and after each stage reads the palette and editing state behind it. The forms must be
 * registered with the host before the palette is opened, since that is where the window comes
 * from.
 */
#include "DottedFlagGuard.h"
#include "dialogs/NotesPalette.h"
#include "dialogs/Palettes.h"
#include "dialogs/qt/DialogForms.h"
#include "platform/qt/QtHost.h"
#include "view/EditingState.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Hidden windows are skipped, as a closed one may still be listed. The result is null when no
// visible dialog has the title.
QDialog* shownWindow(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QDialog*>(widget);
        if (window != nullptr && window->isVisible() && window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

} // namespace

TEST(PaletteWindowsTest, TheNotesWindowDrivesThePaletteAndClosingItEmptiesTheSlot) {
    const DottedFlagGuard restore;
    QtHost host;
    registerDialogForms(host.dialogs());
    EditingState state;
    Palettes palettes({state, host});
    palettes.open(PaletteKind::Notes);
    QDialog* window = shownWindow(QStringLiteral("NOTES"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));

    // The face buttons come in id order: the twelve notes and rests, then flat to sharp.
    const QList<QToolButton*> faces = window->findChildren<QToolButton*>();
    // Stops here on any other count, because the indexes below reach up to 15.
    ASSERT_EQ(faces.size(), 16);
    QToolButton* quarter = faces[4];
    QToolButton* quarterRest = faces[5];
    QToolButton* sharp = faces[15];
    quarter->click();
    sharp->click();
    // Clicked while the sharp is on, the rest must be refused: index 4 stays selected and its
    // button does not stay down.
    quarterRest->click();

    auto* notes = dynamic_cast<NotesPalette*>(palettes.palette(PaletteKind::Notes));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(state.currentPalette(), notes);
    EXPECT_EQ(state.currentTool(), EditingTool::PaletteTool);
    EXPECT_EQ(notes->selectedIndex(), 4);
    EXPECT_EQ(notes->accidental(), Accidental::Sharp);
    EXPECT_NE(notes->cursor(), nullptr);
    EXPECT_TRUE(quarter->isChecked());
    EXPECT_TRUE(sharp->isChecked());
    EXPECT_FALSE(quarterRest->isChecked());

    // Tool buttons are not QPushButtons, so this cannot pick a face.
    window->findChild<QPushButton*>()->click();
    EXPECT_EQ(notes->accidental(), Accidental::None);
    EXPECT_FALSE(sharp->isChecked());

    // Closing empties the slot, so notes is not used again.
    window->close();
    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_EQ(palettes.palette(PaletteKind::Notes), nullptr);
}
