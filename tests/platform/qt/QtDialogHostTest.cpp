/*
 * Drives real Qt widgets as a user would and checks what the dialog's logic receives and what the
 * host returns. A registered factory builds the window and ties each widget to a control number;
 * the host then lets the Dialog initialise the controls and turns widget signals into command
 * calls. Modal cases act from inside the event loop, as runModal returns only once the dialog has
 * ended, while the modeless case acts directly. The dialogs record each notification, so unwanted
 * ones fail a test just as missing ones do.
 */
#include "platform/qt/QtDialogHost.h"

#include "platform/Dialog.h"
#include "platform/DialogControls.h"
#include "platform/ModelessWindow.h"
#include "platform/qt/QtWindowHost.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records what reaches the dialog's logic: OK (1) closes with the edit box's length,
// Cancel (2) with 0, the frame with 9; list 103 selects; other commands are only noted.
class ProbeDialog final : public Dialog {
  public:
    std::string_view resourceName() const override { return "D_PROBE"; }

    void initialize(DialogControls& controls) override {
        controls.limitText(101, 4);
        controls.addString(103, "496");
        controls.addString(103, "656");
        controls.setSelection(103, 0);
        controls.setChecked(105, true);
        controls.setScrollRange(197, 5, 60);
        controls.setScrollPosition(197, 30);
    }

    // A returned number ends the dialog and becomes its result, while nullopt keeps it open. With
    // "abc" in the box OK gives 3. An empty box gives 0 just as Cancel does, so tests look at the
    // recorded notifications to tell the two apart.
    std::optional<int> command(DialogControls& controls, int id,
                               Notification notification) override {
        received.push_back({id, notification});
        if (id == 1)
            return int(controls.text(101).size());
        if (id == 2)
            return 0;
        return std::nullopt;
    }

    int closedByUser() override { return 9; }

    std::vector<std::pair<int, Notification>> received;
};

// The widgets belong to the window the factory made, so these pointers are meant for use while
// that window exists.
struct ProbeWidgets {
    QLineEdit* box = nullptr;
    QPushButton* ok = nullptr;
    QListWidget* list = nullptr;
    QRadioButton* single = nullptr;
    QRadioButton* score = nullptr;
    QScrollBar* bar = nullptr;
};

// Each call builds a new window and points the caller's struct at its widgets. The struct is
// captured by reference and has to outlive the calls of the factory.
QtDialogHost::Factory probeFactory(ProbeWidgets& widgets) {
    return [&widgets](QWidget* parent) {
        auto* window = new QDialog(parent);
        widgets.box = new QLineEdit(window);
        widgets.ok = new QPushButton("OK", window);
        widgets.list = new QListWidget(window);
        // Qt makes radio buttons with the same parent exclusive, so checking one of these two
        // unchecks the other without further code.
        widgets.single = new QRadioButton("Single part", window);
        widgets.score = new QRadioButton("Score", window);
        widgets.bar = new QScrollBar(Qt::Horizontal, window);
        return QtDialogForm{window,
                            {{101, widgets.box},
                             {1, widgets.ok},
                             {103, widgets.list},
                             {105, widgets.single},
                             {106, widgets.score},
                             {197, widgets.bar}}};
    };
}

class QtDialogHostTest : public testing::Test {
  protected:
    // The name has to equal ProbeDialog's resourceName, by which the host finds the factory.
    QtDialogHostTest() { host.registerDialog("D_PROBE", probeFactory(widgets)); }

    // Runs the dialog modally while `user` acts on its window from inside the event loop.
    std::optional<int> runWithUser(Dialog& dialog, const std::function<void()>& user) {
        // The timer is set before runModal blocks and fires once its event loop runs, when the
        // window is already up. The action has to end the dialog, or runModal would not return.
        QTimer::singleShot(0, user);
        return host.runModal(dialog, std::nullopt);
    }

    QtWindowHost windows;
    QtDialogHost host{windows};
    ProbeWidgets widgets;
};

} // namespace

TEST_F(QtDialogHostTest, InitialisesTheControlsWithoutNotifyingTheDialog) {
    ProbeDialog dialog;

    const auto result = runWithUser(dialog, [&] {
        EXPECT_EQ(widgets.box->maxLength(), 4);
        EXPECT_EQ(widgets.list->count(), 2);
        EXPECT_EQ(widgets.list->currentRow(), 0);
        EXPECT_TRUE(widgets.single->isChecked());
        EXPECT_EQ(widgets.bar->value(), 30);
        // Text set from code changes the box but must not reach the dialog: the OK click is to be
        // the only notification, although initialize also changed the list, the radio button and
        // the scroll bar.
        widgets.box->setText("abc");
        widgets.ok->click();
    });

    EXPECT_EQ(result, 3);
    ASSERT_EQ(dialog.received.size(), 1u);
    EXPECT_EQ(dialog.received[0], (std::pair{1, Notification::Clicked}));
}

