#pragma once

/// The windows the editor's logic addresses (numbered from 0 in this order, so that their
/// values index per-window tables). `CurrentDialog` is the dialog or palette whose
/// button or control is being handled, so that its messages are owned by it.
enum class Window { Main, Edit, StatusBar, ToolBox, CurrentDialog };
