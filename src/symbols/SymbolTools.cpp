/*
 * Turns a click or drag into a new symbol: each tool class keeps the one value that sets it apart,
 * and its `create` joins that value with the coordinates it needs. The `SymbolTools` constructor
 * fills the palette groups in turn, and the plain notes must come before the accidental ones,
 * which copy their kind codes. Each tool is owned by one list and seen through a plain pointer in
 * its group. No `create` here changes its tool or reads the staff index.
 */
#include "symbols/SymbolTools.h"

#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <array>
#include <limits>

namespace {

// Picks the class of note a `NoteTool` makes. The note itself is not told of it: all four classes
// take the same arguments.
enum class Accidental { None, Sharp, Natural, Flat };

/// Whole to thirty-second, in 1/256 of a whole note.
constexpr std::array<std::int16_t, 6> durations{256, 128, 64, 32, 16, 8};

// The enumerators' values are the dot counts, No = 0 and Yes = 1, so the cast is the whole
// conversion; renumbering `Dotted` would change the notes made.
std::int16_t dotsOf(Dotted dotted) {
    return static_cast<std::int16_t>(dotted);
}

/// A click's y to the nearest diatonic step, 3 pixels each, halves rounded away from the
/// staff's top line.
std::int16_t roundToStep(std::int16_t b) {
    // Integer division cuts toward zero, so negative values are mirrored to round like positive
    // ones: 4 gives 5 / 3 * 3 = 3 and 5 gives 6, while -4 gives -3 and -5 gives -6. The sum is
    // done in int; -32768 gives -32769, which the next step brings back to -32766.
    const int rounded = b >= 0 ? (b + 1) / 3 * 3 : -((1 - b) / 3 * 3);
    // Only the lowest 16-bit values round past the range; step back inside it.
    return static_cast<std::int16_t>(
        rounded < std::numeric_limits<std::int16_t>::min() ? rounded + 3 : rounded);
}

// One tool for one duration and one accidental. The click's y is snapped to a step before the note
// is made, so a note does not keep the raw y.
class NoteTool final : public SymbolTool {
  public:
    NoteTool(std::int16_t kindCode, std::int16_t duration, Accidental accidental)
        : SymbolTool({}, kindCode, PlacementCategory::Point), m_duration(duration),
          m_accidental(accidental) {}

    std::optional<NewSymbol> create(std::int16_t, std::int16_t a, std::int16_t b, std::int16_t,
                                    Dotted dotted) const override {
        const std::int16_t y = roundToStep(b);
        const std::int16_t dots = dotsOf(dotted);
        // Each enumerator returns from its own case, so a new accidental needs a case here or its
        // tool makes nothing.
        switch (m_accidental) {
        case Accidental::None:
            return NewSymbol(std::make_unique<Note>(a, y, m_duration, dots));
        case Accidental::Sharp:
            return NewSymbol(std::make_unique<SharpNote>(a, y, m_duration, dots));
        case Accidental::Natural:
            return NewSymbol(std::make_unique<NaturalNote>(a, y, m_duration, dots));
        case Accidental::Flat:
            return NewSymbol(std::make_unique<FlatNote>(a, y, m_duration, dots));
        }
        // Reached only by a value outside the four enumerators.
        return std::nullopt;
    }

  private:
    std::int16_t m_duration;
    Accidental m_accidental;
};

// Only the x of the click counts: a rest is given no y, so clicks at any height make the same
// rest.
class RestTool final : public SymbolTool {
  public:
    RestTool(std::int16_t kindCode, std::int16_t duration)
        : SymbolTool({}, kindCode, PlacementCategory::Point), m_duration(duration) {}

    std::optional<NewSymbol> create(std::int16_t, std::int16_t a, std::int16_t, std::int16_t,
                                    Dotted dotted) const override {
        return NewSymbol(std::make_unique<Rest>(a, m_duration, dotsOf(dotted)));
    }

  private:
    std::int16_t m_duration;
};

class ClefTool final : public SymbolTool {
  public:
    ClefTool(std::string_view name, std::int16_t kindCode, std::int16_t clefKind)
        : SymbolTool(name, kindCode, PlacementCategory::Point), m_clefKind(clefKind) {}

    /// The clef stands at its fixed place whatever the click.
    std::optional<NewSymbol> create(std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                                    Dotted) const override {
        return NewSymbol(std::make_unique<Clef>(m_clefKind, 0, 0));
    }

  private:
    std::int16_t m_clefKind;
};

/// Makes a `Kind` at the clicked x with the tool's value: a time signature's beatKind, a
/// dynamic's level.
template <class Kind> class AtClickTool final : public SymbolTool {
  public:
    AtClickTool(std::string_view name, std::int16_t kindCode, std::int16_t value)
        : SymbolTool(name, kindCode, PlacementCategory::Point), m_value(value) {}

    std::optional<NewSymbol> create(std::int16_t, std::int16_t a, std::int16_t, std::int16_t,
                                    Dotted) const override {
        return NewSymbol(std::make_unique<Kind>(a, m_value));
    }

  private:
    std::int16_t m_value;
};

// Two kinds of bar ignore the clicked x and snap to an end of the staff, so they depend on the
// caller passing the staff's width as c.
class BarTool final : public SymbolTool {
  public:
    BarTool(std::string_view name, std::int16_t kindCode, std::int16_t barKind)
        : SymbolTool(name, kindCode, PlacementCategory::Point), m_barKind(barKind) {}

