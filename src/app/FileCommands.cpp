/*
 * Carries out the File menu's commands on the open melody: new, open, recover, save and export.
 * Opening refills the melody through load or import, then restarts the history, settles the lock
 * and the recent files, and refreshes the window. Saving and exporting both choose a name,
 * complete its extension, ask before replacing and only then write. The document's path and
 * m_importedName together decide the title and where Save goes, so they change together. Steps
 * that may run out of memory go through guardingMemory, which turns that into a value the command
 * can report.
 */
#include "app/FileCommands.h"

#include "app/Autosave.h"
#include "app/CompressedMusicXmlFormat.h"
#include "app/FileFormat.h"
#include "app/FileLock.h"
#include "app/FilePath.h"
#include "app/RecentFiles.h"
#include "app/RecoveryStore.h"
#include "app/ScoreFile.h"
#include "app/WaitCursor.h"
#include "dialogs/StaffWidthDialog.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"
#include "platform/FileAccess.h"
#include "platform/Host.h"
#include "platform/OverwriteQuestion.h"
#include "platform/Progress.h"
#include "platform/ProgressHost.h"
#include "view/BlockSelection.h"
#include "view/Document.h"
#include "view/EditWindow.h"
#include "view/Scrolling.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace {

enum class MemoryOutcome { Enough, RanOut };

/// The system's reason when memory runs out: "Cannot allocate memory".
std::string outOfMemory() {
    return std::strerror(ENOMEM);
}

/// Runs one step of a file command, answering whether memory ran out in it. The file
/// commands are the editor's boundary for the standard library's std::bad_alloc, the one
/// exception caught in the editor: its containers report an allocation that fails only by
/// throwing, and a melody that a small damaged file blows up can ask for more than the system
/// gives. Caught here, the command reports it and returns to the window system, whose event
/// loop an exception must not cross; what the step had begun to write is given up as the
/// exception unwinds it, so the previous file stays whole.
template <typename Step> [[nodiscard]] MemoryOutcome guardingMemory(Step step) {
    try {
        step();
        return MemoryOutcome::Enough;
    } catch (const std::bad_alloc&) {
        return MemoryOutcome::RanOut;
    }
}

/// The format table with the readers the editor links, compressed MusicXML's among them.
std::span<const FileFormat> editorFormats() {
    // The returned span points into the table, so the table is static: a local one would be gone
    // by the time a caller looked a format up. It is built once, at the first call.
    static const std::array readers{FormatReaderFor{".mxl", &readCompressedMusicXml}};
    static const std::vector<FileFormat> table = fileFormatsWith({}, readers);
    return table;
}

/// The format that reads the file into a melody, none for a score file (and any other name,
/// which Open reads as one).
const FileFormat* importedFormat(const std::string& path) {
    const FileFormat* format = fileFormatFor(path, editorFormats());
    // A format that can be imported but has no reader in this table answers none as well, so a
    // caller that gets a format may call its read without a test.
    if (format == nullptr || format->import == Import::No || format->read == nullptr)
        return nullptr;
    return format;
}

/// Open's chooser lists score files and every format that is read into a melody.
std::string openFilter() {
    // The extension brings its own dot, so an importable ".mxl" adds " *.mxl"; the space parts it
    // from the pattern before.
    std::string filter(fileFormat(".srn").chooser->filter);
    for (const FileFormat& format : editorFormats())
        if (format.import == Import::Yes)
            filter += " *" + std::string(format.extension);
    return filter;
}

} // namespace

// Several parts are optional. Without a ProgressHost, runWrite calls the writer directly; with an
// empty exportWav, CmCreateWav does nothing; and the session's lock, recent files and autosave may
// each be null, so every use tests them first.
FileCommands::FileCommands(Document& document, Host& host, BlockSelection& selection,
                           EditWindow& editWindow, std::int16_t screenWidth,
                           std::function<void()> updateMenu, WavExport exportWav,
                           ProgressHost* progress, FileSession session)
    : m_document(document), m_melody(document.melody()), m_host(host), m_selection(selection),
      m_editWindow(editWindow), m_screenWidth(screenWidth), m_updateMenu(std::move(updateMenu)),
      m_exportWav(std::move(exportWav)), m_progress(progress), m_session(session) {}

