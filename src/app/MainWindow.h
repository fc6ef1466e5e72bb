#pragma once

#include "app/Command.h"
#include "app/FileCommands.h"
#include "app/Playback.h"
#include "app/ToolBox.h"
#include "dialogs/Palettes.h"
#include "platform/Size.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class Autosave;
class BackgroundWorker;
class Clock;
class FileLock;
class Host;
class Melody;
class Processes;
class RecentFiles;
class Settings;
class TimerHost;
class PrintHost;
class ProgressHost;
class TPrinter;

/// What outlives a run of the editor. Without the clock, the timer, the worker, the processes
/// and the recovery folder there is no autosave; without the processes and the lock folder no
/// lock; without the settings no list of recent files (as in most tests).
struct SessionServices {
    Clock* clock = nullptr;
    /// The autosave's own timer.
    TimerHost* autosaveTimer = nullptr;
    BackgroundWorker* worker = nullptr;
    Processes* processes = nullptr;
    std::filesystem::path recoveryDirectory{};
    std::filesystem::path lockDirectory{};
    Settings* settings = nullptr;
};

/// What the main window learns of its surroundings when it is made.
struct MainWindowSetup {
    /// The width of the screen the window starts on, which decides whether a new melody's
    /// staves need horizontal scrolling.
    std::int16_t screenWidth = 640;
    /// The printers; none leaves the editor without a printer object, and Print and Printer
    /// Setup then do nothing.
    PrintHost* printHost = nullptr;
    /// The program's own directory, where the instrument list that comes with it lies.
    std::string programDirectory{};
    /// The installed data directory (share/sorven), where an installed editor's instrument
    /// list lies.
    std::string dataDirectory{};
    /// The player, the timer that moves the marker and the conversion; without them Play
    /// stays grayed.
    PlaybackServices playback{};
    /// Renders the melody into a WAV file; none leaves Create WAV grayed.
    WavExport exportWav{};
    /// Runs the exports off the window's thread with a progress dialog; none runs them on it.
    ProgressHost* progressHost = nullptr;
    SessionServices session{};
};

/// The logic of the main window: the command handlers behind the menu and the accelerators,
/// the graying of the menu and the places of the three child windows. It owns the document,
/// which it shares with the file commands and the edit window, the editing state, the block
/// selection, the palettes, the file commands and the logic of the tool box, the status bar
/// and the edit window.
class MainWindow {
  public:
    /// Edits `melody` as its document. Reads the working directory as the start directory,
    /// where the MIDI setup looks for the instrument list first.
    MainWindow(Melody& melody, Host& host, MainWindowSetup setup);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    /// Exit asks the window to close through this, as its frame's Close button does.
    void setCloseRequest(std::function<void()> closeRequest) {
        m_closeRequest = std::move(closeRequest);
    }

    /// Runs the command's handler.
    void dispatch(Command command);

    void CmNew();
    void CmOpen();
    void CmSave();
    void CmSaveAs();
    void CmPrint();
    /// All parts together in systems, as the score display shows them.
    void CmPrintScore();
    void CmPrinterSetup();
    void CmCreateMidi();
    void CmMidiSetup();
    void CmCut();
    void CmCopy();
    void CmPaste();
    void CmDelete();
    void CmLayoutParts();
    void CmLayoutPage();
    void CmReformat();
    void CmNotes();
    void CmClefs();
    void CmBeats();
    void CmBars();
    void CmDynamics();
    void CmKeySignature();
    void CmAbout();
    void CmExit();
    /// Take back the last change, or do again the last one taken back.
    void CmUndo();
    void CmRedo();
    /// The edit window one zoom step larger or smaller, or at 100 %.
    void CmZoomIn();
    void CmZoomOut();
    void CmActualSize();
    /// Play, or Stop while playing.
    void CmPlay();
    /// Note input on or off; the item is checked while it is on.
    void CmNoteInput();
    /// Whether note input closes each full measure with a bar line; on at first.
    void CmAutomaticBarLines();
    /// Whether the item of a checkable command shows its check mark now.
    [[nodiscard]] bool isChecked(Command command) const;
    /// Called whenever a check mark may have changed, so that the menu shows it.
    void setChecksChanged(std::function<void()> checksChanged) {
        m_checksChanged = std::move(checksChanged);
    }
    void CmCreateWav();

