#pragma once

#include "app/Command.h"
#include "platform/WindowHost.h"

#include <optional>
#include <span>
#include <string_view>

/// Whether a menu item shows a check mark, which says that what it turns on is on.
enum class MenuCheck { None, Checkable };

/// One line of a popup menu: a command with its text ("\t" before the key hint, which is
/// only text) and the state it starts in, or a separator.
struct MenuItem {
    std::optional<Command> command;
    std::string_view text;
    MenuItemState initial = MenuItemState::Grayed;
    MenuCheck check = MenuCheck::None;
};

struct MenuPopup {
    std::string_view title;
    std::span<const MenuItem> items;
};

enum class AcceleratorKey {
    Delete,
    Insert,
    Z,
    Y,
    Backspace,
    Plus,
    Equal,
    Minus,
    Zero,
    Space,
    N,
    O,
    S,
    P,
    Q,
};
enum class AcceleratorModifier { None, Shift, Control, ControlShift, Alt };

struct Accelerator {
    AcceleratorModifier modifier;
    AcceleratorKey key;
    Command command;
};

/// The main menu "M_SORVEN", popup by popup, item by item.
[[nodiscard]] std::span<const MenuPopup> mainMenu();
/// The accelerator table "#100": the four keys of the Edit commands, those of Undo and Redo,
/// those of the View commands, Space for Play and the desktop's keys of the File commands;
/// no other key sends a command.
[[nodiscard]] std::span<const Accelerator> accelerators();
