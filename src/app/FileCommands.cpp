#include "app/FileCommands.h"

#include "app/FilePath.h"
#include "app/ScoreFile.h"
#include "app/WaitCursor.h"
#include "dialogs/StaffWidthDialog.h"
#include "midi/TMidi.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"
#include "platform/AtomicFile.h"
#include "platform/FileAccess.h"
#include "platform/Host.h"
#include "platform/OverwriteQuestion.h"
#include "view/BlockSelection.h"
#include "view/EditWindow.h"
#include "view/Scrolling.h"

#include <cerrno>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view ScoreExtension = ".SRN";
constexpr std::string_view MidiExtension = ".MID";
constexpr std::string_view MusicXmlExtension = ".musicxml";
constexpr std::string_view WavExtension = ".wav";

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

FileCommands::FileCommands(Melody& melody, Host& host, BlockSelection& selection,
                           EditWindow& editWindow, std::int16_t screenWidth,
                           std::function<void()> updateMenu, WavExport exportWav)
    : m_melody(melody), m_host(host), m_selection(selection), m_editWindow(editWindow),
      m_screenWidth(screenWidth), m_updateMenu(std::move(updateMenu)),
      m_exportWav(std::move(exportWav)) {}

void FileCommands::CmNew() {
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
            m_editWindow.history().reset();
            m_editWindow.showFromStart();
            m_rememberedName.clear();
            m_savePath.clear();
            m_selection.Clear();
            refreshTitle();
            m_host.windows().invalidate(Window::Main, Erase::Yes);
        }
    }
    m_updateMenu();
}

void FileCommands::CmOpen() {
    if (const std::optional<std::string> path =
            m_host.files().chooseFileToOpen({.title = "Open", .filter = "*.SRN"})) {
        openFile(*path);
        return;
    }
    m_updateMenu();
    refreshTitle();
}

void FileCommands::openFile(const std::string& path) {
    if (const std::optional<FileError> error = testReadable(path)) {
        if (error->errorNumber == ENOENT)
            m_host.messages().messageBox(
                {.owner = Window::Main, .text = "File does not exist.", .icon = Icon::Exclamation});
        else
            showFailure("Cannot read " + path + ":\n" + error->reason());
    } else {
        if (!ConfirmDiscard())
            return;
        // Only now is the file read: answering Yes may just have saved over it.
        load(path);
        m_editWindow.history().reset();
        m_editWindow.showFromStart();
    }
    m_selection.Clear();
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
    m_editWindow.UpdateScrollRange();
    m_updateMenu();
    refreshTitle();
}

void FileCommands::load(const std::string& path) {
    m_melody.setModified(false);
    m_melody.clearParts();
    const WaitCursor waiting(m_host.cursors());
    m_rememberedName = baseName(path);
    m_savePath = path;
    if (const std::optional<ScoreReadFailure> failure = readScoreFile(path, m_melody)) {
        // What cannot be read ends as an invalid file does; a refusal of the system's own
        // says why instead of blaming the file.
        if (failure->systemError)
            showFailure("Cannot read " + path + ":\n" + failure->systemError->reason());
        onLoadError(failure->systemError ? LoadErrorMessage::Shown : LoadErrorMessage::NotShown);
        return;
    }
    m_melody.setScoreDisplay(ScoreDisplay::SinglePart);
    m_melody.setCurrentPart(0);
    m_host.windows().invalidate(Window::Edit, Erase::Yes);
}

void FileCommands::onLoadError(LoadErrorMessage message) {
    CursorHost& cursors = m_host.cursors();
    cursors.setCursor(&cursors.systemCursor(SystemCursor::Arrow));
    if (message == LoadErrorMessage::NotShown)
        m_host.messages().messageBox({.owner = Window::Main,
                                      .text = "The file is not a valid SORVEN file.",
                                      .modality = Modality::System});
    m_melody.clearParts();
    m_melody.setMelodyOpen(false);
    m_host.windows().invalidate(Window::Main, Erase::Yes);
}

