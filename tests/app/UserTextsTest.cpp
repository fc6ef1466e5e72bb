// Every text the user reads, written out here letter for letter as the editor's design gives
// it, and looked for in what the editor shows: the menu of the real main window, the
// controls of every Qt form, and the message boxes that the commands and dialogs raise.
// The program's own constants are not consulted, so a typo in one of them shows here.

#include "MelodyBuilder.h"
#include "app/ControlLibrary.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/PartDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "dialogs/qt/DialogForms.h"
#include "platform/testing/RecordingSurface.h"
#include "platform/testing/ScriptedDialog.h"
#include "print/qt/PrintForms.h"
#include "symbols/SymbolTools.h"
#include "view/BlockSelection.h"
#include "view/EditWindow.h"
#include "view/StaffEditor.h"
#include "view/StatusBar.h"

#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <set>

namespace {

using Texts = std::set<std::string>;

// Characters outside Latin-1 do not survive this conversion, so the texts compared have to keep
// within it.
std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

/// Where a text shows: "menu", "message", "caption" (of a message box) or a form's
/// resource name.
struct Shown {
    // Also the key under which the test looks up the shown texts, so it has to match a form's
    // resource name or one of the fixed names exactly.
    const char* where;
    const char* text;
};

// Whole strings are compared, including the & before a menu's access key, the tab before a
// shortcut and trailing spaces. The check goes one way: each row must be shown, but a shown text
// without a row is not reported, so a new text needs its own row here.
const Shown userTexts[] = {
    {"menu", "&File"},
    {"menu", "&New...\tCtrl+N"},
    {"menu", "&Open...\tCtrl+O"},
    {"menu", "&Save\tCtrl+S"},
    {"menu", "Save &as...\tCtrl+Shift+S"},
    {"menu", "&Print\tCtrl+P"},
    {"menu", "Prin&t Score..."},
    {"menu", "P&rinter Setup..."},
    {"menu", "&Create MIDI..."},
    {"menu", "&Midi Setup..."},
    {"menu", "E&xit\tCtrl+X"},
    {"menu", "&Edit"},
    {"menu", "Cu&t\tShift+Del"},
    {"menu", "&Copy\tCtrl+Ins"},
    {"menu", "&Paste\tShift+Ins"},
    {"menu", "&Delete\tDel"},
    {"menu", "&Layout"},
    {"menu", "Parts..."},
    {"menu", "Page..."},
    {"menu", "Reformat"},
    {"menu", "&Symbols"},
    {"menu", "Notes"},
    {"menu", "Clefs"},
    {"menu", "Beats"},
    {"menu", "Bars"},
    {"menu", "Dynamics"},
    {"menu", "Key Signature"},
    {"menu", "&Help"},
    {"menu", "About..."},

    {"status bar", "No Melody is being Edited."},
    {"status bar", "Score display - No editing"},
    {"status bar", "Current part: "},
    {"status bar", ", Staves "},
    {"status bar", "0-0"},

    {"D_ABOUT", "About Sorven 2"},
    {"D_FILENEW", "Select Staff Width"},
    {"D_FILENEW", "Staff width"},
    {"D_KEY_SIG", "Key Signature"},
    {"D_KEY_SIG", "Sharp Keys #"},
    {"D_KEY_SIG", "Flat Keys  b"},
    {"D_KEY_SIG", "7"},
    {"D_LAYOUTPAGE", "Page Layout"},
    {"D_LAYOUTPAGE", "Page Style"},
    {"D_LAYOUTPAGE", "Single part"},
    {"D_LAYOUTPAGE", "Score"},
    {"D_LAYOUTPAGE", "Displayed part"},
    {"D_LAYOUTPAGE", "Pixels per staff"},
    {"D_LAYOUTPAGE", "Object width"},
    {"D_LAYOUTPARTS", "Parts Layout"},
    {"D_LAYOUTPARTS", "Attributes..."},
    {"D_LAYOUTPARTS", "New..."},
    {"D_LAYOUTPARTS", "Remove"},
    {"D_NEWPART", "New Part"},
    {"D_NEWPART", "Enter part name:"},
    {"D_NEWPART", "Enter staff multiplicity:"},
    {"D_TEXT", "Melody text"},
    {"D_TEXT", "Enter the text string:"},
    {"D_MIDISETUP", "Midi Setup"},
    {"D_MIDISETUP", "Set Tempo :"},
    {"D_MIDISETUP", "Parts List :"},
    {"D_MIDISETUP", "Instruments List :"},
    {"D_NOTES", "NOTES"},
    {"D_NOTES", "Cancel"},
    {"D_CLEFS", "CLEFS"},
    {"D_BEATS", "BEATS"},
    {"D_BARS", "BARS"},
    {"D_DYNAMICS", "Dynamics"},
    {"D_DYNAMICS", "DYNAMIC"},
    {"AbortDialog", "Print"},
    {"AbortDialog", "Printing"},
    {"AbortDialog", "Cancel"},
    {"PRINTERSETUP", "Select Printer"},
    {"PRINTERSETUP", "&Printer and port"},
    {"PRINTERSETUP", "&Setup"},
    {"PRINTERSETUP", "OK"},
    {"PRINTERSETUP", "Cancel"},

    {"message", "Unable to load Borland Controls"},
    {"caption", "System Error"},
    {"message", "Current melody has been modified. Do you wish to save it?"},
    {"caption", "Warning"},
    {"message", "File does not exist."},
    {"message", "The file is not a valid SORVEN file."},
    {"message", "File already exists. Overwrite?"},
    {"message", "Cannot edit a score display"},
    {"message", "Only one such symbol is allowed per staff"},
    {"message", "Staff is not empty. Erase anyway?"},
    {"message", "Cannot paste block - different staff multiplicity"},
    {"message", "Maximum parts allowed is 16"},
    {"caption", "ERROR"},
    {"message", "No part is currently selected"},
    {"message", "Cannot remove the last part"},
    {"message", "Cannot remove the part being displayed"},
    {"message", "Part is not empty. Remove anyway?"},
    {"caption", "WARNING"},
    {"message", "Staff multiplicity cannot exceed 4"},
    {"message", "Name allready Exist !!!"},
    {"message", "Unable to change an existing part multiplicity"},
    {"message", "Must have at least 40 pixels per staff"},
    {"message", "Object width must be at least 1"},
};

/// The texts of a form's window: its title and what its labels, buttons and frames say.
Texts formTexts(const QtDialogForm& form) {
    // findChildren searches at every depth, so controls inside frames are found too. Equal texts
    // fall together in the set, and what lists or edit boxes hold is not collected.
    Texts texts{latin1(form.window->windowTitle())};
    for (const QLabel* label : form.window->findChildren<QLabel*>())
        texts.insert(latin1(label->text()));
    for (const QAbstractButton* button : form.window->findChildren<QAbstractButton*>())
        texts.insert(latin1(button->text()));
    for (const QGroupBox* frame : form.window->findChildren<QGroupBox*>())
        texts.insert(latin1(frame->title()));
    return texts;
}

// Builds each dialog and print form once, without showing it, and files its texts under the
// resource name that the table uses.
std::map<std::string, Texts> everyFormsTexts() {
    std::map<std::string, Texts> texts;
    std::vector<NamedForm> forms = dialogForms();
    for (NamedForm& form : printForms())
        forms.push_back(std::move(form));
    for (const NamedForm& named : forms) {
        const QtDialogForm form = named.factory(nullptr);
        texts[std::string(named.resourceName)] = formTexts(form);
        // The form was made without a parent, so it has to be deleted here. Its controls go with
        // it, which is why the texts are copied out first.
        delete form.window;
    }
    return texts;
}

// Two hosts collect messages: `scripted` serves the main window, and `dialogHost` the dialogs and
// editors built directly here. An answer, file or dialog script has to be queued on the host that
// will ask for it.
class UserTextsTest : public MainWindowFixture {
  protected:
    Texts menuTexts() const {
        Texts texts;
        // Goes two levels deep, the bar's popups and their items. Each entry of the bar has to
        // have a menu, since it is used unchecked.
        for (const QAction* popup : window.menuBar()->actions()) {
            texts.insert(latin1(popup->text()));
            for (const QAction* item : popup->menu()->actions())
                texts.insert(latin1(item->text()));
        }
        return texts;
    }

