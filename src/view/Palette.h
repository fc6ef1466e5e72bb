#pragma once

class Cursor;
class SymbolTool;

/// What the edit window asks of the palette whose button was pressed last.
class Palette {
  public:
    virtual ~Palette() = default;

    /// The cursor showing the chosen symbol; null when the palette could not build one, and
    /// then the edit window shows no cursor at all.
    [[nodiscard]] virtual const Cursor* cursor() const = 0;
    /// The symbol tool of the pressed button; null places nothing.
    [[nodiscard]] virtual const SymbolTool* currentSymbolTool() const = 0;
};
