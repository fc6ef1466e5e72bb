#include "musicxml/MusicXmlExport.h"

#include "midi/PitchWalk.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/StaffMeasures.h"
#include "musicxml/XmlWriter.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

std::string partId(int index) {
    return "P" + std::to_string(index + 1);
}

/// The part's name as a file may hold it: control characters and a damaged name's bytes
/// beyond the record become "?".
std::string partName(const Part& part) {
    std::string name;
    for (const char c : part.name())
        name +=
            static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80 ? '?' : c;
    return name;
}

void writePartList(XmlWriter& xml, const Melody& melody, ExportWarnings& warnings) {
    xml.open("part-list");
    for (int i = 0; i < melody.parts().count(); ++i) {
        const Part& part = melody.parts().at(i);
        const std::string id = partId(i);
        const std::string instrumentId = id + "-I1";
        xml.open("score-part", {{"id", id}});
        xml.element("part-name", partName(part));
        xml.open("score-instrument", {{"id", instrumentId}});
        xml.element("instrument-name", partName(part));
        xml.close();
        xml.open("midi-instrument", {{"id", instrumentId}});
        // Counted from 1 where the MIDI file counts from 0.
        xml.element("midi-channel", std::to_string(TMidi::channelOf(i) + 1));
        if (part.instrument() < 0 || part.instrument() > 127)
            warnings.countReplacedValue();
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
    xml.empty("sound", {{"tempo", perMinute}});
    xml.close();
}

/// The measures of one system, the staves of each measure one after the other: every staff is
/// filled up to the measure's length, and the next goes back to the measure's start.
class SystemMeasures {
  public:
    SystemMeasures(std::vector<std::vector<StaffMeasure>> staves, std::vector<std::int64_t> lengths)
        : m_staves(std::move(staves)), m_lengths(std::move(lengths)) {}

    [[nodiscard]] std::size_t count() const { return m_lengths.size(); }

    void write(XmlWriter& xml, std::size_t measure) const {
        const std::int64_t length = m_lengths[measure];
        for (std::size_t s = 0; s < m_staves.size(); ++s) {
            const std::vector<StaffMeasure>& staff = m_staves[s];
            std::int64_t written = 0;
            if (measure < staff.size()) {
                xml.append(staff[measure].body);
                written = staff[measure].length;
            }
            const std::string number = std::to_string(s + 1);
            if (written < length) {
                xml.open("forward");
                xml.element("duration", std::to_string(length - written));
                xml.element("voice", number);
                xml.element("staff", number);
                xml.close();
            }
            if (s + 1 < m_staves.size() && length > 0) {
                xml.open("backup");
                xml.element("duration", std::to_string(length));
                xml.close();
            }
        }
        for (const auto& staff : m_staves) {
            if (measure < staff.size() && !staff[measure].rightBarline.empty()) {
                xml.open("barline", {{"location", "right"}});
                xml.element("bar-style", staff[measure].rightBarline);
                xml.close();
                break;
            }
        }
    }

  private:
    std::vector<std::vector<StaffMeasure>> m_staves;
    std::vector<std::int64_t> m_lengths;
};

/// The times at which measures end, shared by every part, and the time the longest part ends.
/// The importer keeps one measure length across all parts, so a part's measure k must start
/// where every other part's does: each part's bar lines and each system's start cut all parts.
struct Timeline {
    std::vector<std::int64_t> cuts;
    std::int64_t end = 0;
};

/// Walks each system's staves from the system's start; the system ends with its longest staff,
/// as the MIDI export plays them. Gives each staff's measures to `use`.
template <typename Use>
std::int64_t walkSystems(const Part& part, const std::vector<std::int64_t>& cuts,
                         ExportWarnings& warnings, Use use) {
    // The file reader refuses a multiplicity below 1; a part made empty for it to fill has 0.
    const int multiplicity = std::max<int>(part.multiplicity(), 1);
    const auto& staves = part.staves();
    PitchWalk pitches;
    int wedgeNumber = 0;
    std::int64_t time = 0;
    for (int first = 0; first < staves.count(); first += multiplicity) {
        std::vector<std::vector<StaffMeasure>> system;
        std::int64_t end = time;
        for (int i = first; i < std::min(first + multiplicity, staves.count()); ++i) {
            StaffMeasures walk(pitches, warnings, i - first + 1, wedgeNumber, cuts);
            system.push_back(walk.walk(staves.at(i), time));
            std::int64_t staffEnd = time;
            for (const StaffMeasure& measure : system.back())
                staffEnd += measure.length;
            end = std::max(end, staffEnd);
        }
        use(std::move(system), time, end);
        time = end;
    }
    return time;
}

Timeline timelineOf(const Melody& melody) {
    Timeline timeline;
    // The walks are repeated for the file; what they count is counted then.
    ExportWarnings uncounted;
    for (const Part& part : melody.parts()) {
        const std::int64_t end =
            walkSystems(part, {}, uncounted,
                        [&](const std::vector<std::vector<StaffMeasure>>& system,
                            std::int64_t start, std::int64_t) {
                            timeline.cuts.push_back(start);
                            for (const auto& staff : system) {
                                std::int64_t time = start;
                                for (const StaffMeasure& measure : staff) {
                                    time += measure.length;
                                    timeline.cuts.push_back(time);
                                }
                            }
                        });
        timeline.end = std::max(timeline.end, end);
    }
    std::ranges::sort(timeline.cuts);
    timeline.cuts.erase(std::unique(timeline.cuts.begin(), timeline.cuts.end()),
                        timeline.cuts.end());
    return timeline;
}

/// The lengths of the shared measures from start to end; a system that takes no time is one
/// measure of no length, which holds its clefs and directions.
std::vector<std::int64_t> measureLengths(const Timeline& timeline, std::int64_t start,
                                         std::int64_t end) {
    std::vector<std::int64_t> lengths;
    std::int64_t time = start;
    for (const std::int64_t cut : timeline.cuts) {
        if (cut > time && cut <= end) {
            lengths.push_back(cut - time);
            time = cut;
        }
    }
    if (time < end)
        lengths.push_back(end - time);
    return lengths;
}

void writePart(XmlWriter& xml, const Melody& melody, const Timeline& timeline, int index,
               ExportWarnings& warnings) {
    const Part& part = melody.parts().at(index);
    const int multiplicity = std::max<int>(part.multiplicity(), 1);
    xml.open("part", {{"id", partId(index)}});
    int measureNumber = 0;
    auto writeMeasures = [&](const SystemMeasures& measures) {
        for (std::size_t m = 0; m < measures.count(); ++m) {
            xml.open("measure", {{"number", std::to_string(++measureNumber)}});
            if (measureNumber == 1) {
                xml.open("attributes");
                xml.element("divisions", std::to_string(StaffMeasures::Divisions));
                if (multiplicity > 1)
                    xml.element("staves", std::to_string(multiplicity));
                xml.close();
                if (index == 0)
                    writeTempo(xml, melody, warnings);
            }
            measures.write(xml, m);
            xml.close();
        }
    };
    const std::int64_t end = walkSystems(
        part, timeline.cuts, warnings,
        [&](std::vector<std::vector<StaffMeasure>> system, std::int64_t start, std::int64_t end) {
            std::vector<std::int64_t> lengths = measureLengths(timeline, start, end);
            if (lengths.empty())
                lengths.push_back(0);
            writeMeasures(SystemMeasures(std::move(system), std::move(lengths)));
        });
    // Rests up to the end of the longest part, which the importer would add on its own.
    const auto staves = static_cast<std::size_t>(multiplicity);
    writeMeasures(SystemMeasures(std::vector<std::vector<StaffMeasure>>(staves),
                                 measureLengths(timeline, end, timeline.end)));
    // A part holds at least one measure.
    if (measureNumber == 0)
        writeMeasures(SystemMeasures(std::vector<std::vector<StaffMeasure>>(staves), {0}));
    xml.close();
}

} // namespace

std::string MusicXmlExport::write(const Melody& melody, ExportWarnings& warnings) {
    XmlWriter xml;
    xml.line(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    xml.line(R"(<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN")"
             R"( "http://www.musicxml.org/dtds/partwise.dtd">)");
    xml.open("score-partwise", {{"version", "3.1"}});
    writePartList(xml, melody, warnings);
    const Timeline timeline = timelineOf(melody);
    for (int i = 0; i < melody.parts().count(); ++i)
        writePart(xml, melody, timeline, i, warnings);
    xml.close();
    return xml.text();
}

std::optional<FileError> MusicXmlExport::CreateFile(const Melody& melody, const std::string& path,
                                                    ExportWarnings& warnings) {
    const std::string text = write(melody, warnings);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path, std::span(bytes, text.size()));
}
