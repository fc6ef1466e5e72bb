#pragma once

#include <cstdint>
#include <string>

/// The key pressed: a printable key by the ASCII code of the character it gives in the
/// user's layout, letters as capitals whatever Shift says (A is 0x41 with or without Shift);
/// the others by name. A key the editor has no name for is Unknown.
enum class KeyCode : std::uint16_t {
    Unknown = 0,
    Space = 0x20,
    Escape = 0x100,
    Tab,
    Backspace,
    Return,
    Insert,
    Delete,
    Home,
    End,
    Left,
    Up,
    Right,
    Down,
    PageUp,
    PageDown,
};

/// The key code of a printable ASCII character: `keyOf('A')`, `keyOf('5')`, `keyOf('.')`.
/// Small letters give the capital's code, as the key is the same.
[[nodiscard]] constexpr KeyCode keyOf(char c) {
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c < 0x20 || c > 0x7e)
        return KeyCode::Unknown;
    return static_cast<KeyCode>(c);
}

/// The keys held down with a key, as bits: `Modifiers(Modifier::Shift) | Modifier::Control`.
enum class Modifier : std::uint8_t { Shift = 1, Control = 2, Alt = 4 };

class Modifiers {
  public:
    constexpr Modifiers() = default;
    constexpr explicit Modifiers(Modifier modifier) : m_bits(static_cast<std::uint8_t>(modifier)) {}

    [[nodiscard]] constexpr bool has(Modifier modifier) const {
        return (m_bits & static_cast<std::uint8_t>(modifier)) != 0;
    }
    [[nodiscard]] constexpr bool none() const { return m_bits == 0; }
    [[nodiscard]] constexpr Modifiers operator|(Modifier modifier) const {
        Modifiers sum = *this;
        sum.m_bits = static_cast<std::uint8_t>(m_bits | static_cast<std::uint8_t>(modifier));
        return sum;
    }

    friend constexpr bool operator==(const Modifiers&, const Modifiers&) = default;

  private:
    std::uint8_t m_bits = 0;
};

/// A key press as the edit window receives it: the key, the text it types in the user's
/// layout (UTF-8, empty for keys that type nothing, such as the arrows), and the modifiers.
struct Key {
    KeyCode code = KeyCode::Unknown;
    std::string text;
    Modifiers modifiers;

    friend bool operator==(const Key&, const Key&) = default;
};

/// Whether a key press was used, so that an unused one goes on to the window's own handling
/// (the scroll bars' arrow keys).
enum class KeyResult { Used, Ignored };
