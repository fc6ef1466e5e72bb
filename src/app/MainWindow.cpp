#include "app/MainWindow.h"

#include "app/AtomicFile.h"
#include "app/FileAccess.h"
#include "app/FilePath.h"
#include "app/Menu.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/KeySignatureDialog.h"
#include "dialogs/MidiSetupDialog.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "dialogs/StaffWidthDialog.h"
#include "midi/TMidi.h"
#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "platform/Host.h"
#include "print/PrintCommands.h"
#include "print/TPrinter.h"
#include "symbols/SymbolRecords.h"
#include "view/Scrolling.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace {

constexpr std::string_view ScoreExtension = ".SRN";
constexpr std::string_view MidiExtension = ".MID";

std::string workingDirectory() {
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

/// The commands that need no open melody.
bool alwaysEnabled(Command command) {
    return command == Command::New || command == Command::Open || command == Command::Exit ||
           command == Command::About;
}

/// The export's own message without the line breaks around some of them.
std::string midiMessage(const MidiError& error) {
    std::string message = error.message();
    while (!message.empty() && message.back() == '\n')
        message.pop_back();
    while (!message.empty() && message.front() == '\n')
        message.erase(message.begin());
    return message;
}

} // namespace

MainWindow::MainWindow(Melody& melody, Host& host, MainWindowSetup setup)
    : m_melody(melody), m_host(host), m_screenWidth(setup.screenWidth),
      m_programDirectory(std::move(setup.programDirectory)), m_startDirectory(workingDirectory()),
      m_printer(setup.printHost ? std::make_unique<TPrinter>(*setup.printHost) : nullptr),
      m_selection(melody, host), m_statusBar(melody),
      m_editWindow(melody, m_state, m_selection, m_statusBar, host),
      m_toolBox(m_state, m_selection, host.windows()),
      m_palettes({m_state, host, [this] { m_editWindow.WMSetCursor(); }}) {}

MainWindow::~MainWindow() = default;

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
    case Command::PrinterSetup:
        return CmPrinterSetup();
    case Command::CreateMidi:
        return CmCreateMidi();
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
    }
}

void MainWindow::CmNew() {
    if (ConfirmDiscard()) {
        StaffWidthDialog dialog;
        const int width = m_host.dialogs().runModal(dialog, Window::Main).value_or(0);
        if (width != 0) {
            const auto staffWidth = static_cast<std::int16_t>(width);
            if (staffWidth > m_screenWidth) {
                WindowHost& windows = m_host.windows();
                const ScrollUnits range = windows.scrollRange(Window::Edit);
                windows.setScrollRange(
                    Window::Edit,
                    {static_cast<std::int16_t>(staffWidth / horizontalScrollUnit), range.vertical});
            }
            m_melody.makeNew(staffWidth);
            m_rememberedName.clear();
            m_savePath.clear();
            m_selection.Clear();
            refreshTitle();
            m_host.windows().invalidate(Window::Main, Erase::Yes);
        }
    }
    UpdateMenu();
}

void MainWindow::CmOpen() {
    if (const std::optional<std::string> path =
            m_host.files().chooseFileToOpen({.title = "Open", .filter = "*.SRN"})) {
        openFile(*path);
        return;
    }
    UpdateMenu();
    refreshTitle();
}

void MainWindow::openFile(const std::string& path) {
    // The whole file is read before the question about the open melody, so that a file that
    // cannot be read costs nothing.
    std::vector<std::uint8_t> bytes;
    if (const std::optional<FileError> error = readWholeFile(path, bytes)) {
        if (error->errorNumber == ENOENT)
            m_host.messages().messageBox(
                {.owner = Window::Main, .text = "File does not exist.", .icon = Icon::Exclamation});
        else
            showFailure("Cannot read " + path + ":\n" + error->reason());
    } else {
        if (!ConfirmDiscard())
            return;
        load(path, bytes);
    }
    m_selection.Clear();
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_editWindow.UpdateScrollRange();
    UpdateMenu();
    refreshTitle();
}

void MainWindow::load(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    m_melody.setModified(false);
    m_melody.clearParts();
    CursorHost& cursors = m_host.cursors();
    const Cursor* previous = cursors.setCursor(&cursors.systemCursor(SystemCursor::Hourglass));
    m_rememberedName = baseName(path);
    m_savePath = path;
    ByteCursor in(bytes);
    if (m_melody.read(in, RecordSymbolReader(), [this] { onLoadError(); }) == ReadResult::Failure)
        return;
    m_melody.setMelodyOpen(true);
    m_melody.setScoreDisplay(ScoreDisplay::SinglePart);
    m_melody.setCurrentPart(0);
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    cursors.setCursor(previous);
}

void MainWindow::onLoadError() {
    CursorHost& cursors = m_host.cursors();
    cursors.setCursor(&cursors.systemCursor(SystemCursor::Arrow));
    m_host.messages().messageBox({.owner = Window::Main,
                                  .text = "The file is not a valid SORVEN file.",
                                  .modality = Modality::System});
    m_melody.clearParts();
    m_melody.setMelodyOpen(false);
    m_host.windows().invalidate(Window::Main, Erase::Yes);
}

void MainWindow::CmSave() {
    if (m_savePath.empty()) {
        static_cast<void>(SaveAs());
        return;
    }
    static_cast<void>(writeScore(m_savePath));
}

void MainWindow::CmSaveAs() {
    static_cast<void>(SaveAs());
}

