/*
 * Gives the word that log lines use for a window, with a question mark for a value not listed.
 */
#include "platform/testing/CallLog.h"

std::string_view windowName(Window window) {
    switch (window) {
    case Window::Main:
        return "Main";
    case Window::Edit:
        return "Edit";
    case Window::StatusBar:
        return "StatusBar";
    case Window::ToolBox:
        return "ToolBox";
    case Window::CurrentDialog:
        return "CurrentDialog";
    }
    return "?";
}