TEST_F(QtDialogHostTest, UserInputReachesTheDialogAsNotifications) {
    ProbeDialog dialog;

    const auto result = runWithUser(dialog, [&] {
        // Row 0 is already selected by initialize, so only another row counts as a change.
        widgets.list->setCurrentRow(1);
        // One click yields one notification, for 106; that 105 loses its mark by it is not
        // reported.
        widgets.score->click();
        // A single step is a complete scroll, so it arrives as Scrolled followed by ScrollEnded.
        widgets.bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_FALSE(widgets.single->isChecked()); // the radio group stays exclusive
        widgets.ok->click();
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog.received, (std::vector<std::pair<int, Notification>>{
                                   {103, Notification::SelectionChanged},
                                   {106, Notification::Clicked},
                                   {197, Notification::Scrolled},
                                   {197, Notification::ScrollEnded},
                                   {1, Notification::Clicked},
                               }));
}

TEST_F(QtDialogHostTest, EscapeIsCommandTwoAndTheFrameAsksTheDialog) {

    ProbeDialog escaped;
    const auto escapeResult = runWithUser(escaped, [&] {
        // The key goes to the edit box, which has no use for it, and Qt passes it up to the
        // dialog. The result 0 comes from the probe's answer to command 2.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(widgets.box, &escape);
    });
    EXPECT_EQ(escapeResult, 0);
    EXPECT_EQ(escaped.received,
              (std::vector<std::pair<int, Notification>>{{2, Notification::Clicked}}));

    ProbeDialog closed;
    const auto closeResult = runWithUser(closed, [&] {
        // Closing the frame asks closedByUser, hence the 9, and sends no command.
        auto* window = qobject_cast<QDialog*>(widgets.box->window());
        window->close();
    });
    EXPECT_EQ(closeResult, 9);
    EXPECT_TRUE(closed.received.empty());
}

TEST_F(QtDialogHostTest, ADialogWithoutAFactoryCannotBeShown) {
    // The fixture's host already knows D_PROBE, so a host without any registration is needed here.
    QtWindowHost ownWindows;
    QtDialogHost ownHost(ownWindows);
    ProbeDialog dialog;

    EXPECT_EQ(ownHost.runModal(dialog, Window::Main), std::nullopt);
    EXPECT_EQ(ownHost.showModeless(dialog, Window::Main), nullptr);
}

TEST_F(QtDialogHostTest, ModelessWindowIsOpenUntilTheUserClosesIt) {
    ProbeDialog palette;

    // The call returns at once and no event loop is needed. The palette is declared before the
    // window object and so outlives it.
    const auto window = host.showModeless(palette, Window::Main);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(widgets.list->count(), 2);

    // This button was already checked by initialize; the notification stands for the click, not
    // for a change of state.
    widgets.single->click();
    widgets.box->window()->close();

    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(palette.received,
              (std::vector<std::pair<int, Notification>>{{105, Notification::Clicked}}));
}

TEST_F(QtDialogHostTest, ADropDownListIsAListBoxThatShowsItsSelection) {
    // Fills drop-down 110 and reports what it holds when OK (1) is pressed.
    class DropDownDialog final : public Dialog {
      public:
        std::string_view resourceName() const override { return "D_DROPDOWN"; }
        void initialize(DialogControls& controls) override {
            for (const char* entry : {"HP on LPT1:", "HP on LPT2:", "PDF on FILE:"})
                controls.addString(110, entry);
            // An index past the three entries must change nothing, which the list read later
            // confirms.
            controls.deleteString(110, 5);
            controls.setSelection(110, 1);
        }
        std::optional<int> command(DialogControls& controls, int id,
                                   Notification notification) override {
            received.push_back({id, notification});
            if (id != 1)
                return std::nullopt;
            selectedAtOk = controls.selection(110);
            // Removing the entry before the selected one moves the index from 2 to 1, so "PDF on
            // FILE:" stays selected.
            controls.deleteString(110, 0);
            selectedAfterDelete = controls.selection(110);
            // An index past the end clears the selection, which then reads -1.
            controls.setSelection(110, 7);
            selectedPastTheEnd = controls.selection(110);
            // None of the changes made in this command may come back as a notification; the test
            // expects just the user's choice and the OK.
            controls.clearList(110);
            return 1;
        }
        int closedByUser() override { return 2; }

        std::vector<std::pair<int, Notification>> received;
        // The value -2 is neither an index nor the -1 for no selection, so a command that never
        // ran cannot pass for either.
        int selectedAtOk = -2;
        int selectedAfterDelete = -2;
        int selectedPastTheEnd = -2;
    };
    QComboBox* dropDown = nullptr;
    QPushButton* ok = nullptr;
    host.registerDialog("D_DROPDOWN", [&](QWidget* parent) {
        auto* window = new QDialog(parent);
        dropDown = new QComboBox(window);
        ok = new QPushButton("OK", window);
        return QtDialogForm{window, {{110, dropDown}, {1, ok}}};
    });
    DropDownDialog dialog;
    QStringList shown;
    int shownIndex = -2;
    int countAtEnd = -1;

    // The entries are copied out here and compared after the run, because the drop-down belongs to
    // a window that is certain to exist only while the dialog runs.
    const auto result = runWithUser(dialog, [&] {
        for (int k = 0; k < dropDown->count(); ++k)
            shown.push_back(dropDown->itemText(k));
        shownIndex = dropDown->currentIndex();
        dropDown->setCurrentIndex(2);
        ok->click();
        // The click calls the dialog's command before it returns, so the list is already cleared
        // when it is counted.
        countAtEnd = dropDown->count();
    });

    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown, (QStringList{"HP on LPT1:", "HP on LPT2:", "PDF on FILE:"}));
    EXPECT_EQ(shownIndex, 1);
    EXPECT_EQ(dialog.received,
              (std::vector<std::pair<int, Notification>>{{110, Notification::SelectionChanged},
                                                         {1, Notification::Clicked}}));
    EXPECT_EQ(dialog.selectedAtOk, 2);
    EXPECT_EQ(dialog.selectedAfterDelete, 1);
    EXPECT_EQ(dialog.selectedPastTheEnd, -1);
    EXPECT_EQ(countAtEnd, 0);
}
