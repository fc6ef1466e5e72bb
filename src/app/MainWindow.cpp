/*
 * Turns menu commands into calls on the document, the edit window, the palettes, the file commands
 * and playback, and keeps the menu's texts and graying in step with them. A command enters through
 * dispatch, which picks the handler. Dialogs and reformatting that change the melody run inside a
 * recorded step of the history, whose callback, set in the constructor, stops playback, refreshes
 * Undo and Redo and tells the autosave. The handler then repaints what it touched and, where the
 * graying may differ, calls UpdateMenu. Printer, autosave, lock and recent files are optional, and
 * their pointers are null when the setup lacks what they need.
 */
#include "app/MainWindow.h"

#include "app/Autosave.h"
#include "app/FileLock.h"
#include "app/Menu.h"
#include "app/RecentFiles.h"
#include "app/StartupRecovery.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/KeySignatureDialog.h"
#include "dialogs/MidiSetupDialog.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "layout/Reformat.h"
#include "model/Melody.h"
#include "platform/Host.h"
#include "print/PrintCommands.h"
#include "print/TPrinter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

namespace {

// The error_code form gives an empty path on failure, so a working directory that has been deleted
// yields an empty string and not an exception out of the constructor.
std::string workingDirectory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

// The position here is the position in the list of recent files: RecentFile3 stands at 2 and opens
// the third file. Reordering the commands would open the wrong files.
constexpr std::array recentFileCommands{Command::RecentFile1, Command::RecentFile2,
                                        Command::RecentFile3, Command::RecentFile4};
// Stops the build when the list can hold more or fewer files than the menu has commands for.
static_assert(recentFileCommands.size() == RecentFiles::MaxFiles);

// None for a command that is not a recent file, which UpdateMenu uses as a plain yes-or-no test.
std::optional<std::size_t> recentFileIndex(Command command) {
    const auto found = std::ranges::find(recentFileCommands, command);
    if (found == recentFileCommands.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - recentFileCommands.begin());
}

/// The menu shows a single '&' as the underline of the letter after it.
std::string withoutMnemonics(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c;
        // Each '&' is doubled by itself: "A&B.SRN" becomes "A&&B.SRN".
        if (c == '&')
            out += '&';
    }
    return out;
}

// All the services are needed together, since the pointers are dereferenced below; one missing
// service means no autosave. The autosave reads the document, so it must not outlive it.
std::unique_ptr<Autosave> makeAutosave(const Document& document, const SessionServices& session) {
    if (session.clock == nullptr || session.autosaveTimer == nullptr || session.worker == nullptr ||
        session.processes == nullptr || session.recoveryDirectory.empty())
        return nullptr;
    return std::make_unique<Autosave>(document, RecoveryStore(session.recoveryDirectory),
                                      AutosaveServices{.clock = *session.clock,
                                                       .timer = *session.autosaveTimer,
                                                       .worker = *session.worker,
                                                       .processes = *session.processes});
}

// The lock keeps a reference to the processes and uses it again when it is destroyed, so they must
// outlive the window.
std::unique_ptr<FileLock> makeLock(const SessionServices& session) {
    if (session.processes == nullptr || session.lockDirectory.empty())
        return nullptr;
    return std::make_unique<FileLock>(session.lockDirectory, *session.processes);
}

std::unique_ptr<RecentFiles> makeRecentFiles(const SessionServices& session) {
    if (session.settings == nullptr)
        return nullptr;
    return std::make_unique<RecentFiles>(*session.settings);
}

/// The commands that need no open melody.
bool alwaysEnabled(Command command) {
    return command == Command::New || command == Command::Open || command == Command::Exit ||
           command == Command::About;
}

/// False for a View command that would leave the zoom as it is.
bool changesZoom(Command command, Zoom zoom) {
    if (command == Command::ZoomIn)
        return !zoom.isLargest();
    // Actual size is treated as the lower end of the range, so one test serves both commands.
    if (command == Command::ZoomOut || command == Command::ActualSize)
        return !zoom.isActualSize();
    // UpdateMenu asks this for commands that have nothing to do with the zoom too; they must not
    // be grayed by it.
    return true;
}

} // namespace