    /// What the status bar writes, piece by piece, without a melody, after New and in score
    /// display.
    Texts statusBarTexts() {
        Texts texts;
        const auto paint = [&] {
            // A new surface for each painting, so that calls from an earlier one are not read
            // again.
            RecordingSurface surface;
            window.logic().statusBar().Paint(surface);
            for (const std::string& call : surface.calls()) {
                constexpr std::string_view written = "textFromCurrentPosition \"";
                // A recorded call looks like textFromCurrentPosition "0-0". The prefix with its
                // opening quote is 25 characters and the call 29, so 29 - 25 - 1 = 3 characters
                // are taken, leaving out the closing quote.
                if (call.starts_with(written))
                    texts.insert(call.substr(written.size(), call.size() - written.size() - 1));
            }
        };
        // Has to come before newMelody(), since the text for no melody shows only while none is
        // open.
        paint();
        newMelody();
        paint();
        melody.setScoreDisplay(ScoreDisplay::Score);
        paint();
        // Puts the display back, because score display refuses edits and the messages are raised
        // on this same window later.
        melody.setScoreDisplay(ScoreDisplay::SinglePart);
        return texts;
    }

    /// Raises every message box of the commands and dialogs once, as the user would.
    void raiseEveryMessage() {
        reportCustomControls(ControlLibrary::Missing, scripted);
        newMelody();
        // A modified melody makes New ask about saving; Cancel then stops the command. The flag is
        // cleared afterwards so that Open goes straight to its file.
        melody.setModified(true);
        scripted.queueAnswer(Answer::Cancel);
        choose("&New...\tCtrl+N");
        melody.setModified(false);
        scripted.queueFile(directory / "missing.SRN");
        choose("&Open...\tCtrl+O");
        // This file serves twice: Save as finds its name taken, and Open later finds that it is no
        // score. The answer to overwriting must be No, or the second use would meet a valid file.
        directory.write("taken.SRN", "not a score");
        scripted.queueFile(directory / "taken.SRN");
        scripted.queueAnswer(Answer::No);
        newMelody();
        choose("Save &as...\tCtrl+Shift+S");
        melody.setScoreDisplay(ScoreDisplay::Score);
        // Any press in the edit window will do here, as score display is refused before a tool
        // matters.
        window.logic().editWindow().WMLButtonDown({10, 10}, {});
        scripted.queueFile(directory / "taken.SRN");
        choose("&Open...\tCtrl+O");
        raiseEditingMessages();
        raisePartsLayoutMessages();
        raisePageLayoutMessages();
    }