void FileCommands::CmNew() {
    if (ConfirmDiscard()) {
        StaffWidthDialog dialog;
        // A dialog closed without an answer counts as width 0, which leaves the current melody in
        // place; only the menu update at the end still runs.
        const int width = m_host.dialogs().runModal(dialog, Window::Main).value_or(0);
        if (width != 0) {
            const auto staffWidth = static_cast<std::int16_t>(width);
            // Only a staff wider than the screen changes the range. It is counted in whole steps
            // of horizontalScrollUnit, and the vertical part is read back first because the call
            // sets both.
            if (staffWidth > m_screenWidth) {
                WindowHost& windows = m_host.windows();
                const ScrollUnits range = windows.scrollRange(Window::Edit);
                windows.setScrollRange(
                    Window::Edit,
                    {static_cast<std::int16_t>(staffWidth / horizontalScrollUnit), range.vertical});
            }
            m_melody.makeNew(staffWidth);
            m_document.startHistory();
            m_editWindow.showFromStart();
            // With the path and the imported name both empty, the title names no file and CmSave
            // turns to SaveAs. The lock goes too, since the new melody has no file to hold.
            m_document.setPath({});
            m_importedName.clear();
            if (m_session.lock != nullptr)
                m_session.lock->release();
            m_selection.Clear();
            refreshTitle();
            m_host.windows().invalidate(Window::Main, Erase::Yes);
        }
    }
    m_updateMenu();
}

void FileCommands::CmOpen() {
    const std::string filter = openFilter();
    if (const std::optional<std::string> path =
            m_host.files().chooseFileToOpen({.title = "Open", .filter = filter})) {
        openFile(*path);
        return;
    }
    m_updateMenu();
    refreshTitle();
}

// Whatever can stop the opening comes before the read: a path that cannot be read, a file held
// elsewhere, a user who keeps the current melody. From load or import on, the old melody is gone,
// even when the read then fails.
void FileCommands::openFile(const std::string& path) {
    if (const std::optional<FileError> error = testReadable(path)) {
        if (error->errorNumber == ENOENT)
            m_host.messages().messageBox(
                {.owner = Window::Main, .text = "File does not exist.", .icon = Icon::Exclamation});
        else
            showFailure("Cannot read " + path + ":\n" + error->reason());
        showOpened();
        return;
    }
    if (!mayOpen(path)) {
        m_updateMenu();
        return;
    }
    if (!ConfirmDiscard())
        return;
    // Only now is the file read: answering Yes may just have saved over it.
    const FileFormat* format = importedFormat(path);
    std::string warning;
    if (format == nullptr)
        load(path);
    else
        warning = import(path, *format);
    m_document.startHistory();
    m_editWindow.showFromStart();
    // A failed read has closed the melody through onLoadError, so it takes the other branch: the
    // lock on the previous file is released, and nothing is marked modified or added to the recent
    // files.
    if (m_melody.melodyOpen() && format == nullptr) {
        ownFile(path);
    } else {
        // The editor never writes an imported file, so no other editor is kept off it.
        if (m_session.lock != nullptr)
            m_session.lock->release();
        if (m_melody.melodyOpen()) {
            // Not the file's own melody: Save asks for a score file, closing asks first.
            m_melody.setModified(true);
            if (m_session.recentFiles != nullptr)
                m_session.recentFiles->add(path);
        }
    }
    showOpened();
    // Told last, when the title and the menu already show the imported melody that the warning is
    // about.
    if (!warning.empty())
        m_host.messages().messageBox({.owner = Window::Main,
                                      .text = path + ": " + warning,
                                      .caption = "Warning",
                                      .icon = Icon::Exclamation});
}

// Runs after a failed readability test as well as after a read, so it must not assume that a
// melody is open.
void FileCommands::showOpened() {
    m_selection.Clear();
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_editWindow.UpdateScrollRange();
    m_updateMenu();
    refreshTitle();
}

bool FileCommands::mayOpen(const std::string& path) {
    if (m_session.lock == nullptr)
        return true;
    // This only asks who holds the file. The lock is taken in ownFile, after a successful read, so
    // a refusal here leaves the lock on the current file as it was. No and Cancel both refuse.
    const std::optional<int> holder = m_session.lock->holder(path);
    if (!holder)
        return true;
    return m_host.messages().messageBox({.owner = Window::Main,
                                         .text = std::filesystem::path(path).filename().string() +
                                                 " is open in another SORVEN window (process " +
                                                 std::to_string(*holder) + "). Open it anyway?",
                                         .caption = "Warning",
                                         .icon = Icon::Exclamation,
                                         .buttons = Buttons::YesNoCancel}) == Answer::Yes;
}