// Members are built in the order of their declaration in the class, whatever the order written
// here. The file commands get bare pointers to the autosave, the lock and the recent files, so
// those three must be declared before them. The menu callback reads the playback, which is built
// last, so it may run only once the constructor is through. The session is copied and not moved,
// because several initializers read it.
MainWindow::MainWindow(Melody& melody, Host& host, MainWindowSetup setup)
    : m_melody(melody), m_host(host), m_programDirectory(std::move(setup.programDirectory)),
      m_dataDirectory(std::move(setup.dataDirectory)), m_startDirectory(workingDirectory()),
      m_printer(setup.printHost ? std::make_unique<TPrinter>(*setup.printHost) : nullptr),
      m_document(melody), m_selection(melody, host), m_statusBar(melody),
      m_editWindow(m_document, m_state, m_selection, m_statusBar, host),
      m_toolBox(m_state, m_selection, host.windows()),
      m_palettes({m_state, host, [this] { m_editWindow.WMSetCursor(); }}),
      m_autosave(makeAutosave(m_document, setup.session)), m_lock(makeLock(setup.session)),
      m_recentFiles(makeRecentFiles(setup.session)), m_session(setup.session),
      m_fileCommands(
          m_document, host, m_selection, m_editWindow, setup.screenWidth, [this] { UpdateMenu(); },
          std::move(setup.exportWav), setup.progressHost,
          {.autosave = m_autosave.get(), .lock = m_lock.get(), .recentFiles = m_recentFiles.get()}),
      m_playback(melody, host.messages(), m_editWindow, std::move(setup.playback),
                 [this] { updatePlayItem(); }) {
    // Every change to the melody passes the history, undo and redo too: the one place where
    // playback stops for an edit.
    m_document.history().setChanged([this] {
        // Undo and Redo are refreshed here, so a handler that only records a step, such as
        // CmMidiSetup, need not call UpdateMenu for them.
        m_playback.stop();
        updateUndoItems();
        if (m_autosave)
            m_autosave->changed();
    });
    // The check mark callback is tested at each call, since it is set only after construction and
    // may stay empty.
    m_editWindow.noteInput().setChanged([this] {
        m_palettes.lengthChanged();
        m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
        if (m_checksChanged)
            m_checksChanged();
    });
}

// Defined here because the header only forward-declares the types behind the unique_ptr members,
// and deleting them needs the complete types. Members go in reverse order: the playback first,
// then the file commands, and only then the lock and the autosave they point to.
MainWindow::~MainWindow() = default;

// There is no default case, so a compiler that checks switches over enumerations can name a
// command left out here. Such a command would do nothing.
void MainWindow::dispatch(Command command) {
    switch (command) {
    case Command::New:
        return CmNew();
    case Command::Open:
        return CmOpen();
    case Command::Save:
        return CmSave();
    case Command::SaveAs:
        return CmSaveAs();
    case Command::Print:
        return CmPrint();
    case Command::PrintScore:
        return CmPrintScore();
    case Command::PrinterSetup:
        return CmPrinterSetup();
    case Command::CreateMidi:
        return CmCreateMidi();
    case Command::CreateWav:
        return CmCreateWav();
    case Command::ExportMusicXml:
        return m_fileCommands.CmExportMusicXml();
    case Command::MidiSetup:
        return CmMidiSetup();
    case Command::Cut:
        return CmCut();
    case Command::Copy:
        return CmCopy();
    case Command::Paste:
        return CmPaste();
    case Command::Delete:
        return CmDelete();
    case Command::Undo:
        return CmUndo();
    case Command::Redo:
        return CmRedo();
    case Command::ZoomIn:
        return CmZoomIn();
    case Command::ZoomOut:
        return CmZoomOut();
    case Command::ActualSize:
        return CmActualSize();
    case Command::Play:
        return CmPlay();
    case Command::NoteInput:
        return CmNoteInput();
    case Command::AutomaticBarLines:
        return CmAutomaticBarLines();
    case Command::LayoutParts:
        return CmLayoutParts();
    case Command::LayoutPage:
        return CmLayoutPage();
    case Command::Reformat:
        return CmReformat();
    case Command::Notes:
        return CmNotes();
    case Command::Clefs:
        return CmClefs();
    case Command::Beats:
        return CmBeats();
    case Command::Bars:
        return CmBars();
    case Command::Dynamics:
        return CmDynamics();
    case Command::KeySignature:
        return CmKeySignature();
    case Command::About:
        return CmAbout();
    case Command::Exit:
        return CmExit();
    case Command::RecentFile1:
    case Command::RecentFile2:
    case Command::RecentFile3:
    case Command::RecentFile4:
        m_playback.stop();
        // These four commands are all in the array, so the index is found and the fallback 0 only
        // satisfies the optional.
        return m_fileCommands.openRecentFile(recentFileIndex(command).value_or(0));
    }
}

