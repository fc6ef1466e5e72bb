#pragma once

#include "app/Command.h"
#include "app/ToolBox.h"
#include "dialogs/Palettes.h"
#include "platform/Size.h"
#include "view/BlockSelection.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Host;
class Melody;
class PrintHost;
class TPrinter;

enum class SaveOutcome { Saved, NotSaved };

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
};

/// The logic of the main window: the command handlers behind the menu and the accelerators,
/// the graying of the menu, the places of the three child windows, the title, the question
/// that guards unsaved work, and the file commands. It owns the editing state, the block
/// selection, the palettes and the logic of the tool box, the status bar and the edit window.
class MainWindow {
  public:
    /// Reads the working directory as the start directory, where the MIDI setup looks for
    /// the instrument list first.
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

    /// Opens the score file as Open does once its chooser has answered with the path.
    void openFile(const std::string& path);

    /// Asks whether to save a modified melody: Yes saves through SaveAs and goes ahead only
    /// when the melody was saved, No goes ahead, Cancel does not. True means go ahead.
    [[nodiscard]] bool ConfirmDiscard();
    /// Asks for a file name, the overwrite question when it is taken, and saves there.
    [[nodiscard]] SaveOutcome SaveAs();

    /// With no melody open only New, Open, Exit and About are enabled; else everything is.
    void UpdateMenu();
    /// Places the children in the client area of the new size, then updates the menu.
    void WMSize(Size client);

    /// "SORVEN " and the name of the melody's file, without directory and extension.
    [[nodiscard]] std::string titleBuffer() const { return "SORVEN " + m_rememberedName; }
    [[nodiscard]] const std::string& rememberedName() const { return m_rememberedName; }

    [[nodiscard]] EditingState& editingState() { return m_state; }
    [[nodiscard]] BlockSelection& blockSelection() { return m_selection; }
    [[nodiscard]] ToolBox& toolBox() { return m_toolBox; }
    [[nodiscard]] StatusBar& statusBar() { return m_statusBar; }
    [[nodiscard]] EditWindow& editWindow() { return m_editWindow; }

  private:
    /// Whether the user has already been told why the file could not be loaded.
    enum class LoadErrorMessage { Shown, NotShown };

    /// Reads the chosen score file after the discard question; the state it leaves is that of
    /// Open's last steps.
    void load(const std::string& path);
    /// A file that cannot be loaded closes the melody; the message says it is not valid
    /// unless the user has been told another reason.
    void onLoadError(LoadErrorMessage message);
    /// Writes the melody to the path; on failure says why and leaves `modified` set.
    [[nodiscard]] SaveOutcome writeScore(const std::string& path);
    void refreshTitle();
    void showFailure(const std::string& text);

    Melody& m_melody;
    Host& m_host;
    const std::int16_t m_screenWidth;
    const std::string m_programDirectory;
    const std::string m_startDirectory;
    std::unique_ptr<TPrinter> m_printer;
    EditingState m_state;
    BlockSelection m_selection;
    StatusBar m_statusBar;
    EditWindow m_editWindow;
    ToolBox m_toolBox;
    Palettes m_palettes;
    std::function<void()> m_closeRequest;
    /// The base name shown in the title, and the full path that Save writes to.
    std::string m_rememberedName;
    std::string m_savePath;
};
