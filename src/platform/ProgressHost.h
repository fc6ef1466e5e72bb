#pragma once

#include "platform/Progress.h"
#include "platform/Window.h"

#include <functional>
#include <string>

/// Whether the user may stop a task: a task that cannot stop in the middle has no Cancel.
enum class Cancellable { Yes, No };

/// The progress dialog of one long task.
struct ProgressRequest {
    Window owner = Window::Main;
    /// The dialog's title and its line of text, UTF-8.
    std::string title{};
    std::string text{};
    Cancellable cancellable = Cancellable::Yes;
};

/// Runs long tasks off the window's thread while a modal progress dialog shows how far they
/// have got, so that the windows keep repainting and the melody cannot change under the task.
class ProgressHost {
  public:
    virtual ~ProgressHost() = default;

    /// Runs `task` to its end, on a thread of its own, and returns after it has returned. A
    /// dialog with the request's texts (and Cancel, when cancellable) appears only when the
    /// task lasts longer than a moment; until the task ends no window takes the user's input.
    /// The task must not touch the window system; it learns of a Cancel through its Progress.
    virtual void run(const ProgressRequest& request,
                     const std::function<void(Progress&)>& task) = 0;
};