// Called once the file and the melody agree, after a read or a write. SaveAs sets the document's
// path only after writeScore has called this, so it has to work from its argument and not from
// m_document.path().
void FileCommands::ownFile(const std::string& path) {
    if (m_session.lock != nullptr)
        m_session.lock->acquire(path);
    if (m_session.recentFiles == nullptr)
        return;
    m_session.recentFiles->add(path);
    // Save As shows the list at once, as Open does.
    m_updateMenu();
}

void FileCommands::openRecentFile(std::size_t index) {
    // An index past the end of the list is ignored.
    if (m_session.recentFiles == nullptr || index >= m_session.recentFiles->files().size())
        return;
    // A copy, because remove changes the list while the path is still needed for the message, and
    // openFile may change it too.
    const std::string path = m_session.recentFiles->files()[index];
    // Only a file that no longer exists leaves the list. With any other error, such as a refused
    // permission, the entry stays and openFile tells the reason.
    if (const std::optional<FileError> error = testReadable(path);
        error && error->errorNumber == ENOENT) {
        m_session.recentFiles->remove(path);
        m_host.messages().messageBox({.owner = Window::Main,
                                      .text = path +
                                              " does not exist any more. It is taken off the "
                                              "list of recent files.",
                                      .icon = Icon::Exclamation});
        m_updateMenu();
        return;
    }
    openFile(path);
}

// Unlike openFile, this asks nothing about the melody it replaces, so the caller must have settled
// any unsaved changes before.
void FileCommands::openRecovered(const RecoveryRecord& record, const RecoveryStore& store) {
    load(store.melodyPath(record.id).string());
    m_document.startHistory();
    m_editWindow.showFromStart();
    // load has set the path to the recovery file; the user's own path takes its place, so that
    // Save writes there. For an untitled melody it is empty, and Save asks for a name.
    m_document.setPath(record.originalPath);
    if (m_melody.melodyOpen()) {
        // What the user had not saved: Save writes it to its own file, Exit asks.
        m_melody.setModified(true);
        if (m_session.lock != nullptr && !record.originalPath.empty())
            m_session.lock->acquire(record.originalPath);
        // Has to follow setModified(true) and setPath: adopt saves at once, which copies the
        // document's path into the new record, and which would remove the recovery file instead of
        // rewriting it if the melody were not modified.
        if (m_session.autosave != nullptr)
            m_session.autosave->adopt(record.id);
    }
    showOpened();
}

// The old melody is emptied before the read, so a failure leaves no melody open rather than the
// previous one. Callers learn the result from melodyOpen().
void FileCommands::load(const std::string& path) {
    m_melody.setModified(false);
    m_melody.clearParts();
    const WaitCursor waiting(m_host.cursors());
    m_document.setPath(path);
    m_importedName.clear();
    std::optional<ScoreReadFailure> failure;
    if (guardingMemory([&] { failure = readScoreFile(path, m_melody); }) == MemoryOutcome::RanOut) {
        showFailure("Cannot read " + path + ":\n" + outOfMemory());
        onLoadError(LoadErrorMessage::Shown);
        return;
    }
    if (failure) {
        // What cannot be read ends as an invalid file does; a refusal of the system's own
        // says why instead of blaming the file.
        if (failure->systemError)
            showFailure("Cannot read " + path + ":\n" + failure->systemError->reason());
        // The user sees one box in either case: a system error was just shown above, and for an
        // invalid file NotShown makes onLoadError show its own message.
        onLoadError(failure->systemError ? LoadErrorMessage::Shown : LoadErrorMessage::NotShown);
        return;
    }
    showFirstPart();
}

