#include "app/Menu.h"

#include <array>

namespace {

constexpr MenuItemState Enabled = MenuItemState::Enabled;
constexpr MenuItemState Grayed = MenuItemState::Grayed;
constexpr MenuItemState Hidden = MenuItemState::Hidden;
// An item without a command is what makes a separator; its text stays empty.
constexpr MenuItem Separator{};

constexpr std::array fileItems{
    MenuItem{Command::New, "&New...\tCtrl+N", Enabled},
    MenuItem{Command::Open, "&Open...\tCtrl+O", Enabled},
    MenuItem{Command::Save, "&Save\tCtrl+S", Grayed},
    MenuItem{Command::SaveAs, "Save &as...\tCtrl+Shift+S", Grayed},
    Separator,
    MenuItem{Command::Print, "&Print\tCtrl+P", Grayed},
    // T: the other letters of the words are taken by the items around it.
    MenuItem{Command::PrintScore, "Prin&t Score...", Grayed},
    MenuItem{Command::PrinterSetup, "P&rinter Setup...", Grayed},
    Separator,
    MenuItem{Command::CreateMidi, "&Create MIDI...", Grayed},
    MenuItem{Command::CreateWav, "Create &WAV...", Grayed},
    // Not X: Exit has it, and a letter that two items share only moves between them.
    MenuItem{Command::ExportMusicXml, "&Export MusicXML...", Grayed},
    MenuItem{Command::MidiSetup, "&Midi Setup...", Grayed},
    Separator,
    // The recent files, "&1 NAME" and on, newest first; a slot without a file is hidden, and
    // the menu shows one separator where two meet.
    MenuItem{Command::RecentFile1, "&1", Hidden},
    MenuItem{Command::RecentFile2, "&2", Hidden},
    MenuItem{Command::RecentFile3, "&3", Hidden},
    MenuItem{Command::RecentFile4, "&4", Hidden},
    Separator,
    // The hint is the menu's own text, kept as it was: Ctrl+Q is the key that exits.
    MenuItem{Command::Exit, "E&xit\tCtrl+X", Enabled},
};
constexpr std::array editItems{
    MenuItem{Command::Undo, "&Undo\tCtrl+Z", Grayed},
    MenuItem{Command::Redo, "&Redo\tCtrl+Y", Grayed},
    Separator,
    MenuItem{Command::Cut, "Cu&t\tShift+Del", Grayed},
    MenuItem{Command::Copy, "&Copy\tCtrl+Ins", Grayed},
    MenuItem{Command::Paste, "&Paste\tShift+Ins", Grayed},
    MenuItem{Command::Delete, "&Delete\tDel", Grayed},
    Separator,
    // N reaches the edit window as a key of its own, like the keys of note input.
    MenuItem{Command::NoteInput, "&Note Input\tN", Grayed, MenuCheck::Checkable},
    MenuItem{Command::AutomaticBarLines, "Automatic &Bar Lines", Grayed, MenuCheck::Checkable},
};
constexpr std::array layoutItems{
    MenuItem{Command::LayoutParts, "Parts...", Grayed},
    MenuItem{Command::LayoutPage, "Page...", Grayed},
    MenuItem{Command::Reformat, "Reformat", Grayed},
};
// Zoom In names one key in its text, though two entries in the accelerator table send it.
constexpr std::array viewItems{
    MenuItem{Command::ZoomIn, "Zoom &In\tCtrl++", Grayed},
    MenuItem{Command::ZoomOut, "Zoom &Out\tCtrl+-", Grayed},
    MenuItem{Command::ActualSize, "&Actual Size\tCtrl+0", Grayed},
    Separator,
    // Playing changes nothing in the melody: it is a way of looking at it, and the marker
    // moves through the view. While playing the item reads "&Stop\tSpace".
    MenuItem{Command::Play, "&Play\tSpace", Grayed},
};
// The entries have no key hints, and no accelerator sends their commands, so they are reached
// through the menu.
constexpr std::array symbolItems{
    MenuItem{Command::Notes, "Notes", Grayed},
    MenuItem{Command::Clefs, "Clefs", Grayed},
    MenuItem{Command::Beats, "Beats", Grayed},
    MenuItem{Command::Bars, "Bars", Grayed},
    MenuItem{Command::Dynamics, "Dynamics", Grayed},
    Separator,
    MenuItem{Command::KeySignature, "Key Signature", Grayed},
};
// About needs no melody, so it starts enabled and stays so.
constexpr std::array helpItems{
    MenuItem{Command::About, "About...", Enabled},
};

// The order here is the order of the popups. Each entry stores only a view of its array, so the
// arrays have to stay at namespace scope, where they outlive every use.
constexpr std::array popups{
    MenuPopup{"&File", fileItems},      MenuPopup{"&Edit", editItems},
    MenuPopup{"&Layout", layoutItems},  MenuPopup{"&View", viewItems},
    MenuPopup{"&Symbols", symbolItems}, MenuPopup{"&Help", helpItems},
};

// The menu shows "Del" for Delete, but the key that deletes is Ctrl+Del.
constexpr std::array acceleratorTable{
    Accelerator{AcceleratorModifier::Shift, AcceleratorKey::Delete, Command::Cut},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Insert, Command::Copy},
    Accelerator{AcceleratorModifier::Shift, AcceleratorKey::Insert, Command::Paste},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Delete, Command::Delete},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Z, Command::Undo},
    Accelerator{AcceleratorModifier::Alt, AcceleratorKey::Backspace, Command::Undo},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Y, Command::Redo},
    Accelerator{AcceleratorModifier::ControlShift, AcceleratorKey::Z, Command::Redo},
    // Ctrl+= too, for the keyboards where + needs Shift on the = key.
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Plus, Command::ZoomIn},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Equal, Command::ZoomIn},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Minus, Command::ZoomOut},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Zero, Command::ActualSize},
    // Space starts and stops, as in notation editors; a text is typed in its own dialog, which
    // keeps its keys.
    Accelerator{AcceleratorModifier::None, AcceleratorKey::Space, Command::Play},
    // The desktop's keys of the File commands, which other programs of the desktop share.
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::N, Command::New},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::O, Command::Open},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::S, Command::Save},
    Accelerator{AcceleratorModifier::ControlShift, AcceleratorKey::S, Command::SaveAs},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::P, Command::Print},
    Accelerator{AcceleratorModifier::Control, AcceleratorKey::Q, Command::Exit},
};

} // namespace

// The states in these items are starting values; the tables are constant, so later graying has to
// be kept elsewhere.
std::span<const MenuPopup> mainMenu() {
    return popups;
}

// A command may appear more than once: Undo, Redo and Zoom In have two key combinations each. Code
// that looks up the key for a command must expect several matches.
std::span<const Accelerator> accelerators() {
    return acceleratorTable;
}
