#pragma once

#include "app/RecoveryStore.h"

#include <optional>
#include <string>

class MessageHost;
class Processes;

/// The question for one recovery: "SORVEN did not close normally. Recover the changes to NAME
/// made at TIME?" and what No and Cancel do.
[[nodiscard]] std::string recoveryQuestion(const RecoveryRecord& record);

/// At start-up, each recovery whose editor has ended is read and offered in a question of its
/// own, oldest first. Yes answers that recovery, and the others wait for the next start (one
/// window edits one melody); No deletes it; Cancel leaves it for the next start. A recovery
/// that cannot be read is told in a box and renamed out of the way, never deleted; a record
/// left without its melody is cleared quietly. Recoveries of running editors are theirs.
[[nodiscard]] std::optional<RecoveryRecord>
askToRecover(const RecoveryStore& store, const Processes& processes, MessageHost& messages);
