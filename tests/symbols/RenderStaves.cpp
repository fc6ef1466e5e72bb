// Draws every kind of symbol on a few staves, the way the edit window paints them, into a PNG
// enlarged three times, for looking at the artwork and its placement:
//
//   QT_QPA_PLATFORM=offscreen symbols_render_staves OUT.png

#include "platform/qt/QtSurface.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Symbols = std::vector<std::unique_ptr<MusicObject>>;

// Position and size of one staff in image pixels, followed by the two values passed on to each
// symbol's draw. The staff owns its symbols, so it can be moved but not copied.
struct Staff {
    std::int16_t left;
    std::int16_t top;
    std::int16_t width;
    std::int16_t spacing;
    // 1 for the first staff of the two-staff system, 3 for the staff below it, and 0 for staves
    // that stand alone.
    std::int16_t groupPosition;
    Symbols symbols;
};

// Casts each argument to 16 bits, so that callers can pass plain int literals and sums. A Text
// takes a string and cannot go through here; it is pushed directly.
template <typename Kind, typename... Arguments> void add(Symbols& symbols, Arguments... arguments) {
    symbols.push_back(std::make_unique<Kind>(static_cast<std::int16_t>(arguments)...));
}

// The treble staff of a two-staff system: every duration up and down, ledger lines, dots,
// accidentals, rests, every bar line, dynamics, hairpins and texts.
Symbols melody() {
    Symbols s;
    add<Bar>(s, 0, Bar::StartBar);
    add<Clef>(s, Clef::Treble, Clef::Sharps, 2);
    add<Beat>(s, 70, 7);
    // The plain notes come in pairs of one duration, one below the middle line at y 12 and one
    // above it, such as 18 and 6. The pairs at 30 and -6 and at 36 and -12 lie outside the five
    // lines, which span 0 to 24.
    add<Note>(s, 90, 18, 256, 0);
    add<Note>(s, 120, 6, 256, 1);
    add<Bar>(s, 150, Bar::SingleBar);
    add<Note>(s, 170, 21, 128, 0);
    add<Note>(s, 190, 6, 128, 0);
    add<Note>(s, 210, 30, 64, 0);
    add<Note>(s, 230, -6, 64, 0);
    add<Bar>(s, 250, Bar::DoubleBar);
    add<Note>(s, 270, 24, 32, 0);
    add<Note>(s, 290, 3, 32, 0);
    add<Note>(s, 310, 15, 16, 0);
    add<Note>(s, 330, 9, 16, 0);
    add<Note>(s, 350, 36, 8, 0);
    add<Note>(s, 370, -12, 8, 0);
    add<Bar>(s, 390, Bar::SingleBar);
    add<Note>(s, 410, 18, 64, 1);
    add<Note>(s, 430, 6, 64, 1);
    add<Note>(s, 450, 27, 32, 1);
    add<Note>(s, 470, 0, 128, 1);
    add<Bar>(s, 490, Bar::SingleBar);
    add<SharpNote>(s, 510, 18, 64, 0);
    add<SharpNote>(s, 530, 6, 64, 0);
    add<NaturalNote>(s, 550, 21, 64, 0);
    add<NaturalNote>(s, 570, 9, 64, 0);
    add<FlatNote>(s, 590, 15, 64, 0);
    add<FlatNote>(s, 610, 3, 64, 0);
    add<SharpNote>(s, 635, 12, 256, 0);
    add<NaturalNote>(s, 665, 18, 256, 0);
    add<FlatNote>(s, 695, 6, 256, 0);
    add<Bar>(s, 720, Bar::SingleBar);
    add<Rest>(s, 740, 256, 0);
    add<Rest>(s, 760, 128, 0);
    add<Rest>(s, 780, 64, 0);
    add<Rest>(s, 800, 32, 0);
    add<Rest>(s, 820, 16, 0);
    add<Rest>(s, 840, 8, 0);
    add<Rest>(s, 860, 64, 1);
    add<Rest>(s, 880, 256, 1);
    // x 920 equals the staff width given in staves(), so this bar falls on the right end of the
    // lines.
    add<Bar>(s, 920, Bar::EndBar);
    add<Dynamic>(s, 90, -1);
    add<Dynamic>(s, 230, 1);
    add<Dynamic>(s, 310, 2);
    add<Dynamic>(s, 510, -2);
    add<Hairpin>(s, 100, 190, 1);
    add<Hairpin>(s, 400, 470, -1);
    s.push_back(std::make_unique<Text>(90, -21, "Allegro"));
    s.push_back(std::make_unique<Text>(740, 30, "tacet"));
    return s;
}

