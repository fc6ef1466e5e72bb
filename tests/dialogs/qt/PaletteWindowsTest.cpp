/*
 * Runs the palettes as real Qt windows, which takes a running QApplication. One test clicks the
 * buttons of the Notes window and follows each click into the NotesPalette and the EditingState,
 * then closes the window. The others check the numbers behind the layout: paletteColumns picks the
 * buttons per row for a given height, and paletteSize gives the size that results.
 */
#include "dialogs/NotesPalette.h"
#include "dialogs/Palettes.h"
#include "dialogs/qt/DialogForms.h"
#include "dialogs/qt/PaletteForms.h"
#include "dialogs/qt/PalettePlacement.h"
#include "platform/qt/QtHost.h"
#include "view/EditingState.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Finds a window by its title, since opening a palette hands none back here. Hidden windows are
// passed over, and null means that none is showing.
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
    // Stops the test here if the count is off, as the indices below reach up to 15.
    ASSERT_EQ(faces.size(), 16);
    QToolButton* quarter = faces[4];
    QToolButton* quarterRest = faces[5];
    QToolButton* sharp = faces[15];
    quarter->click();
    sharp->click();
    // The rest is clicked while a sharp is chosen, and the checks below expect it to be turned
    // down: index 4, the quarter note, stays selected and the sharp stays set.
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

    // The faces are tool buttons, so the search for a push button passes them by and finds the one
    // that clears the accidental.
    window->findChild<QPushButton*>()->click();
    EXPECT_EQ(notes->accidental(), Accidental::None);
    EXPECT_FALSE(sharp->isChecked());

    // Closing also drops the palette from Palettes, so the notes pointer must not be used after
    // this.
    window->close();
    EXPECT_EQ(state.currentPalette(), nullptr);
    EXPECT_EQ(palettes.palette(PaletteKind::Notes), nullptr);
}

TEST(PaletteWindowsTest, EachPaletteIsWideEnoughForItsCaptionInTheTitleBar) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const PaletteKind kind : AllPaletteKinds) {
        const PaletteDescription description = describe(kind);
        SCOPED_TRACE(description.caption.data());
        const QString caption =
            QString::fromLatin1(description.caption.data(), qsizetype(description.caption.size()));
        // The caption, and an icon and three buttons as wide as the bar is high.
        EXPECT_GE(paletteSize(kind, paletteColumns(kind, 100000)).width(),
                  QFontMetrics(bold).horizontalAdvance(caption) + 4 * PaletteTitleBar);
    }
}

TEST(PaletteWindowsTest, APaletteTooHighForTheScreenTakesMoreButtonsARow) {
    for (const PaletteKind kind : AllPaletteKinds) {
        SCOPED_TRACE(describe(kind).caption.data());
        // A palette of two buttons is one row already.
        if (paletteColumns(kind, 10) == 2)
            continue;
        // The exact height, title bar included, at which two columns still fit; one pixel less
        // must force more.
        const int usual = paletteSize(kind, 2).height() + PaletteTitleBar;
        EXPECT_EQ(paletteColumns(kind, usual), 2);
        const int columns = paletteColumns(kind, usual - 1);
        EXPECT_GT(columns, 2);
        EXPECT_LE(paletteSize(kind, columns).height() + PaletteTitleBar, usual - 1);
        // One column fewer would still be too high, which shows that the smallest sufficient
        // number was picked.
        EXPECT_GT(paletteSize(kind, columns - 1).height() + PaletteTitleBar, usual - 1);
    }
    // Where no number of buttons a row fits, all of them go in one.
    EXPECT_EQ(paletteColumns(PaletteKind::Notes, 10), NotesPalette::NoteButtons);
}
