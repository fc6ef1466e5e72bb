#pragma once

#include <cstdint>

class ByteBuffer;
class Host;
class Melody;
class Part;

/// The block the user marked in the displayed part: whole systems vertically, a range of grid
/// columns horizontally. It moves through the system clipboard as a header followed by the
/// symbols' own records, staff by staff; one instance for the program.
///
/// The clipboard block (format 0x0200, 16-bit values little-endian): the multiplicity of the
/// part it came from, the system span (last staff - first staff), start x, end x; then for
/// each staff of the block its point symbols and its continuous symbols, each as its record,
/// and the byte 2 that ends the staff.
class BlockSelection {
  public:
    BlockSelection(Melody& melody, Host& host) : m_melody(melody), m_host(host) {}
    BlockSelection(const BlockSelection&) = delete;
    BlockSelection& operator=(const BlockSelection&) = delete;

    /// The first staff of the block's first system; -1 when nothing is selected.
    [[nodiscard]] std::int16_t firstStaff() const { return m_firstStaff; }
    /// The first staff of the block's last system; -1 when nothing is selected.
    [[nodiscard]] std::int16_t lastStaff() const { return m_lastStaff; }
    /// The block's first and last columns, relative to the staff's left end.
    [[nodiscard]] std::int16_t startX() const { return m_startX; }
    [[nodiscard]] std::int16_t endX() const { return m_endX; }
    [[nodiscard]] bool isEmpty() const { return m_firstStaff == -1; }

    /// Marks the block from startX in the system of staff `first` to endX in the system of
    /// staff `last`; both staves are taken back to the first staff of their system.
    void Select(std::int16_t first, std::int16_t startX, std::int16_t last, std::int16_t endX);
    /// Nothing is selected any more; the x values stay.
    void Clear();

    /// Puts the block on the clipboard, removes its symbols and clears the selection. Of the
    /// continuous symbols it takes those from the first one that starts in the block up to,
    /// not including, the first one that ends after it.
    void Cut();
    /// Puts the block on the clipboard; every continuous symbol that starts and ends inside
    /// the block goes with it. The selection stays.
    void Copy();
    /// Removes what Cut would take, without touching the clipboard, and clears the selection.
    void Delete();
    /// Inserts the clipboard block into the system whose first staff is `systemFirstStaff`,
    /// its first column moved to x, or moved left so that the block ends inside the staff.
    /// Symbols go after those already at their x. No block, or a block that is cut short or
    /// malformed, pastes nothing; a block of another staff multiplicity is refused with a
    /// message.
    void Paste(std::int16_t systemFirstStaff, std::int16_t x);

    /// A staff was inserted at `index`: the block follows the staves it covers.
    void staffInserted(int index);
    /// The `staffCount` staves from `firstStaff` were erased: the block follows the staves it
    /// covers, and is cleared when its system was among them.
    void systemErased(int firstStaff, int staffCount);

  private:
    enum class Removal { Keep, Remove };

    [[nodiscard]] Part& displayedPart();
    /// Writes the block's symbols into `out` (when given), keeping or removing them.
    void takeSymbols(ByteBuffer* out, Removal removal);
    void writeBlock(Removal removal);

    Melody& m_melody;
    Host& m_host;
    std::int16_t m_firstStaff = -1;
    std::int16_t m_startX = 0;
    std::int16_t m_lastStaff = -1;
    std::int16_t m_endX = 0;
};
