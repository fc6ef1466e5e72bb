#pragma once

#include <cstdint>

/// How large the edit window shows the score: 100, 150, 200, 300 or 400 percent of its own
/// pixels. A score pixel covers the device pixels from floor(p * z) up to floor((p + 1) * z),
/// so every device pixel maps back to exactly one score pixel and every score pixel to at
/// least one device pixel; positions relative to the window's corner scale, the score's
/// coordinates do not change.
class Zoom {
  public:
    /// 100 %.
    constexpr Zoom() = default;
    [[nodiscard]] int percent() const { return m_percent; }
    [[nodiscard]] bool isActualSize() const { return m_percent == 100; }
    [[nodiscard]] bool isLargest() const;
    /// The next larger step; 400 % stays.
    [[nodiscard]] Zoom in() const;
    /// The next smaller step; 100 % stays.
    [[nodiscard]] Zoom out() const;

    /// The score distance whose pixel covers the device pixel `device` pixels from the
    /// window's corner (a pixel left of the corner is -1, not 0).
    [[nodiscard]] int toScore(int device) const;
    /// The device pixel at which the score distance `score` from the corner begins.
    [[nodiscard]] int toDevice(int score) const;
    /// How many score pixels a window `device` pixels long shows, partly shown ones included.
    [[nodiscard]] int scoreExtent(int device) const;

    friend bool operator==(const Zoom&, const Zoom&) = default;

  private:
    constexpr explicit Zoom(int percent) : m_percent(static_cast<std::int16_t>(percent)) {}

    std::int16_t m_percent = 100;
};
