/*
 * Reports the dialogs' controls as loaded and turns the missing answer into one stop-icon message
 * box, while the loaded answer passes without showing anything.
 */
#include "app/ControlLibrary.h"

#include "platform/MessageHost.h"

ControlLibrary loadCustomControls() {
    return ControlLibrary::Loaded;
}

void reportCustomControls(ControlLibrary library, MessageHost& messages) {
    switch (library) {
    case ControlLibrary::Loaded:
        return;
    case ControlLibrary::Missing:
        messages.messageBox({.text = "Unable to load Borland Controls",
                             .caption = "System Error",
                             .icon = Icon::Stop});
        return;
    }
}
