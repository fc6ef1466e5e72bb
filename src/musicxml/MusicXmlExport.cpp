/*
 * Builds the MusicXML text of a melody and hands it to a sink in pieces, which CreateFile appends
 * to an AtomicFile and the string overload joins. The part list comes first, then one MeasureGrid
 * is computed from all the parts, and PartMeasures writes each part against it into the shared
 * XmlWriter. After each measure the writer's text is passed on once it is large enough, and a
 * false from the sink ends the output.
 */
#include "musicxml/MusicXmlExport.h"

#include "midi/TMidi.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/FileText.h"
#include "musicxml/MeasureGrid.h"
#include "musicxml/PartMeasures.h"
#include "musicxml/XmlWriter.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <span>

namespace {

/// The text is handed over in pieces of about this size.
constexpr std::size_t pieceSize = 1 << 16;

std::string partId(int index) {
    return "P" + std::to_string(index + 1);
}

void writePartList(XmlWriter& xml, const Melody& melody, ExportWarnings& warnings) {
    xml.open("part-list");
    for (int i = 0; i < melody.parts().count(); ++i) {
        const Part& part = melody.parts().at(i);
        const std::string id = partId(i);
        const std::string instrumentId = id + "-I1";
        // Converted once for both elements below, so a name with replaced characters adds one
        // warning, not two.
        const std::string name = fileText(part.name(), warnings);
        xml.open("score-part", {{"id", id}});
        xml.element("part-name", name);
        xml.open("score-instrument", {{"id", instrumentId}});
        xml.element("instrument-name", name);
        xml.close();
        xml.open("midi-instrument", {{"id", instrumentId}});
        // Counted from 1 where the MIDI file counts from 0.
        xml.element("midi-channel", std::to_string(TMidi::channelOf(i) + 1));
        if (part.instrument() < 0 || part.instrument() > 127)
            warnings.countReplacedValue();
        // Programs 0 to 127 become 1 to 128; an instrument of 200 is clamped to 127 and written as
        // 128.
        xml.element("midi-program", std::to_string(std::clamp<int>(part.instrument(), 0, 127) + 1));
        xml.close();
        xml.close();
    }
    xml.close();
}

void writeTempo(XmlWriter& xml, const Melody& melody, ExportWarnings& warnings) {
    int tempo = melody.tempo();
    // As the MIDI export plays a damaged file's tempo.
    if (tempo <= 0) {
        warnings.countReplacedValue();
        tempo = 120;
    }
    const std::string perMinute = std::to_string(tempo);
    xml.open("direction", {{"placement", "above"}});
    xml.open("direction-type");
    xml.open("metronome");
    xml.element("beat-unit", "quarter");
    xml.element("per-minute", perMinute);
    xml.close();
    xml.close();
    // The metronome mark is what a reader shows and the sound element what it plays, so both take
    // the same corrected tempo.
    xml.empty("sound", {{"tempo", perMinute}});
    xml.close();
}

} // namespace

void MusicXmlExport::write(const Melody& melody, ExportWarnings& warnings, const Sink& sink) {
    XmlWriter xml;
    bool going = true;
    auto handOver = [&](std::size_t atLeast) {
        if (going && xml.text().size() >= atLeast)
            going = sink(xml.text());
        // Cleared even after a refusal: PartMeasures still finishes its part, and the text must
        // not pile up while going is false.
        if (xml.text().size() >= atLeast)
            xml.clearText();
    };
    xml.line(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    xml.line(R"(<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN")"
             R"( "http://www.musicxml.org/dtds/partwise.dtd">)");
    xml.open("score-partwise", {{"version", "3.1"}});
    writePartList(xml, melody, warnings);
    const MeasureGrid grid = MeasureGrid::of(melody);
    for (int i = 0; i < melody.parts().count() && going; ++i) {
        xml.open("part", {{"id", partId(i)}});
        PartMeasures measures(melody.parts().at(i), grid, warnings, xml);
        PartMeasures::Opening opening;
        // Only the first part gets an opening, so the tempo stands once, in that part's first
        // measure.
        if (i == 0)
            opening = [&](XmlWriter& writer) { writeTempo(writer, melody, warnings); };
        measures.write(opening, [&] { handOver(pieceSize); });
        xml.close();
    }
    xml.close();
    // Hands over what is left below pieceSize; an empty text is not sent.
    handOver(1);
}

std::string MusicXmlExport::write(const Melody& melody, ExportWarnings& warnings) {
    std::string text;
    write(melody, warnings, [&](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

std::optional<FileError> MusicXmlExport::CreateFile(const Melody& melody, const std::string& path,
                                                    ExportWarnings& warnings) {
    AtomicFile file;
    if (auto error = file.open(path))
        return error;
    std::optional<FileError> failure;
    write(melody, warnings, [&](std::string_view piece) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(piece.data());
        failure = file.append(std::span(bytes, piece.size()));
        return !failure;
    });
    // The streaming write returns nothing, so a failed append is known only from here; committing
    // past it would put a cut-off file at the path.
    if (failure)
        return failure;
    return file.commit();
}
