#pragma once

#include "app/WriteOutcome.h"
#include "platform/ExportOutcome.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Autosave;
class BlockSelection;
class Document;
class FileLock;
class RecentFiles;
struct RecoveryRecord;
class RecoveryStore;
class EditWindow;
struct FileFormat;
class Host;
class Melody;
class Progress;
class ProgressHost;
struct ProgressRequest;

enum class SaveOutcome { Saved, NotSaved };

/// Renders the melody into the WAV file at the path, telling `progress` how far it is and
/// stopping when it cancels; it may run off the window's thread and touches no window.
using WavExport =
    std::function<ExportOutcome(const Melody&, const std::string& path, Progress& progress)>;

/// What the file commands keep up to date beyond the document, each missing in a test that
/// does without it: the recovery file, the lock of the open file and the recent files.
struct FileSession {
    Autosave* autosave = nullptr;
    FileLock* lock = nullptr;
    RecentFiles* recentFiles = nullptr;
};

/// The File menu's commands on the document: New, Open, Save, Save As, the exports and the
/// question that guards unsaved work; they keep the document's file, which the title names
/// and Save writes to. Every file is read whole before it is used and written through the one
/// safe path; every failure is shown, naming the file and the system's reason, also when
/// memory runs out: no command ends the editor, and the melody stays open and modified.
/// The exports run one path, each with its row of the format table: the chooser, the
/// extension added, the question before replacing a file, the wait cursor, the write off the
/// window's thread through the progress host (whose modal dialog keeps the melody from
/// changing under it) and the report.
class FileCommands {
  public:
    /// `updateMenu` grays the menu for the state a command leaves; `screenWidth` decides
    /// whether a new melody's staves need horizontal scrolling; without `exportWav` there is
    /// no Create WAV; without `progress` the exports run on the window's thread, unwatched.
    FileCommands(Document& document, Host& host, BlockSelection& selection, EditWindow& editWindow,
                 std::int16_t screenWidth, std::function<void()> updateMenu,
                 WavExport exportWav = {}, ProgressHost* progress = nullptr,
                 FileSession session = {});

    void CmNew();
    void CmOpen();
    void CmSave();
    void CmSaveAs();
    void CmCreateMidi();
    /// As Create MIDI, into a MusicXML file; what the file could not hold as the melody has
    /// it is told in a box after the export.
    void CmExportMusicXml();
    /// As Create MIDI, into a WAV file rendered by the synthesizer.
    void CmCreateWav();
    [[nodiscard]] bool canCreateWav() const { return static_cast<bool>(m_exportWav); }

    /// Opens the file as Open does once its chooser has answered with the path: a score file,
    /// or a MusicXML or MIDI file by the reader of its extension. A file that another running
    /// editor has open is opened only when the user answers Yes. An imported melody is untitled
    /// and modified, so that Save asks for a score file's name; the file read is listed among
    /// the recent files but not locked, since the editor never writes it.
    void openFile(const std::string& path);
    /// Opens the recent file of that place in the list (0 the newest); a file that is gone
    /// is told and taken off the list.
    void openRecentFile(std::size_t index);
    /// Opens the melody of an earlier run's recovery file, modified, as the melody of its
    /// original file (none for an untitled one), so that Save writes there.
    void openRecovered(const RecoveryRecord& record, const RecoveryStore& store);

    /// Asks whether to save a modified melody: Yes saves through SaveAs and goes ahead only
    /// when the melody was saved, No goes ahead, Cancel does not. True means go ahead.
    [[nodiscard]] bool ConfirmDiscard();
    /// Asks for a file name, the overwrite question when it is taken, and saves there.
    [[nodiscard]] SaveOutcome SaveAs();

    /// "SORVEN " and the name of the melody's file, without directory and extension; for a
    /// melody imported and not yet saved, the name of the file read, with its extension.
    [[nodiscard]] std::string titleBuffer() const;

  private:
    /// Whether the user has already been told why the file could not be loaded.
    enum class LoadErrorMessage { Shown, NotShown };

    /// Reads the chosen score file after the discard question; the state it leaves is that of
    /// Open's last steps.
    void load(const std::string& path);
    /// As load, by the reader of an imported format, leaving the melody untitled; answers
    /// what the file held that the melody cannot, empty when nothing was left out or the read
    /// failed.
    [[nodiscard]] std::string import(const std::string& path, const FileFormat& format);
    /// A melody just read shows its first part on its own.
    void showFirstPart();
    /// A file that cannot be loaded closes the melody; the message says it is not valid
    /// unless the user has been told another reason.
    void onLoadError(LoadErrorMessage message);
    /// After an open, whatever its outcome: no block selected, and the windows, the menu and
    /// the title show the melody or its absence.
    void showOpened();
    /// Whether to open a file that another editor has open: asked only when one has.
    [[nodiscard]] bool mayOpen(const std::string& path);
    /// Opening or saving the file made it the document's: it is locked and listed first.
    void ownFile(const std::string& path);
    /// Writes the melody to the path; on failure says why and leaves `modified` set.
    [[nodiscard]] SaveOutcome writeScore(const std::string& path);
    void refreshTitle();
    void showFailure(const std::string& text);
    /// Writes the melody to the file as a writer of the format does.
    using Write = std::function<WriteOutcome(const std::string& path, Progress& progress)>;
    /// The one path of the exports: asks for the file with the format's chooser and writes it
    /// with `write`; a failure is shown in a box, a warning after the file is made, a cancel
    /// shows nothing.
    void exportAs(const FileFormat& format, const Write& write);
    /// Runs `write` through the progress host, or here when there is none, under the wait
    /// cursor; running out of memory fails it.
    [[nodiscard]] WriteOutcome runWrite(const ProgressRequest& request, const std::string& path,
                                        const Write& write);

    Document& m_document;
    Melody& m_melody;
    Host& m_host;
    BlockSelection& m_selection;
    EditWindow& m_editWindow;
    const std::int16_t m_screenWidth;
    std::function<void()> m_updateMenu;
    WavExport m_exportWav;
    ProgressHost* m_progress;
    FileSession m_session;
    /// The name of the file an untitled melody was imported from, which the title shows with
    /// its extension until the melody is saved; empty for any other melody.
    std::string m_importedName;
};