    // Raises the messages of StaffEditor and BlockSelection on a scratch melody. The steps build
    // on each other, so their order matters.
    void raiseEditingMessages() {
        Melody scratch;
        scratch.makeNew(496);
        BlockSelection selection(scratch, dialogHost);
        StaffEditor editor(scratch, selection, dialogHost);
        editor.InsertSystem(65);
        const SymbolTool& clef = *SymbolTools::instance().clefs()[0];
        const StaffPoint onStaff{.staff = 0, .column = 10, .x = 15, .y = 5};
        editor.PlacePointSymbol(clef, onStaff, Dotted::No);
        // The same clef at the same place a second time is what raises the message about one
        // symbol per staff.
        editor.PlacePointSymbol(clef, onStaff, Dotted::No);
        // No keeps the system and its clef, which the selection below still needs.
        dialogHost.queueAnswer(Answer::No);
        editor.EraseSystem(0);
        selection.Select(0, 15, 0, 15);
        selection.Copy();
        // The block was copied before the part got a multiplicity of 2, so Paste finds that the
        // two differ.
        scratch.parts().at(0).setNameAndMultiplicity("Pair", 2);
        editor.InsertSystem(65);
        selection.Paste(0, 50);
    }

    void raisePartsLayoutMessages() {
        Melody parts;
        MelodyBuilder(parts).parts({"Violin", "Viola"}).staff(65);
        PartsLayoutDialog dialog(parts, dialogHost);
        ScriptedDialog layout(dialog);
        // Nothing is selected yet. The next removals try row 0, the part being displayed, and row
        // 1, which is not empty; No keeps it.
        layout.click(PartsLayoutDialog::RemoveButton);
        layout.select(PartsLayoutDialog::PartList, 0);
        layout.click(PartsLayoutDialog::RemoveButton);
        layout.select(PartsLayoutDialog::PartList, 1);
        dialogHost.queueAnswer(Answer::No);
        layout.click(PartsLayoutDialog::RemoveButton);
        // The complaint about 5, above the limit of 4, leaves the dialog open, so the same script
        // can correct the number and run into the name that is taken. That name is free unless
        // Viola was kept above.
        dialogHost.queueDialog([](ScriptedDialog& part) {
            part.type(PartDialog::NameBox, "Viola");
            part.type(PartDialog::MultiplicityBox, "5");
            part.click(PartDialog::OkButton);
            part.type(PartDialog::MultiplicityBox, "1");
            part.click(PartDialog::OkButton);
        });
        layout.click(PartsLayoutDialog::NewButton);
        dialogHost.queueDialog([](ScriptedDialog& part) {
            part.type(PartDialog::MultiplicityBox, "2");
            part.click(PartDialog::OkButton);
        });
        // Row 1 is still selected, so this opens the attributes of Viola, whose multiplicity may
        // not change.
        layout.click(PartsLayoutDialog::AttributesButton);

        while (parts.parts().count() < Melody::MaxParts)
            MelodyBuilder(parts).part();
        // No dialog script is queued: with MaxParts parts, New has to refuse before it opens the
        // part dialog.
        layout.click(PartsLayoutDialog::NewButton);

        // The message about the last part needs a melody with a single part, so it gets its own
        // melody and dialog.
        Melody single;
        single.parts().insertAt(std::make_unique<Part>("Solo", 1), 0);
        PartsLayoutDialog alone(single, dialogHost);
        ScriptedDialog lastPart(alone);
        lastPart.select(PartsLayoutDialog::PartList, 0);
        lastPart.click(PartsLayoutDialog::RemoveButton);
    }

