#pragma once

#include "platform/Window.h"

#include <optional>
#include <string>

enum class Icon { None, Stop, Exclamation, Information };
enum class Buttons { Ok, YesNoCancel };
/// Application: the owner (or the whole application) waits; Task: every window of the
/// editor waits; System: the box stays on top of everything until answered.
enum class Modality { Application, Task, System };
enum class Answer { Ok, Yes, No, Cancel };

/// One message box, shown exactly as described; its texts are UTF-8, so that the names of
/// files and the system's reasons in them show as the desktop shows them. Written with
/// designated initialisers:
/// `{.owner = Window::Main, .text = "File does not exist.", .icon = Icon::Exclamation}`.
struct Message {
    std::optional<Window> owner{};
    std::string text{};
    /// None leaves the title bar without a caption text of the editor's own.
    std::optional<std::string> caption{};
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Modality modality = Modality::Application;

    friend bool operator==(const Message&, const Message&) = default;
};

class MessageHost {
  public:
    virtual ~MessageHost() = default;

    /// Shows the box and waits; returns the button pressed. Closing a Yes/No/Cancel box
    /// without a button answers Cancel, an OK box always answers Ok.
    virtual Answer messageBox(const Message& message) = 0;
    /// The system's standard warning sound.
    virtual void beep() = 0;
};