void MainWindow::offerRecovery() {
    if (!m_autosave)
        return;
    // The processes can be dereferenced without a test: makeAutosave gives no autosave when they
    // are null.
    if (const std::optional<RecoveryRecord> record =
            askToRecover(m_autosave->store(), *m_session.processes, m_host.messages()))
        m_fileCommands.openRecovered(*record, m_autosave->store());
}

// The autosave finishes before the lock is given up, so the file still counts as held while the
// last recovery write ends. The lock's destructor releases again later, which does nothing once no
// file is held.
void MainWindow::endSession() {
    if (m_autosave)
        m_autosave->finish();
    if (m_lock)
        m_lock->release();
}

void MainWindow::CmNew() {
    m_playback.stop();
    m_fileCommands.CmNew();
}

// Playback stops before the chooser appears, and nothing here starts it again if the chooser is
// cancelled.
void MainWindow::CmOpen() {
    m_playback.stop();
    m_fileCommands.CmOpen();
}

void MainWindow::CmSave() {
    m_fileCommands.CmSave();
}

void MainWindow::CmSaveAs() {
    m_fileCommands.CmSaveAs();
}

void MainWindow::CmCreateMidi() {
    m_fileCommands.CmCreateMidi();
}

void MainWindow::CmCreateWav() {
    m_fileCommands.CmCreateWav();
}

void MainWindow::CmPlay() {
    m_playback.CmPlay();
}

void MainWindow::CmNoteInput() {
    m_editWindow.CmNoteInput();
}

// Sets the opposite of the present setting, then reports the change itself so that the check mark
// follows.
void MainWindow::CmAutomaticBarLines() {
    NoteInput& input = m_editWindow.noteInput();
    input.setAutomaticBarLines(input.automaticBarLines() == AutomaticBarLines::On
                                   ? AutomaticBarLines::Off
                                   : AutomaticBarLines::On);
    if (m_checksChanged)
        m_checksChanged();
}

// Reads the note input directly; no copy of the state is kept that could drift from it. A command
// without a check mark gives false.
bool MainWindow::isChecked(Command command) const {
    const NoteInput& input = m_editWindow.noteInput();
    if (command == Command::NoteInput)
        return input.isOn();
    if (command == Command::AutomaticBarLines)
        return input.automaticBarLines() == AutomaticBarLines::On;
    return false;
}

void MainWindow::CmPrint() {
    printWith(&printMelody);
}

void MainWindow::CmPrintScore() {
    printWith(&printScore);
}

// The two print commands differ only in the function passed in. Without a printer nothing happens,
// not even a message. Only std::bad_alloc is caught; another exception passes on to the caller.
void MainWindow::printWith(void (*print)(TPrinter&, const Melody&, Host&)) {
    if (!m_printer)
        return;
    // As in the file commands, the standard library's allocation failure is caught at the
    // command: told to the user, and never thrown into the window system's event loop.
    try {
        print(*m_printer, m_melody, m_host);
    } catch (const std::bad_alloc&) {
        m_host.messages().messageBox(
            {.owner = Window::Main,
             .text = "The melody could not be printed:\n" + std::string(std::strerror(ENOMEM)),
             .caption = "ERROR",
             .icon = Icon::Stop});
    }
}

void MainWindow::CmPrinterSetup() {
    if (m_printer)
        printerSetup(*m_printer, m_host);
}

// The dialog gets the melody itself and runs inside the recorded step, so its result is not needed
// here.
void MainWindow::CmMidiSetup() {
    m_document.history().record("MIDI Setup", [&] {
        MidiSetupDialog dialog(m_melody, m_startDirectory, m_programDirectory, m_dataDirectory);
        static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
    });
}

