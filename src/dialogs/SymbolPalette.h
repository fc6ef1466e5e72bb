#pragma once

#include "dialogs/PaletteKind.h"
#include "platform/Dialog.h"
#include "view/Palette.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class Cursor;
class Host;
class MonoBitmap;
class SymbolTool;
class EditingState;

/// What a palette reaches outside itself: the editing state with `currentTool` and the
/// current palette slot, the host (the tool box's repaint, cursors, messages), and what to
/// run when the palette tool's cursor may have changed (after each press of one of its
/// buttons and after it closes), so that the edit window shows it.
struct PaletteLinks {
    EditingState& state;
    Host& host;
    std::function<void()> changed{};
};

/// A modeless palette of bitmap buttons, one per symbol tool: the Clefs, Beats, Bars and
/// Dynamics palettes, and the base of the Notes palette. Pressing a button chooses its tool,
/// builds a cursor showing the symbol, makes this the current palette and switches to the
/// palette tool. Closing the palette from its frame releases the cursor and empties the
/// current palette slot, whichever palette it held.
///
/// `cursor` and `currentSymbolTool` are the palette's Cursor and CurrentSymbolTool.
class SymbolPalette : public Dialog, public Palette {
  public:
    using Tools = std::span<const SymbolTool* const>;

    /// Button `firstButton + i` stands for `tools[i]`.
    SymbolPalette(PaletteKind kind, Tools tools, PaletteLinks links);
    /// Leaves no dangling current palette behind.
    ~SymbolPalette() override;

    [[nodiscard]] std::string_view resourceName() const override;
    void initialize(DialogControls& controls) override;
    /// Each click on one of the palette's buttons goes to ButtonPressed; the palette never
    /// closes by a command.
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override;

    /// A press of button `id`; ids of no button of this palette change nothing.
    virtual void ButtonPressed(int id);
    /// Composes the cursor from the chosen symbol's picture, with the hot spot where
    /// `hotSpot` puts it, at every scale of the artwork from the pictures drawn for that
    /// scale, and keeps it in place of the old one. Returns false, keeping the old cursor,
    /// after saying "Unable to finish" when the system's cursor size is no whole number of
    /// bytes wide or when no cursor can be made of it.
    [[nodiscard]] bool BuildCursor();

    /// Null until a cursor has been built, and again after closing.
    [[nodiscard]] const Cursor* cursor() const override { return m_cursor.get(); }
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override;

    [[nodiscard]] PaletteKind kind() const { return m_kind; }
    [[nodiscard]] int firstButton() const { return m_firstButton; }
    /// The last chosen button's id minus the first button's; 0 at first.
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }

  protected:
    /// What shows the user the cursor's hot spot: a cross drawn round it, or the picture itself
    /// (a note's head).
    enum class HotSpotMark { Cross, Picture };
    /// The cursor's hot spot in 1x pixels of the cursor; at scale s it is the middle of that
    /// pixel's s x s square.
    struct HotSpot {
        int x = 2;
        int y = 2;
        HotSpotMark mark = HotSpotMark::Cross;
    };

    /// For a palette whose `buttonCount` buttons do not map one to one onto tools.
    SymbolPalette(PaletteKind kind, int buttonCount, PaletteLinks links);

    [[nodiscard]] bool ownsButton(int id) const;
    [[nodiscard]] Host& host() const { return m_links.host; }
    [[nodiscard]] EditingState& state() const { return m_links.state; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    /// `currentTool` := the palette tool; the tool box repaints so that none of its own tools
    /// shows as chosen.
    void choosePaletteTool();
    /// Also marks the palette as pressed, so that its chosen buttons show.
    void becomeCurrentPalette();
    /// Tells the owner that the palette tool's cursor may have changed.
    void notifyChanged() const;
    /// Draws the chosen symbol into the cursor's bitmap for the scale, combined with logical
    /// AND.
    virtual void drawSymbol(MonoBitmap& bitmap, int scale) const;
    /// The hot spot at (2,2), marked by a cross, where the symbol's picture is drawn from the
    /// cursor's corner.
    [[nodiscard]] virtual HotSpot hotSpot() const { return {}; }
    /// Combines the picture drawn for the scale, its standard 32 x 20 cell times the scale,
    /// at the bitmap's top-left corner; an unknown picture draws nothing.
    static void drawPicture(MonoBitmap& bitmap, std::string_view name, int scale);
    /// Combines the top-left width x height area of the picture drawn for the scale with its
    /// corner at (x, y), all in 1x pixels times the scale; what falls outside the bitmap is
    /// lost.
    static void drawPicture(MonoBitmap& bitmap, std::string_view name, int scale, int x, int y,
                            int width, int height);
    /// Shows the chosen buttons pressed; before the first press none is.
    virtual void showSelection(DialogControls& controls) const;
    [[nodiscard]] bool hasBeenPressed() const { return m_pressed; }

  private:
    PaletteKind m_kind;
    int m_firstButton;
    int m_buttonCount;
    Tools m_tools;
    PaletteLinks m_links;
    int m_selectedIndex = 0;
    bool m_pressed = false;
    std::unique_ptr<Cursor> m_cursor;
};
