#include "symbols/SymbolRecords.h"

#include "model/ByteCursor.h"
#include "model/RecordTag.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <array>
#include <string>
#include <tuple>

namespace {

/// Reads a payload of N 16-bit fields and builds the kind from them, in record order.
template <class Kind, std::size_t N> std::optional<NewSymbol> readKind(ByteCursor& in) {
    std::array<std::int16_t, N> fields{};
    for (std::int16_t& field : fields) {
        const std::optional<std::int16_t> value = in.getInt16();
        if (!value)
            return std::nullopt;
        field = *value;
    }
    return NewSymbol(
        std::apply([](auto... value) { return std::make_unique<Kind>(value...); }, fields));
}

/// Characters up to the NUL, at most 15 of them, then the NUL. Any other byte there makes the
/// record invalid: taken as the terminator, it would leave the real NUL to end the staff and
/// silently drop the rest of the melody.
std::optional<NewSymbol> readText(ByteCursor& in) {
    const std::optional<std::int16_t> x = in.getInt16();
    const std::optional<std::int16_t> yOffset = in.getInt16();
    if (!x || !yOffset)
        return std::nullopt;
    std::string text;
    while (text.size() < Text::MaxLength) {
        const std::optional<std::uint8_t> next = in.peek();
        if (!next || *next == 0)
            break;
        text.push_back(static_cast<char>(*in.getByte()));
    }
    if (in.getByte() != std::uint8_t{0})
        return std::nullopt;
    return NewSymbol(std::make_unique<Text>(*x, *yOffset, text));
}

} // namespace

std::optional<NewSymbol> readSymbolFromBuffer(ByteCursor& in) {
    const std::optional<std::uint8_t> tag = in.getByte();
    if (!tag)
        return std::nullopt;
    switch (static_cast<RecordTag>(*tag)) {
    case RecordTag::Melody:
    case RecordTag::Part:
    case RecordTag::Staff:
        return std::nullopt;
    case RecordTag::Note:
        return readKind<Note, 4>(in);
    case RecordTag::Rest:
        return readKind<Rest, 3>(in);
    case RecordTag::Clef:
        return readKind<Clef, 3>(in);
    case RecordTag::Beat:
        return readKind<Beat, 2>(in);
    case RecordTag::Bar:
        return readKind<Bar, 2>(in);
    case RecordTag::Dynamic:
        return readKind<Dynamic, 2>(in);
    case RecordTag::Hairpin:
        return readKind<Hairpin, 3>(in);
    case RecordTag::Text:
        return readText(in);
    case RecordTag::SharpNote:
        return readKind<SharpNote, 4>(in);
    case RecordTag::NaturalNote:
        return readKind<NaturalNote, 4>(in);
    case RecordTag::FlatNote:
        return readKind<FlatNote, 4>(in);
    }
    // Tags 3, 4 and those above 15 name no record.
    return std::nullopt;
}

ReadResult RecordSymbolReader::appendSymbol(ByteCursor& in, Staff& staff) const {
    std::optional<NewSymbol> symbol = readSymbolFromBuffer(in);
    if (!symbol)
        return ReadResult::Failure;
    std::move(*symbol).appendTo(staff);
    return ReadResult::Success;
}
