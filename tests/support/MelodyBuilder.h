#pragma once

#include "model/Melody.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

/// Sets out a test melody part by part: each call adds to the part or staff added last (or
/// chosen with `on`), so that a test reads as the score it builds:
///
///     MelodyBuilder(melody).part(2).staves({65, 130}).notes({50, 70}).add(std::move(clef));
///
/// Parts without a name are named after their place, "P0", "P1" and so on; staves are 496
/// wide, as a new melody's are, until `staffWidth` says otherwise.
class MelodyBuilder {
  public:
    static constexpr std::int16_t NewMelodyStaffWidth = 496;

    explicit MelodyBuilder(Melody& melody) : m_melody(&melody) {}
    /// Goes on with a staff the test already has, for its symbols only.
    explicit MelodyBuilder(Staff& staff) : m_staff(&staff) {}

    /// Appends an empty part of `multiplicity` staves to a system, playing instrument 0.
    MelodyBuilder& part(std::int16_t multiplicity = 1, std::string_view name = {});
    /// Appends empty parts of multiplicity 1 with these names.
    MelodyBuilder& parts(std::initializer_list<std::string_view> names);
    /// Sets the General MIDI program of the part.
    MelodyBuilder& instrument(std::int16_t program);

    /// The width of the staves added from now on.
    MelodyBuilder& staffWidth(std::int16_t width);
    /// Appends a staff at `top` to the part.
    MelodyBuilder& staff(int top);
    /// Appends a staff `pixelsPerStaff` below the part's last one, the first at
    /// `pixelsPerStaff`, as the editor spaces them.
    MelodyBuilder& staff();
    MelodyBuilder& staves(const std::vector<int>& tops);
    /// Appends `count` staves spaced as `staff()` spaces them.
    MelodyBuilder& spacedStaves(int count);

    /// Appends to the staff's list for the symbol's class; callers add in x order.
    MelodyBuilder& add(std::unique_ptr<PointObject> symbol);
    MelodyBuilder& add(std::unique_ptr<ContinuousObject> symbol);
    /// Appends plain quarter notes on the middle line at these x values.
    MelodyBuilder& notes(const std::vector<int>& xs);

    /// Goes on with a part or a staff the test already has.
    MelodyBuilder& on(Part& part);
    MelodyBuilder& on(Staff& staff);

    /// The part and the staff the next calls add to; a test that has none is wrong.
    [[nodiscard]] Part& currentPart() const;
    [[nodiscard]] Staff& currentStaff() const;

  private:
    [[nodiscard]] Melody& melody() const;

    Melody* m_melody = nullptr;
    std::int16_t m_staffWidth = NewMelodyStaffWidth;
    Part* m_part = nullptr;
    Staff* m_staff = nullptr;
};