// The bass staff under it, with three flats, its bar lines at the same places.
Symbols bassStaff() {
    Symbols s;
    add<Bar>(s, 0, Bar::StartBar);
    add<Clef>(s, Clef::Bass, Clef::Flats, 3);
    add<Beat>(s, 70, 7);
    add<Note>(s, 90, 12, 256, 0);
    // These x values repeat those of melody(); if a bar moves there, it has to move here too. The
    // symbols need not be listed in x order, since each one is drawn at its own x.
    for (int x : {150, 390, 490, 720})
        add<Bar>(s, x, Bar::SingleBar);
    add<Bar>(s, 250, Bar::DoubleBar);
    add<Note>(s, 170, 30, 128, 0);
    add<Note>(s, 190, -6, 128, 0);
    add<FlatNote>(s, 270, 21, 64, 1);
    add<SharpNote>(s, 290, 3, 32, 0);
    add<Bar>(s, 920, Bar::EndBar);
    return s;
}

Symbols keySignature(std::int16_t clefKind, std::int16_t type, std::int16_t count) {
    Symbols s;
    add<Clef>(s, clefKind, type, count);
    return s;
}

Symbols timeSignatures() {
    Symbols s;
    add<Clef>(s, Clef::Treble, 0, 0);
    // Steps through beat kinds 0 to 8, 40 apart, each followed by a bar 20 further right. The last
    // pair lands at 390 and 410, inside the staff width of 460. Single and double bars alternate.
    for (std::int16_t beatKind = 0; beatKind < 9; ++beatKind) {
        add<Beat>(s, 70 + 40 * beatKind, beatKind);
        add<Bar>(s, 90 + 40 * beatKind, beatKind % 2 == 0 ? Bar::SingleBar : Bar::DoubleBar);
    }
    return s;
}

std::vector<Staff> staves() {
    std::vector<Staff> result;
    // The second staff starts at 115, exactly the spacing of 65 below the first at 50, so what is
    // drawn across the spacing meets the next staff.
    result.push_back({20, 50, 920, 65, 1, melody()});
    result.push_back({20, 115, 920, 65, 3, bassStaff()});
    // Every key signature: treble sharps, treble flats, bass sharps, bass flats.
    for (std::int16_t row = 0; row < 4; ++row) {
        // Rows 0 and 1 are treble, 2 and 3 bass; even rows have sharps and odd rows flats.
        const std::int16_t clefKind = row < 2 ? Clef::Treble : Clef::Bass;
        const std::int16_t type = row % 2 == 0 ? Clef::Sharps : Clef::Flats;
        for (std::int16_t count = 1; count <= 7; ++count) {
            // Seven columns of 132 with staves 100 wide leave a gap of 32. The last column starts
            // at 812 and ends at 912, within the image width of 960.
            const auto left = static_cast<std::int16_t>(20 + 132 * (count - 1));
            const auto top = static_cast<std::int16_t>(215 + 60 * row);
            result.push_back({left, top, 100, 60, 0, keySignature(clefKind, type, count)});
        }
    }
    result.push_back({20, 470, 460, 65, 0, timeSignatures()});
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // Exit codes are 2 for wrong usage, 1 when the image cannot be written and 0 on success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: symbols_render_staves OUT.png\n");
        return 2;
    }
    // Must run before the QGuiApplication is constructed, because that is where Qt picks its
    // platform plugin. A value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Needed although no window opens: Qt's font handling, and so the drawing of texts, depends on
    // a living application object.
    QGuiApplication application(argc, argv);

    QImage image(960, 520, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is scaled and saved.
        QPainter painter(&image);
        QtSurface surface(painter);
        for (const Staff& staff : staves()) {
            // The lines go first, so that the symbols are painted over them.
            for (int line = 0; line < 5; ++line) {
                const auto y = static_cast<std::int16_t>(staff.top + 6 * line);
                surface.moveTo(staff.left, y);
                surface.lineTo(static_cast<std::int16_t>(staff.left + staff.width), y);
            }
            for (const auto& symbol : staff.symbols)
                symbol->draw(surface, staff.left, staff.top, staff.spacing, staff.groupPosition);
        }
    }
    // Fast transformation does not smooth, so each pixel becomes a sharp block of 3 by 3 and the
    // result is 2880 by 1560.
    const QImage enlarged =
        image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Qt chooses the image format from the file name's suffix; save returns false if that or the
    // writing fails.
    if (!enlarged.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
