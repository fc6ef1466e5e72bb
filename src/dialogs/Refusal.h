#pragma once

#include "platform/MessageHost.h"

/// A dialog's refusal or warning: the system beep, then the message box, owned by the dialog
/// being handled. Returns the button pressed.
Answer refuse(MessageHost& host, Message message);
