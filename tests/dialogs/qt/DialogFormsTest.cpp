/*
 * Checks the Qt forms against the dialog and palette logic that runs on them. A table of cases
 * pairs each form's resource name and caption with a way to build its logic and the control ids
 * that logic uses. For each case the first test builds the form, looks its controls up by id, then
 * starts the logic on them and sends it button presses. The second test compares the two sets of
 * names, so neither a form nor a case can be added alone.
 */
#include "dialogs/qt/DialogForms.h"

#include "MelodyBuilder.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/KeySignatureDialog.h"
#include "dialogs/MidiSetupDialog.h"
#include "dialogs/NewPartDialog.h"
#include "dialogs/NotesPalette.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "dialogs/StaffWidthDialog.h"
#include "model/Melody.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/testing/ScriptedHost.h"
#include "symbols/SymbolTools.h"
#include "view/EditingState.h"
#include "view/TextDialog.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Kinds are named by what the logic needs, not by Qt class, so a form may use whichever widget of
// the family it likes.
enum class Kind { Button, EditBox, ListBox, ScrollBar, Frame };

struct Control {
    int id;
    Kind kind;
};

// qobject_cast accepts subclasses, so a push button and a tool button both pass as Button. It
// gives null for a null widget, and Frame tests for null itself, so a control registered without a
// widget fails for every kind.
bool hasKind(QWidget* widget, Kind kind) {
    switch (kind) {
    case Kind::Button:
        return qobject_cast<QAbstractButton*>(widget) != nullptr;
    case Kind::EditBox:
        return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Kind::ListBox:
        return qobject_cast<QListWidget*>(widget) != nullptr;
    case Kind::ScrollBar:
        return qobject_cast<QAbstractSlider*>(widget) != nullptr;
    case Kind::Frame:
        // The logic only needs something with an area here, so the widget's class is left open.
        return widget != nullptr;
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return false;
}

/// What the dialogs' logic works on while the forms are built.
struct World {
    // Several parts and a current part other than index 0 give the part lists something to show
    // and to select.
    World() {
        MelodyBuilder(melody).parts({"Violin", "Viola", "Cello"});
        melody.setCurrentPart(1);
    }

    PaletteLinks links() { return {state, host}; }

    Melody melody;
    ScriptedHost host;
    EditingState state;
    std::int16_t keyCode = 0;
};

// The logic is held as a function, not as a dialog, so that each case can be built late and on a
// world of its own. The controls listed are those that must exist; a form may have more without
// failing.
struct Case {
    std::string_view resource;
    std::string_view caption;
    std::function<std::unique_ptr<Dialog>(World&)> logic;
    std::vector<Control> controls;
    /// Buttons the user presses after opening; each must then show pressed.
    std::vector<int> presses{};
};

// Both ends are included: first 100 and last 103 give four buttons. A last below first gives none.
// Each id in the range must exist in the form, so this suits only ids without gaps.
std::vector<Control> buttons(int first, int last) {
    std::vector<Control> controls;
    for (int id = first; id <= last; ++id)
        controls.push_back({id, Kind::Button});
    return controls;
}

// The range of ids follows from the number of tools: with 5 tools and a first button of 200 it is
// 200 to 204. The press goes to the second button, so a palette described here needs at least two
// tools.
Case palette(PaletteKind kind, SymbolPalette::Tools tools) {
    const PaletteDescription description = describe(kind);
    return {description.resourceName,
            description.caption,
            [kind, tools](World& world) {
                // Kind and tools are captured by value because this runs after palette has
                // returned.
                return std::make_unique<SymbolPalette>(kind, tools, world.links());
            },
            buttons(description.firstButton, description.firstButton + int(tools.size()) - 1),
            {description.firstButton + 1}};
}

std::vector<Case> cases() {
    std::vector<Control> keys{{KeySignatureDialog::OkButton, Kind::Button},
                              {KeySignatureDialog::CancelButton, Kind::Button},
                              {KeySignatureDialog::Frame, Kind::Frame},
                              {KeySignatureDialog::Divider, Kind::Frame}};
    // Sharps and flats are numbered in two separate runs, so each n adds one id to both. Their
    // bases must lie at least MaxAccidentals apart or the ids would collide.
    for (int n = 0; n < KeySignatureDialog::MaxAccidentals; ++n) {
        keys.push_back({KeySignatureDialog::FirstSharpButton + n, Kind::Button});
        keys.push_back({KeySignatureDialog::FirstFlatButton + n, Kind::Button});
    }
    const SymbolTools& tools = SymbolTools::instance();
    return {
        palette(PaletteKind::Clefs, tools.clefs()),
        palette(PaletteKind::Beats, tools.beats()),
        palette(PaletteKind::Bars, tools.bars()),
        palette(PaletteKind::Dynamics, tools.dynamics()),
        {"D_NOTES",
         "NOTES",
         [](World& world) { return std::make_unique<NotesPalette>(world.links()); },
         buttons(100, NotesPalette::CancelButton),
         {104, NotesPalette::SharpButton, NotesPalette::DotButton}},
        {"D_ABOUT",
         AboutDialog::Caption,
         [](World&) { return std::make_unique<AboutDialog>(); },
         {{AboutDialog::OkButton, Kind::Button}, {AboutDialog::PictureButton, Kind::Button}}},
        {"D_FILENEW",
         StaffWidthDialog::Caption,
         [](World&) { return std::make_unique<StaffWidthDialog>(); },
         {{StaffWidthDialog::WidthList, Kind::ListBox},
          {StaffWidthDialog::OkButton, Kind::Button},
          {StaffWidthDialog::CancelButton, Kind::Button}}},
        {"D_KEY_SIG", KeySignatureDialog::Caption,
         [](World& world) { return std::make_unique<KeySignatureDialog>(world.keyCode); }, keys},
        {"D_LAYOUTPAGE",
         PageLayoutDialog::Caption,
         [](World& world) { return std::make_unique<PageLayoutDialog>(world.melody, world.host); },
         {{PageLayoutDialog::OkButton, Kind::Button},
          {PageLayoutDialog::CancelButton, Kind::Button},
          {PageLayoutDialog::SinglePartButton, Kind::Button},
          {PageLayoutDialog::ScoreButton, Kind::Button},
          {PageLayoutDialog::PartList, Kind::ListBox},
          {PageLayoutDialog::PixelsPerStaffBox, Kind::EditBox},
          {PageLayoutDialog::ObjectWidthBox, Kind::EditBox},
          {PageLayoutDialog::StyleFrame, Kind::Frame}}},
        {"D_LAYOUTPARTS",
         PartsLayoutDialog::Caption,
         [](World& world) { return std::make_unique<PartsLayoutDialog>(world.melody, world.host); },
         {{PartsLayoutDialog::OkButton, Kind::Button},
          {PartsLayoutDialog::AttributesButton, Kind::Button},
          {PartsLayoutDialog::NewButton, Kind::Button},
          {PartsLayoutDialog::RemoveButton, Kind::Button},
          {PartsLayoutDialog::PartList, Kind::ListBox}}},
        {"D_MIDISETUP",
         MidiSetupDialog::Caption,
         [](World& world) {
             // The program directory comes from a macro that has to be defined for this test as a
             // string.
             return std::make_unique<MidiSetupDialog>(world.melody, "", SORVEN_PROGRAM_DIRECTORY,
                                                      "");
         },
         {{MidiSetupDialog::OkButton, Kind::Button},
          {MidiSetupDialog::CancelButton, Kind::Button},
          {MidiSetupDialog::PartList, Kind::ListBox},
          {MidiSetupDialog::InstrumentListBox, Kind::ListBox},
          {MidiSetupDialog::TempoFrame, Kind::Frame},
          {MidiSetupDialog::TempoField, Kind::EditBox},
          {MidiSetupDialog::TempoBar, Kind::ScrollBar}}},
        {"D_NEWPART",
         PartDialog::Caption,
         [](World& world) { return std::make_unique<NewPartDialog>(world.melody, world.host); },
         {{PartDialog::OkButton, Kind::Button},
          {PartDialog::CancelButton, Kind::Button},
          {PartDialog::NameBox, Kind::EditBox},
          {PartDialog::MultiplicityBox, Kind::EditBox}}},
        {"D_TEXT",
         TextDialog::Caption,
         [](World&) { return std::make_unique<TextDialog>(); },
         {{TextDialog::EditBox, Kind::EditBox},
          {TextDialog::OkButton, Kind::Button},
          {TextDialog::CancelButton, Kind::Button}}},
    };
}

/// With SORVEN_DIALOG_SHOTS set to a folder, each form is also saved there as a picture.
void saveShot(QDialog& window, std::string_view resource) {
    const QString folder = qEnvironmentVariable("SORVEN_DIALOG_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window.show();
    window.adjustSize();
    // A string_view need not end in a null character, so the length is passed along with the data.
    const QString file = QDir(folder).filePath(
        QString::fromLatin1(resource.data(), qsizetype(resource.size())) + ".png");
    // A failed save is reported without leaving the function, so the window is still hidden
    // afterwards.
    EXPECT_TRUE(window.grab().save(file));
    window.hide();
}

} // namespace

TEST(DialogFormsTest, EveryFormHasTheCaptionAndTheControlsItsLogicAddresses) {
    const std::vector<NamedForm> forms = dialogForms();
    for (const Case& row : cases()) {
        // Names the case in a failure message. The ASSERT lines below end the whole test, so cases
        // after a failing one are not run.
        SCOPED_TRACE(std::string(row.resource));
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const NamedForm& named) {
            return named.resourceName == row.resource;
        });
        ASSERT_NE(form, forms.end());
        // A fresh world for each case keeps one dialog's changes from the next. It is declared
        // before the logic and therefore destroyed after it.
        World world;
        const std::unique_ptr<Dialog> logic = row.logic(world);
        ASSERT_EQ(logic->resourceName(), row.resource);

        QtDialogForm built = form->factory(nullptr);
        ASSERT_NE(built.window, nullptr);
        // The form is built without a parent, so nothing in Qt would delete it. Owning it here
        // also frees its child widgets at the end of the round; the pointers in built.controls
        // must not be used after that.
        const std::unique_ptr<QDialog> window(built.window);
        EXPECT_EQ(window->windowTitle().toStdString(), row.caption);
        for (const Control& control : row.controls) {
            SCOPED_TRACE(control.id);
            const auto found = built.controls.find(control.id);
            // Has to stop the test, because the next lines read through the iterator.
            ASSERT_NE(found, built.controls.end());
            EXPECT_TRUE(hasKind(found->second, control.kind));
            // A widget that was registered but never placed in the window would have the right id
            // and kind, yet never be seen.
            EXPECT_TRUE(window->isAncestorOf(found->second));
        }
        QtDialogControls controls(built.controls);
        // The logic sets up its controls before it is sent any command, as it would be when a
        // window opens.
        logic->initialize(controls);
        for (const int id : row.presses) {
            // The command goes straight to the logic and no widget is clicked, so Qt's own
            // toggling cannot make the button look pressed. An empty result means that the press
            // did not end the dialog. Each button is checked right after its own press, so a later
            // press may release an earlier one.
            EXPECT_EQ(logic->command(controls, id, Notification::Clicked), std::nullopt);
            EXPECT_TRUE(controls.isChecked(id)) << id;
        }
        saveShot(*window, row.resource);
    }
}

TEST(DialogFormsTest, TheFormsAreThoseOfEveryDialogAndPalette) {
    // Only views are kept while the lists they come from are temporary, so the names must not be
    // owned by those lists.
    std::vector<std::string_view> forms;
    for (const NamedForm& form : dialogForms())
        forms.push_back(form.resourceName);
    std::vector<std::string_view> dialogs;
    for (const Case& row : cases())
        dialogs.push_back(row.resource);
    // Sorting makes the order of the two lists irrelevant. Duplicates remain, so a form registered
    // twice also fails.
    std::sort(forms.begin(), forms.end());
    std::sort(dialogs.begin(), dialogs.end());
    EXPECT_EQ(forms, dialogs);
}