std::string FileCommands::import(const std::string& path, const FileFormat& format) {
    m_melody.setModified(false);
    m_melody.clearParts();
    const WaitCursor waiting(m_host.cursors());
    // An imported melody gets no path, so Save asks for a score file and cannot write over the
    // imported one. The file's name is kept only for the title.
    m_document.setPath({});
    ReadOutcome outcome;
    // Running out of memory is turned into an ordinary read error, so that the branch below
    // handles both.
    if (guardingMemory([&] { outcome = format.read(path, m_melody); }) == MemoryOutcome::RanOut)
        outcome.error = FormatError{.file = path, .reason = outOfMemory()};
    if (outcome.error) {
        m_importedName.clear();
        showFailure("Cannot read " + path + ":\n" + outcome.error->reason);
        onLoadError(LoadErrorMessage::Shown);
        return {};
    }
    m_importedName = std::filesystem::path(path).filename().string();
    showFirstPart();
    return outcome.warning;
}

void FileCommands::showFirstPart() {
    m_melody.setScoreDisplay(ScoreDisplay::SinglePart);
    m_melody.setCurrentPart(0);
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
}

void FileCommands::onLoadError(LoadErrorMessage message) {
    CursorHost& cursors = m_host.cursors();
    // The caller's WaitCursor is still in scope, so the arrow is set by hand before the box opens.
    cursors.setCursor(&cursors.systemCursor(SystemCursor::Arrow));
    if (message == LoadErrorMessage::NotShown)
        m_host.messages().messageBox({.owner = Window::Main,
                                      .text = "The file is not a valid SORVEN file.",
                                      .modality = Modality::System});
    // Drops the parts that were read before the failure. The closed state set next is what
    // openFile and openRecovered test afterwards.
    m_melody.clearParts();
    m_melody.setMelodyOpen(false);
    m_host.windows().invalidate(Window::Main, Erase::Yes);
}

void FileCommands::CmSave() {
    // New and imported melodies have no path. One with a path is written back without a question
    // about replacing it.
    if (m_document.path().empty()) {
        static_cast<void>(SaveAs());
        return;
    }
    static_cast<void>(writeScore(m_document.path()));
}

void FileCommands::CmSaveAs() {
    static_cast<void>(SaveAs());
}

SaveOutcome FileCommands::SaveAs() {
    const FormatChooser& chooser = *fileFormat(".srn").chooser;
    const std::optional<std::string> chosen = m_host.files().chooseFileToSave(
        {.title = std::string(chooser.title), .filter = std::string(chooser.filter)});
    if (!chosen)
        return SaveOutcome::NotSaved;
    // The extension is completed before the question, so the file asked about is the file written.
    const std::string path = withDefaultExtension(*chosen, chooser.addedExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld ||
        writeScore(path) == SaveOutcome::NotSaved)
        return SaveOutcome::NotSaved;
    // The path changes only after a successful write; a failed or refused Save As leaves the
    // melody tied to its former file.
    m_document.setPath(path);
    m_importedName.clear();
    refreshTitle();
    return SaveOutcome::Saved;
}

SaveOutcome FileCommands::writeScore(const std::string& path) {
    std::optional<FileError> error;
    const MemoryOutcome memory = guardingMemory([&] {
        // The cursor belongs to the step, so its scope has ended before a failure box can open.
        const WaitCursor waiting(m_host.cursors());
        ByteBuffer buffer;
        m_melody.write(buffer);
        error = writeFileAtomically(path, buffer.bytes());
    });
    if (memory == MemoryOutcome::RanOut || error) {
        // When memory ran out, the assignment to error was never reached, so an empty error here
        // means that memory was the reason.
        showFailure("The melody could not be saved to " + path + ":\n" +
                    (error ? error->reason() : outOfMemory()));
        return SaveOutcome::NotSaved;
    }
    // Reached only after a complete write. On a failure the melody stays modified and its recovery
    // file stays too.
    m_document.markSaved();
    if (m_session.autosave != nullptr)
        m_session.autosave->discard();
    ownFile(path);
    return SaveOutcome::Saved;
}

void FileCommands::CmCreateMidi() {
    const FileFormat& midi = fileFormat(".mid");
    exportAs(midi, [&](const std::string& path, Progress& progress) {
        return midi.write(m_melody, path, OutputOptions{}, progress);
    });
}

void FileCommands::CmExportMusicXml() {
    const FileFormat& musicXml = fileFormat(".musicxml");
    exportAs(musicXml, [&](const std::string& path, Progress& progress) {
        // The name's ending picks the writer, whatever its case: "tune.MXL" is compressed, while
        // "tune.musicxml" goes to the format's own writer.
        const FormatWriter write =
            lowerExtension(path) == ".mxl" ? &writeCompressedMusicXml : musicXml.write;
        return write(m_melody, path, OutputOptions{}, progress);
    });
}