    /// Playback stops on New, Open and Exit, on every change to the melody and when the
    /// window closes.
    void stopPlayback() { m_playback.stop(); }
    [[nodiscard]] const Playback& playback() const { return m_playback; }

    /// Opens the score file as Open does once its chooser has answered with the path.
    void openFile(const std::string& path) { m_fileCommands.openFile(path); }
    /// At start-up: offers the recovery files of editors that did not close normally, and
    /// opens the one the user takes.
    void offerRecovery();
    /// A normal exit, after the question that guards unsaved work: the recovery file goes,
    /// every write of it has ended, and the lock is given up.
    void endSession();
    /// The question that guards unsaved work, as the file commands ask it.
    [[nodiscard]] bool ConfirmDiscard();

    /// With no melody open only New, Open, Exit and About are enabled; else everything is,
    /// except a View command that would leave the zoom as it is.
    void UpdateMenu();
    /// Places the children in the client area of the new size, then updates the menu.
    void WMSize(Size client);

    [[nodiscard]] const std::string& rememberedName() const { return m_document.name(); }

    [[nodiscard]] Document& document() { return m_document; }
    [[nodiscard]] EditingState& editingState() { return m_state; }
    [[nodiscard]] BlockSelection& blockSelection() { return m_selection; }
    [[nodiscard]] ToolBox& toolBox() { return m_toolBox; }
    [[nodiscard]] StatusBar& statusBar() { return m_statusBar; }
    [[nodiscard]] EditWindow& editWindow() { return m_editWindow; }
    /// None when the setup gave no services for them.
    [[nodiscard]] Autosave* autosave() { return m_autosave.get(); }
    [[nodiscard]] RecentFiles* recentFiles() { return m_recentFiles.get(); }

  private:
    /// Prints with `print` on the printer, if there is one; an allocation failure is told to
    /// the user.
    void printWith(void (*print)(TPrinter&, const Melody&, Host&));
    /// After undo or redo: no block selected, and the windows and the menu show the melody.
    void showUndoneOrRedone();
    /// "&Undo Erase" and "&Redo Paste", grayed when there is nothing to undo or redo.
    void updateUndoItems();
    void zoomTo(Zoom zoom);
    /// "&Play\tSpace", or "&Stop\tSpace" while playing.
    void updatePlayItem();
    /// "&1 NAME" to "&4 NAME" before Exit, the slots without a file hidden.
    void updateRecentItems();
    /// Whether the command has what it needs from outside: a player, a WAV export.
    [[nodiscard]] bool provided(Command command) const;

    Melody& m_melody;
    Host& m_host;
    const std::string m_programDirectory;
    const std::string m_dataDirectory;
    const std::string m_startDirectory;
    std::unique_ptr<TPrinter> m_printer;
    Document m_document;
    EditingState m_state;
    BlockSelection m_selection;
    StatusBar m_statusBar;
    EditWindow m_editWindow;
    ToolBox m_toolBox;
    Palettes m_palettes;
    std::function<void()> m_closeRequest;
    std::function<void()> m_checksChanged;
    // After the document, which the autosave reads, and before the file commands.
    std::unique_ptr<Autosave> m_autosave;
    std::unique_ptr<FileLock> m_lock;
    std::unique_ptr<RecentFiles> m_recentFiles;
    SessionServices m_session;
    FileCommands m_fileCommands;
    // After the edit window, whose marker it moves and which outlives it.
    Playback m_playback;
};