    /// Start and end bars go to the staff's ends: x 0 and x = the staff's width.
    std::optional<NewSymbol> create(std::int16_t, std::int16_t a, std::int16_t, std::int16_t c,
                                    Dotted) const override {
        const std::int16_t x = m_barKind == Bar::StartBar ? 0 : m_barKind == Bar::EndBar ? c : a;
        return NewSymbol(std::make_unique<Bar>(x, m_barKind));
    }

  private:
    std::int16_t m_barKind;
};

// The only tool here with the Continuous placement: a and b are the two ends of the drag, handed
// on in the order they came, and c is not used.
class HairpinTool final : public SymbolTool {
  public:
    HairpinTool(std::string_view name, std::int16_t kindCode, std::int16_t direction)
        : SymbolTool(name, kindCode, PlacementCategory::Continuous), m_direction(direction) {}

    std::optional<NewSymbol> create(std::int16_t, std::int16_t a, std::int16_t b, std::int16_t,
                                    Dotted) const override {
        return NewSymbol(std::make_unique<Hairpin>(a, b, m_direction));
    }

  private:
    std::int16_t m_direction;
};

} // namespace

const SymbolTools& SymbolTools::instance() {
    // A local static is built on the first call, and C++ makes other threads that arrive meanwhile
    // wait until it is done.
    static const SymbolTools tools;
    return tools;
}

// The plain pointer must be taken first, because the move leaves `tool` null. It stays good when
// `m_tools` grows, since growing moves the owning pointers and not the tools.
void SymbolTools::add(Tools& group, std::unique_ptr<SymbolTool> tool) {
    group.push_back(tool.get());
    m_tools.push_back(std::move(tool));
}

SymbolTools::SymbolTools() {
    for (std::size_t i = 0; i < durations.size(); ++i) {
        // Notes take the even codes and rests the odd ones after them: the quarter, i = 2, gets 16
        // + 4 = 20 for the note and 21 for the rest. Six durations end at 27, below the clefs' 32.
        const auto noteCode = static_cast<std::int16_t>(kindCodes::NotesAndRests + 2 * i);
        add(m_notes, std::make_unique<NoteTool>(noteCode, durations[i], Accidental::None));
        add(m_rests, std::make_unique<RestTool>(noteCode + 1, durations[i]));
    }
    // An accidental note tool has the kind code of the plain note tool of its duration.
    const std::array accidentals{std::pair{&m_sharpNotes, Accidental::Sharp},
                                 std::pair{&m_naturalNotes, Accidental::Natural},
                                 std::pair{&m_flatNotes, Accidental::Flat}};
    // Needs `m_notes` already filled in the order of `durations`, since index i reads both. Codes
    // are therefore shared: the plain, sharp, natural and flat quarter all have 20, and the code
    // alone does not tell them apart.
    for (const auto& [group, accidental] : accidentals) {
        for (std::size_t i = 0; i < durations.size(); ++i)
            add(*group,
                std::make_unique<NoteTool>(m_notes[i]->kindCode(), durations[i], accidental));
    }

    add(m_clefs, std::make_unique<ClefTool>("KEYSOL", kindCodes::Clefs, 0));
    add(m_clefs, std::make_unique<ClefTool>("KEYFA", kindCodes::Clefs + 1, 1));

    // A name's position is its beatKind, so reordering the names changes the symbols made:
    // `BEAT34` is at 5, which gives beatKind 5 and code 48 + 5 = 53. The array ends with the
    // constructor, but a tool's name views a string literal, which lasts as long as the program.
    constexpr std::array<std::string_view, 9> beatNames{
        "BEATC", "BEATCBAR", "BEAT28", "BEAT24", "BEAT38", "BEAT34", "BEAT48", "BEAT44", "BEAT68"};
    for (std::size_t i = 0; i < beatNames.size(); ++i) {
        const auto beatKind = static_cast<std::int16_t>(i);
        add(m_beats, std::make_unique<AtClickTool<Beat>>(beatNames[i], kindCodes::Beats + beatKind,
                                                         beatKind));
    }

    // Here too the position is the kind, and `BarTool` compares it with `Bar::StartBar` and
    // `Bar::EndBar`, so this order has to agree with those constants.
    constexpr std::array<std::string_view, 4> barNames{"BAR", "DOUBLEBAR", "STARTBAR", "ENDBAR"};
    for (std::size_t i = 0; i < barNames.size(); ++i) {
        const auto barKind = static_cast<std::int16_t>(i);
        add(m_bars, std::make_unique<BarTool>(barNames[i], kindCodes::Bars + barKind, barKind));
    }

    constexpr std::int16_t d = kindCodes::Dynamics;
    // The level's sign tells loud from soft and its size how far: 1 and 2 for the fortes, -1 and
    // -2 for the pianos.
    add(m_dynamics, std::make_unique<AtClickTool<Dynamic>>("FORTE", d, 1));
    add(m_dynamics, std::make_unique<AtClickTool<Dynamic>>("FORTISSIMO", d + 1, 2));
    add(m_dynamics, std::make_unique<AtClickTool<Dynamic>>("PIANO", d + 2, -1));
    add(m_dynamics, std::make_unique<AtClickTool<Dynamic>>("PIANISSIMO", d + 3, -2));
    // The hairpins carry on the dynamics' run of codes, at 84 and 85, but their value is a
    // direction: 1 grows and -1 fades.
    add(m_dynamics, std::make_unique<HairpinTool>("CRESCENDO", d + 4, 1));
    add(m_dynamics, std::make_unique<HairpinTool>("DIMINUENDO", d + 5, -1));
}
