#pragma once

class MessageHost;

/// Whether the custom controls that the dialogs are built with (bitmap buttons, shaded frames)
/// are there.
enum class ControlLibrary { Loaded, Missing };

/// The first step of start-up. The controls are part of this program, so they are always
/// loaded; the answer stays a value so that a build that loads them at run time can say when
/// they are missing.
[[nodiscard]] ControlLibrary loadCustomControls();

/// Tells the user, in a box of its own, when the controls are missing; the editor then goes
/// on without the dialogs and palettes built on them.
void reportCustomControls(ControlLibrary library, MessageHost& messages);