    void raisePageLayoutMessages() {
        Melody page;
        page.makeNew(496);
        for (const int box :
             {PageLayoutDialog::PixelsPerStaffBox, PageLayoutDialog::ObjectWidthBox}) {
            // A new dialog for each box, so that a 0 left in one cannot hide the complaint about
            // the other. 0 is below both limits, 40 pixels and a width of 1.
            PageLayoutDialog dialog(page, dialogHost);
            ScriptedDialog layout(dialog);
            layout.type(box, "0");
            layout.click(PageLayoutDialog::OkButton);
        }
    }

    // Messages and captions go into separate sets, so the test checks that each is shown but not
    // which caption belongs to which message.
    std::map<std::string, Texts> shownMessages() const {
        std::map<std::string, Texts> shown;
        for (const ScriptedHost* source : {&scripted, &dialogHost}) {
            for (const Message& message : source->shownMessages()) {
                shown["message"].insert(message.text);
                if (message.caption)
                    shown["caption"].insert(*message.caption);
            }
        }
        return shown;
    }

    /// The dialogs' and editing logic's own host, apart from the main window's.
    ScriptedHost dialogHost;
};

} // namespace

TEST_F(UserTextsTest, EveryTextOfTheDesignIsShownLetterForLetter) {
    std::map<std::string, Texts> shown = everyFormsTexts();
    shown["menu"] = menuTexts();
    // Taken before raiseEveryMessage(), which creates melodies and would spoil the first painting
    // without one.
    shown["status bar"] = statusBarTexts();
    raiseEveryMessage();
    for (auto& [where, texts] : shownMessages())
        shown[where].insert(texts.begin(), texts.end());

    for (const Shown& row : userTexts) {
        SCOPED_TRACE(std::string(row.where) + ": " + row.text);
        // A `where` that nothing was filed under gives an empty set here, and the row fails.
        const Texts& texts = shown[row.where];
        // EXPECT lets the loop go on, so one run reports every missing text. The list of what is
        // shown there is built only for a row that fails.
        EXPECT_TRUE(texts.contains(row.text)) << "not shown; " << row.where << " shows:\n"
                                              << [&texts] {
                                                     std::string all;
                                                     for (const std::string& text : texts)
                                                         all += "  \"" + text + "\"\n";
                                                     return all;
                                                 }();
    }
}