void FileCommands::CmSave() {
    if (m_savePath.empty()) {
        static_cast<void>(SaveAs());
        return;
    }
    static_cast<void>(writeScore(m_savePath));
}

void FileCommands::CmSaveAs() {
    static_cast<void>(SaveAs());
}

SaveOutcome FileCommands::SaveAs() {
    const std::optional<std::string> chosen =
        m_host.files().chooseFileToSave({.title = "Save As", .filter = "*.SRN"});
    if (!chosen)
        return SaveOutcome::NotSaved;
    const std::string path = withDefaultExtension(*chosen, ScoreExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld ||
        writeScore(path) == SaveOutcome::NotSaved)
        return SaveOutcome::NotSaved;
    m_rememberedName = baseName(path);
    m_savePath = path;
    refreshTitle();
    return SaveOutcome::Saved;
}

SaveOutcome FileCommands::writeScore(const std::string& path) {
    const std::optional<FileError> error = [&] {
        const WaitCursor waiting(m_host.cursors());
        ByteBuffer buffer;
        m_melody.write(buffer);
        return writeFileAtomically(path, buffer.bytes());
    }();
    if (error) {
        showFailure("The melody could not be saved to " + path + ":\n" + error->reason());
        return SaveOutcome::NotSaved;
    }
    m_melody.setModified(false);
    m_editWindow.history().markSaved();
    return SaveOutcome::Saved;
}

void FileCommands::CmCreateMidi() {
    const std::optional<std::string> chosen = m_host.files().chooseFileToSave(
        {.title = "Create MIDI", .filter = "*.mid", .name = m_rememberedName});
    if (!chosen)
        return;
    const std::string path = withDefaultExtension(*chosen, MidiExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld)
        return;
    const std::optional<MidiError> error = [&] {
        const WaitCursor waiting(m_host.cursors());
        return TMidi::CreateFile(m_melody, path);
    }();
    if (error)
        showFailure(midiMessage(*error) + "\n" + path + ": " + error->reason);
}

void FileCommands::CmExportMusicXml() {
    const std::optional<std::string> chosen = m_host.files().chooseFileToSave(
        {.title = "Export MusicXML", .filter = "*.musicxml", .name = m_rememberedName});
    if (!chosen)
        return;
    const std::string path = withDefaultExtension(*chosen, MusicXmlExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld)
        return;
    ExportWarnings warnings;
    const std::optional<FileError> error = [&] {
        const WaitCursor waiting(m_host.cursors());
        return MusicXmlExport::CreateFile(m_melody, path, warnings);
    }();
    if (error) {
        showFailure("The melody could not be exported to " + path + ":\n" + error->reason());
        return;
    }
    // The file is made all the same; the user learns what it could not hold as it was.
    if (!warnings.empty())
        m_host.messages().messageBox({.owner = Window::Main,
                                      .text = path + ": " + warnings.summary(),
                                      .caption = "Warning",
                                      .icon = Icon::Exclamation});
}

void FileCommands::CmCreateWav() {
    if (!m_exportWav)
        return;
    const std::string name =
        m_rememberedName.empty() ? std::string() : m_rememberedName + std::string(WavExtension);
    const std::optional<std::string> chosen =
        m_host.files().chooseFileToSave({.title = "Create WAV", .filter = "*.wav", .name = name});
    if (!chosen)
        return;
    const std::string path = withDefaultExtension(*chosen, WavExtension);
    if (askBeforeReplacing(m_host.messages(), path) == WriteConsent::Withheld)
        return;
    const std::optional<std::string> reason = [&] {
        const WaitCursor waiting(m_host.cursors());
        return m_exportWav(m_melody, path);
    }();
    if (reason)
        showFailure("The melody could not be exported to " + path + ":\n" + *reason);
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
        return SaveAs() == SaveOutcome::Saved;
    case Answer::No:
        return true;
    case Answer::Ok:
    case Answer::Cancel:
        return false;
    }
    return false;
}

void FileCommands::refreshTitle() {
    m_host.windows().setTitle(Window::Main, titleBuffer());
}