void MainWindow::CmCut() {
    m_editWindow.CmCut();
}

void MainWindow::CmCopy() {
    m_editWindow.CmCopy();
}

void MainWindow::CmPaste() {
    m_editWindow.CmPaste();
}

void MainWindow::CmDelete() {
    m_editWindow.CmDelete();
}

void MainWindow::CmLayoutParts() {
    m_document.history().record("Parts Layout", [&] {
        PartsLayoutDialog dialog(m_melody, m_host);
        static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
    });
    // The status bar names the displayed part, which the dialog may have renamed.
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
}

void MainWindow::CmLayoutPage() {
    m_document.history().record("Page Layout", [&] {
        PageLayoutDialog dialog(m_melody, m_host.messages());
        static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
    });
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
    // The scroll range is worked out again because the page layout can change how much there is to
    // scroll.
    m_editWindow.UpdateScrollRange();
}

void MainWindow::CmReformat() {
    // Leaves before the record call, so that no step enters the history without a melody.
    if (!m_melody.melodyOpen())
        return;
    // One step of the history, whatever it moved: undo gives back the melody as it was.
    m_document.history().record("Reformat", [&] {
        // The modified mark is set inside the step, together with the changes it stands for.
        reformat(m_melody);
        m_melody.setModified(true);
    });
    // Symbols may have moved, so a block selected before could cover the wrong ones.
    m_selection.Clear();
    m_editWindow.UpdateScrollRange();
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
    UpdateMenu();
}

void MainWindow::CmUndo() {
    m_document.history().undo();
    showUndoneOrRedone();
}

void MainWindow::CmRedo() {
    m_document.history().redo();
    showUndoneOrRedone();
}

void MainWindow::CmZoomIn() {
    zoomTo(m_editWindow.zoom().in());
}

void MainWindow::CmZoomOut() {
    zoomTo(m_editWindow.zoom().out());
}

void MainWindow::CmActualSize() {
    zoomTo(Zoom());
}

// The menu comes after the edit window has its new zoom, since UpdateMenu reads it there to gray
// the View commands.
void MainWindow::zoomTo(Zoom zoom) {
    if (!m_melody.melodyOpen())
        return;
    m_editWindow.setZoom(zoom);
    UpdateMenu();
}

// The same refresh as after Reformat: a step taken back or done again can change any part of the
// melody, so the old block is dropped and everything is shown afresh.
void MainWindow::showUndoneOrRedone() {
    m_selection.Clear();
    m_editWindow.UpdateScrollRange();
    WindowHost& windows = m_host.windows();
    windows.invalidate(Window::Edit, Erase::Yes);
    windows.invalidate(Window::StatusBar, Erase::Yes);
    UpdateMenu();
}

void MainWindow::CmNotes() {
    m_palettes.open(PaletteKind::Notes);
}

void MainWindow::CmClefs() {
    m_palettes.open(PaletteKind::Clefs);
}

void MainWindow::CmBeats() {
    m_palettes.open(PaletteKind::Beats);
}

void MainWindow::CmBars() {
    m_palettes.open(PaletteKind::Bars);
}

void MainWindow::CmDynamics() {
    m_palettes.open(PaletteKind::Dynamics);
}

void MainWindow::CmKeySignature() {
    std::int16_t code = 0;
    KeySignatureDialog dialog(code);
    // Only the result 1 passes the code on; otherwise the editing state stays as it was. The
    // melody is not touched, so no step is recorded.
    if (m_host.dialogs().runModal(dialog, Window::Main) != 1)
        return;
    m_state.chooseKeySignature(code);
}

void MainWindow::CmAbout() {
    AboutDialog dialog;
    static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
}

// Only asks for the close. The question about unsaved work and endSession are not called here, so
// whoever answers the request must see to them. An empty std::function would throw when called,
// hence the test.
void MainWindow::CmExit() {
    m_playback.stop();
    if (m_closeRequest)
        m_closeRequest();
}

bool MainWindow::ConfirmDiscard() {
    return m_fileCommands.ConfirmDiscard();
}

