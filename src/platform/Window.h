#pragma once

/// The windows the editor's logic addresses. `CurrentDialog` is the dialog or palette whose
/// button or control is being handled, so that its messages are owned by it.
enum class Window { Main, Edit, StatusBar, ToolBox, CurrentDialog };