void FileCommands::CmCreateWav() {
    if (!m_exportWav)
        return;
    exportAs(fileFormat(".wav"), [&](const std::string& path, Progress& progress) {
        return fromExportOutcome(path, m_exportWav(m_melody, path, progress));
    });
}

void FileCommands::exportAs(const FileFormat& format, const Write& write) {
    assert(format.chooser && "a format that the File menu does not write");
    const FormatChooser& chooser = *format.chooser;
    std::string name;
    // For a document named "tune" and the extension ".mid", the three choices suggest nothing,
    // "tune" and "tune.mid". An untitled document suggests nothing, rather than a bare ".mid".
    switch (chooser.suggestedName) {
    case SuggestedName::None:
        break;
    case SuggestedName::Bare:
        name = m_document.name();
        break;
    case SuggestedName::WithExtension:
        if (!m_document.name().empty())
            name = m_document.name() + std::string(format.extension);
        break;
    }
    const std::optional<std::string> chosen = m_host.files().chooseFileToSave(
        {.title = std::string(chooser.title), .filter = std::string(chooser.filter), .name = name});
    if (!chosen)
        return;
    const std::string path = withDefaultExtension(*chosen, chooser.addedExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld)
        return;
    const WriteOutcome outcome = runWrite({.title = std::string(chooser.title),
                                           .text = std::string(chooser.activity) + " " + path,
                                           .cancellable = chooser.cancellable},
                                          path, write);
    switch (outcome.kind) {
    case WriteOutcome::Kind::Written:
        // The file is made all the same; the user learns what it could not hold as it was.
        if (!outcome.warning.empty())
            m_host.messages().messageBox({.owner = Window::Main,
                                          .text = path + ": " + outcome.warning,
                                          .caption = "Warning",
                                          .icon = Icon::Exclamation});
        return;
    // The user stopped the write, so there is nothing to tell.
    case WriteOutcome::Kind::Cancelled:
        return;
    case WriteOutcome::Kind::Failed:
        showFailure(outcome.error.boxText());
        return;
    }
}

WriteOutcome FileCommands::runWrite(const ProgressRequest& request, const std::string& path,
                                    const Write& write) {
    WriteOutcome outcome;
    // On the task's own thread too: an exception must not leave a thread's function.
    const auto task = [&](Progress& progress) {
        if (guardingMemory([&] { outcome = write(path, progress); }) == MemoryOutcome::RanOut)
            outcome = WriteOutcome::failed({.file = path, .reason = outOfMemory()});
    };
    const WaitCursor waiting(m_host.cursors());
    if (m_progress != nullptr) {
        // Relies on run returning only when the task has ended, since the task writes to outcome
        // and uses other locals of this call through references.
        m_progress->run(request, task);
        return outcome;
    }
    // Without a progress host the same task runs on this thread, with nobody watching.
    NoProgress unwatched;
    task(unwatched);
    return outcome;
}

void FileCommands::showFailure(const std::string& text) {
    m_host.messages().messageBox(
        {.owner = Window::Main, .text = text, .caption = "ERROR", .icon = Icon::Stop});
}

bool FileCommands::ConfirmDiscard() {
    if (!m_melody.modified())
        return true;
    switch (m_host.messages().messageBox(
        {.owner = Window::Main,
         .text = "Current melody has been modified. Do you wish to save it?",
         .caption = "Warning",
         .icon = Icon::Information,
         .buttons = Buttons::YesNoCancel})) {
    case Answer::Yes:
        // Yes asks for a name even when the melody has a path. Closing the chooser or a failed
        // write counts as not confirmed, so the caller stops and the melody stays.
        return SaveAs() == SaveOutcome::Saved;
    case Answer::No:
        // The user gave the changes up: they are not offered again after a crash.
        if (m_session.autosave != nullptr)
            m_session.autosave->discard();
        return true;
    case Answer::Ok:
    case Answer::Cancel:
        return false;
    }
    return false;
}

std::string FileCommands::titleBuffer() const {
    // The imported name shows only while there is no path; SaveAs sets the path and clears it.
    return "SORVEN " + (m_document.path().empty() ? m_importedName : m_document.name());
}

void FileCommands::refreshTitle() {
    m_host.windows().setTitle(Window::Main, titleBuffer());
}
