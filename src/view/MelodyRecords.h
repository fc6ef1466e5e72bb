#pragma once

#include "model/Melody.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The melody as the history sees it: the melody record, each part's record and each staff's
/// symbol records as the score file holds them, and the page settings beside the file. A
/// staff's symbol records are one shared, unchanging block of bytes, so that the states of
/// the history that have a staff in common hold its bytes once, and two states compare by
/// pointer wherever they share a staff.
class MelodyRecords {
  public:
    /// The symbol records of one staff, in file order.
    using SymbolBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    /// The melody record, and what Page Layout keeps, which the score file does not hold.
    /// The part on show is not part of it: it is where the user looks, not a change to the
    /// melody.
    struct Header {
        std::int16_t staffWidth = 0;
        std::int16_t tempo = 0;
        std::int16_t pixelsPerStaff = 0;
        std::int16_t objectWidth = 0;
        ScoreDisplay scoreDisplay = ScoreDisplay::SinglePart;
        friend bool operator==(const Header&, const Header&) = default;
    };
    struct StaffRecord {
        std::int16_t left = 0;
        std::int16_t top = 0;
        std::int16_t width = 0;
        SymbolBytes symbols;
        /// Shared bytes make the same staff; bytes made apart are not compared here.
        friend bool operator==(const StaffRecord&, const StaffRecord&) = default;
    };
    struct PartHeader {
        std::string name;
        std::int16_t multiplicity = 0;
        std::int16_t instrument = 0;
        friend bool operator==(const PartHeader&, const PartHeader&) = default;
    };
    struct PartRecord {
        PartHeader header;
        std::vector<StaffRecord> staves;
        friend bool operator==(const PartRecord&, const PartRecord&) = default;
    };

    /// No melody: no parts.
    MelodyRecords() = default;

    /// The records of `melody` as it is now. A staff whose symbols are those of a staff of
    /// `previous` at the same place, counted from the start or from the end of its part,
    /// shares that staff's bytes. Every block of bytes made here adds its size to `tally`
    /// and takes it off again when the last state that holds it is gone, so `tally` must
    /// outlive every copy of what is returned.
    [[nodiscard]] static MelodyRecords capture(const Melody& melody, const MelodyRecords& previous,
                                               std::size_t& tally);

    [[nodiscard]] Header& header() { return m_header; }
    [[nodiscard]] const Header& header() const { return m_header; }
    [[nodiscard]] std::vector<PartRecord>& parts() { return m_parts; }
    [[nodiscard]] const std::vector<PartRecord>& parts() const { return m_parts; }

    /// Whether both give the same score file, byte for byte, whatever their page settings.
    [[nodiscard]] bool sameFileAs(const MelodyRecords& other) const;
    /// The bytes of the records themselves, without the symbol bytes they share.
    [[nodiscard]] std::size_t recordBytes() const;

    /// The melody record and the page settings of `melody` as they are now.
    [[nodiscard]] static Header headerOf(const Melody& melody);
    static void setHeader(Melody& melody, const Header& header);
    /// Gives `part` of the melody the name, multiplicity and instrument of `record`.
    static void setPart(Part& part, const PartHeader& record);
    /// A staff read back from its record.
    [[nodiscard]] static std::unique_ptr<Staff> makeStaff(const StaffRecord& record);
    /// A part read back from its record, with all its staves.
    [[nodiscard]] static std::unique_ptr<Part> makePart(const PartRecord& record);

  private:
    Header m_header;
    std::vector<PartRecord> m_parts;
};