SaveOutcome MainWindow::SaveAs() {
    const std::optional<std::string> chosen =
        m_host.files().chooseFileToSave({.title = "Save As", .filter = "*.SRN"});
    if (!chosen)
        return SaveOutcome::NotSaved;
    const std::string path = withDefaultExtension(*chosen, ScoreExtension);
    if (!mayWrite(path) || writeScore(path) == SaveOutcome::NotSaved)
        return SaveOutcome::NotSaved;
    m_rememberedName = baseName(path);
    m_savePath = path;
    refreshTitle();
    return SaveOutcome::Saved;
}

SaveOutcome MainWindow::writeScore(const std::string& path) {
    CursorHost& cursors = m_host.cursors();
    const Cursor* previous = cursors.setCursor(&cursors.systemCursor(SystemCursor::Hourglass));
    ByteBuffer buffer;
    m_melody.write(buffer);
    const std::optional<FileError> error = writeFileAtomically(path, buffer.bytes());
    cursors.setCursor(previous);
    if (error) {
        showFailure("The melody could not be saved to " + path + ":\n" + error->reason());
        return SaveOutcome::NotSaved;
    }
    m_melody.setModified(false);
    return SaveOutcome::Saved;
}

bool MainWindow::mayWrite(const std::string& path) {
    // A directory that refuses the new file fails the test as well, and gets the same
    // question; the save then says why it failed.
    if (testNewFile(path) == NewFileTest::Passed)
        return true;
    return m_host.messages().messageBox({.owner = Window::Main,
                                         .text = "File already exists. Overwrite?",
                                         .caption = "Warning",
                                         .icon = Icon::Information,
                                         .buttons = Buttons::YesNoCancel}) == Answer::Yes;
}

void MainWindow::CmCreateMidi() {
    const std::optional<std::string> chosen = m_host.files().chooseFileToSave(
        {.title = "Create MIDI", .filter = "*.mid", .name = m_rememberedName});
    if (!chosen)
        return;
    const std::string path = withDefaultExtension(*chosen, MidiExtension);
    if (!mayWrite(path))
        return;
    CursorHost& cursors = m_host.cursors();
    const Cursor* previous = cursors.setCursor(&cursors.systemCursor(SystemCursor::Hourglass));
    const std::optional<MidiError> error = TMidi::CreateFile(m_melody, path);
    cursors.setCursor(previous);
    if (error)
        showFailure(midiMessage(*error) + "\n" + path + ": " + error->reason);
}

void MainWindow::showFailure(const std::string& text) {
    m_host.messages().messageBox(
        {.owner = Window::Main, .text = text, .caption = "ERROR", .icon = Icon::Stop});
}

void MainWindow::CmPrint() {
    if (m_printer)
        printMelody(*m_printer, m_melody, m_host);
}

void MainWindow::CmPrinterSetup() {
    if (m_printer)
        printerSetup(*m_printer, m_host);
}

void MainWindow::CmMidiSetup() {
    MidiSetupDialog dialog(m_melody, m_startDirectory, m_programDirectory);
    static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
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
    PartsLayoutDialog dialog(m_melody, m_host);
    static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
    // The status bar names the displayed part, which the dialog may have renamed.
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
}

void MainWindow::CmLayoutPage() {
    PageLayoutDialog dialog(m_melody, m_host.messages());
    static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_host.windows().invalidate(Window::StatusBar, Erase::Yes);
    m_editWindow.UpdateScrollRange();
}

void MainWindow::CmReformat() {}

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
    if (m_host.dialogs().runModal(dialog, Window::Main) != 1)
        return;
    m_state.currentTool = EditingTool::KeySignature;
    m_state.pendingKeySignature = code;
}

void MainWindow::CmAbout() {
    AboutDialog dialog;
    static_cast<void>(m_host.dialogs().runModal(dialog, Window::Main));
}

void MainWindow::CmExit() {
    if (m_closeRequest)
        m_closeRequest();
}

bool MainWindow::ConfirmDiscard() {
    if (!m_melody.modified())
        return true;
    switch (m_host.messages().messageBox(
        {.owner = Window::Main,
         .text = "Current melody has been modified. Do you wish to save it?",
         .caption = "Warning",
         .icon = Icon::Information,
         .buttons = Buttons::YesNoCancel})) {
    case Answer::Yes:
        return SaveAs() == SaveOutcome::Saved;
    case Answer::No:
        return true;
    case Answer::Ok:
    case Answer::Cancel:
        return false;
    }
    return false;
}

void MainWindow::UpdateMenu() {
    WindowHost& windows = m_host.windows();
    for (const MenuPopup& popup : mainMenu()) {
        for (const MenuItem& item : popup.items) {
            if (!item.command)
                continue;
            const bool enabled = m_melody.melodyOpen() || alwaysEnabled(*item.command);
            windows.setMenuItem(static_cast<int>(*item.command),
                                enabled ? MenuItemState::Enabled : MenuItemState::Grayed);
        }
    }
}

void MainWindow::WMSize(Size client) {
    WindowHost& windows = m_host.windows();
    windows.move(Window::ToolBox, 4, 4, ToolBox::Width, ToolBox::Height);
    windows.move(Window::Edit, 4, 40, static_cast<std::int16_t>(client.width - 8),
                 static_cast<std::int16_t>(client.height - 44));
    windows.move(Window::StatusBar, static_cast<std::int16_t>(client.width - 254), 4, 250, 32);
    UpdateMenu();
}

void MainWindow::refreshTitle() {
    m_host.windows().setTitle(Window::Main, titleBuffer());
}