void MainWindow::UpdateMenu() {
    WindowHost& windows = m_host.windows();
    for (const MenuPopup& popup : mainMenu()) {
        for (const MenuItem& item : popup.items) {
            if (!item.command)
                continue;
            // These items follow rules of their own, applied by updateUndoItems and
            // updateRecentItems below.
            if (*item.command == Command::Undo || *item.command == Command::Redo ||
                recentFileIndex(*item.command))
                continue;
            // All three tests must pass. With a melody open at 100 %, Zoom Out passes the first
            // but fails changesZoom, and is grayed.
            const bool enabled = (m_melody.melodyOpen() || alwaysEnabled(*item.command)) &&
                                 changesZoom(*item.command, m_editWindow.zoom()) &&
                                 provided(*item.command);
            windows.setMenuItem(static_cast<int>(*item.command),
                                enabled ? MenuItemState::Enabled : MenuItemState::Grayed);
        }
    }
    updateUndoItems();
    updatePlayItem();
    updateRecentItems();
}

// With two recent files, slots 0 and 1 show "&1 NAME" and "&2 NAME", and slots 2 and 3 are hidden.
// No open melody is needed, as for Open.
void MainWindow::updateRecentItems() {
    WindowHost& windows = m_host.windows();
    for (std::size_t i = 0; i < recentFileCommands.size(); ++i) {
        const int command = static_cast<int>(recentFileCommands[i]);
        // The null test comes first, since without settings there is no list to ask for its size.
        if (!m_recentFiles || i >= m_recentFiles->files().size()) {
            windows.setMenuItem(command, MenuItemState::Hidden);
            continue;
        }
        const std::string name =
            std::filesystem::path(m_recentFiles->files()[i]).filename().string();
        // Only the number's '&' is a mnemonic; those of the file name are doubled first, or they
        // would underline letters of the name.
        windows.setMenuItemText(command,
                                "&" + std::to_string(i + 1) + " " + withoutMnemonics(name));
        // Setting the state also brings back a slot that was hidden while the list was shorter.
        windows.setMenuItem(command, MenuItemState::Enabled);
    }
}

bool MainWindow::provided(Command command) const {
    if (command == Command::Play)
        return m_playback.available();
    if (command == Command::CreateWav)
        return m_fileCommands.canCreateWav();
    return true;
}

// Changes the text only; whether the item is enabled is decided in UpdateMenu through provided.
void MainWindow::updatePlayItem() {
    m_host.windows().setMenuItemText(static_cast<int>(Command::Play),
                                     m_playback.isPlaying() ? "&Stop\tSpace" : "&Play\tSpace");
}

void MainWindow::updateUndoItems() {
    const EditHistory& history = m_document.history();
    // A step named "Reformat" gives "&Undo Reformat" before the tab and Ctrl+Z after it; without a
    // step, or with no melody open, the item is a bare "&Undo", grayed.
    const auto show = [this](Command command, std::string_view verb, std::string_view key,
                             std::optional<std::string_view> step) {
        const bool enabled = m_melody.melodyOpen() && step.has_value();
        std::string text(verb);
        if (enabled)
            text.append(" ").append(*step);
        text.append("\t").append(key);
        WindowHost& windows = m_host.windows();
        windows.setMenuItemText(static_cast<int>(command), text);
        windows.setMenuItem(static_cast<int>(command),
                            enabled ? MenuItemState::Enabled : MenuItemState::Grayed);
    };
    show(Command::Undo, "&Undo", "Ctrl+Z", history.undoName());
    show(Command::Redo, "&Redo", "Ctrl+Y", history.redoName());
}

// Leaves a margin of 4 around the children. In a client area of 640 by 480 the edit window is 632
// by 436 at (4, 40), ending at 636 and 476, and the status bar runs from 386 to 636. The numbers
// 8, 44 and 254 follow from the places and sizes, so they must change together.
void MainWindow::WMSize(Size client) {
    WindowHost& windows = m_host.windows();
    windows.move(Window::ToolBox, 4, 4, ToolBox::Width, ToolBox::Height);
    windows.move(Window::Edit, 4, 40, static_cast<std::int16_t>(client.width - 8),
                 static_cast<std::int16_t>(client.height - 44));
    windows.move(Window::StatusBar, static_cast<std::int16_t>(client.width - 254), 4, 250, 32);
    UpdateMenu();
}
