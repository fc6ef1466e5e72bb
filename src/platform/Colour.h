#pragma once

/// The colours the editor paints with: the black and white stock brushes and the system's
/// window colour (the background of the status bar and of every client area).
enum class Colour { Black, White, Window };
