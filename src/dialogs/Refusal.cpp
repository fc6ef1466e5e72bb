/*
 * Overwrites whatever owner the caller set before showing the message.
 */
#include "dialogs/Refusal.h"

Answer refuse(MessageHost& host, Message message) {
    host.beep();
    message.owner = Window::CurrentDialog;
    return host.messageBox(message);
}
