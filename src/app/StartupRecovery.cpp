/*
 * Offers what ended editors left behind back to the user, one recovery at a time in the order the
 * store lists them. Each listing is sorted by the state of its files, and only a whole one of an
 * ended editor is read on trial and asked about. The first Yes ends the loop and hands the record
 * to the caller, with both files still in the folder.
 */
#include "app/StartupRecovery.h"

#include "app/ScoreFile.h"
#include "model/Melody.h"
#include "platform/MessageHost.h"
#include "platform/Processes.h"

#include <filesystem>

namespace {

/// Whether the editor that kept the recovery has ended. An id that a new process of the same
/// number has taken is this editor's, which has written nothing yet.
bool ended(const RecoveryRecord& record, const Processes& processes) {
    // Without the first test, a leftover record that bears this process's number would count as
    // running, because this process runs, and would be passed over.
    return record.processId == processes.ownId() || !processes.isRunning(record.processId);
}

void reportDamaged(const RecoveryStore& store, const std::string& id, MessageHost& messages) {
    const std::filesystem::path damaged = store.melodyPath(id);
    // Renamed before the box opens, because its text names the new path.
    const std::filesystem::path aside = store.setAside(id);
    messages.messageBox({.owner = Window::Main,
                         .text = "The changes kept in " + damaged.string() +
                                 " cannot be read. They are kept as " + aside.string() + ".",
                         .caption = "ERROR",
                         .icon = Icon::Stop});
}

} // namespace

std::string recoveryQuestion(const RecoveryRecord& record) {
    // The folder is dropped: "songs/waltz.srn" is asked about as "waltz.srn".
    const std::string name = record.originalPath.empty()
                                 ? std::string("an untitled melody")
                                 : std::filesystem::path(record.originalPath).filename().string();
    return "SORVEN did not close normally. Recover the changes to " + name + " made at " +
           recoveryTimeText(record.time) +
           "?\n\nNo deletes these changes; Cancel keeps them for the next start.";
}

std::optional<RecoveryRecord> askToRecover(const RecoveryStore& store, const Processes& processes,
                                           MessageHost& messages) {
    for (const RecoveryListing& listing : store.list()) {
        const RecoveryRecord& record = listing.record;
        switch (listing.files) {
        case RecoveryFiles::NoMelody:
            // A running editor may have written its record and not yet its melody, so its record
            // has to stay.
            if (ended(record, processes))
                store.remove(record.id);
            continue;
        case RecoveryFiles::RecordDamaged:
            reportDamaged(store, record.id, messages);
            continue;
        case RecoveryFiles::Whole:
            break;
        }
        if (!ended(record, processes))
            continue;
        // A trial read, so that nobody is offered changes that cannot be read. The melody is
        // dropped at the end of this turn; the caller gets only the record.
        Melody melody;
        if (readScoreFile(store.melodyPath(record.id).string(), melody)) {
            reportDamaged(store, record.id, messages);
            continue;
        }
        switch (messages.messageBox({.owner = Window::Main,
                                     .text = recoveryQuestion(record),
                                     .caption = "Recovery",
                                     .icon = Icon::Exclamation,
                                     .buttons = Buttons::YesNoCancel})) {
        case Answer::Yes:
            return record;
        case Answer::No:
            store.remove(record.id);
            continue;
        case Answer::Ok:
        case Answer::Cancel:
            // Moves on to the next recovery; Cancel does not end the questions.
            continue;
        }
    }
    return std::nullopt;
}
