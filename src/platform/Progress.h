#pragma once

#include <cstdint>

/// Whether a long task goes on: the user may stop it from its progress dialog.
enum class Proceed { Continue, Cancel };

/// What a long task (an export) tells of how far it has got, now and then, and where it
/// learns that the user cancelled it. A task may call it from a thread of its own.
class Progress {
  public:
    virtual ~Progress() = default;

    /// `done` of `total` steps are made (total 0: the task cannot say how far it is); answers
    /// Cancel once the user has cancelled, and from then on. Cheap enough for every block.
    [[nodiscard]] virtual Proceed advance(std::uint64_t done, std::uint64_t total) = 0;
};

/// The progress of a task that nobody watches, as on the command line: it always goes on.
class NoProgress final : public Progress {
  public:
    [[nodiscard]] Proceed advance(std::uint64_t, std::uint64_t) override {
        return Proceed::Continue;
    }
};
