#pragma once

#include "model/ObjectList.h"
#include "model/Staff.h"

#include <cstdint>
#include <string>
#include <string_view>

/// One instrument of the melody, drawn on its staves. Each `multiplicity` consecutive staves
/// form one system, so the number of staves is always a multiple of it.
class Part final : public Object {
  public:
    /// The name's field in the score file: up to 10 characters and a NUL.
    static constexpr int NameFieldSize = 11;
    static constexpr int MaxNameLength = NameFieldSize - 1;
    static constexpr std::int16_t MaxMultiplicity = 4;

    /// An empty part (no name, multiplicity 0) for the file reader to fill.
    Part() = default;
    Part(std::string_view name, std::int16_t multiplicity);

    [[nodiscard]] ClassCode isA() const override { return ClassCode::Part; }
    [[nodiscard]] std::string_view nameOf() const override { return "Part"; }
    void printOn(ByteBuffer& out) const override;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] std::int16_t multiplicity() const { return m_multiplicity; }
    /// Keeps the name up to its first NUL and at most `MaxNameLength` characters of it.
    void setNameAndMultiplicity(std::string_view name, std::int16_t multiplicity);

    /// The index into the instrument list, used as the MIDI program number.
    [[nodiscard]] std::int16_t instrument() const { return m_instrument; }
    void setInstrument(std::int16_t instrument) { m_instrument = instrument; }

    [[nodiscard]] ObjectList<Staff>& staves() { return m_staves; }
    [[nodiscard]] const ObjectList<Staff>& staves() const { return m_staves; }

  private:
    std::string m_name;
    std::int16_t m_multiplicity = 0;
    std::int16_t m_instrument = 0;
    ObjectList<Staff> m_staves;
};
