/*
 * Records sink calls as a list of marks and plays them back. Each drawing call appends through
 * `add`, which stamps the mark with the owner set last, and then fills in its own data. `emitMark`
 * reverses this, so a change to how a recorder lays out `points` needs the same change there.
 */
#include "layout/MarkList.h"

#include "symbols/SurfaceMarks.h"

#include <utility>

std::vector<Mark> MarkList::marksOf(const SymbolRef& owner) const {
    std::vector<Mark> marks;
    for (const Mark& mark : m_marks) {
        if (mark.owner == owner)
            marks.push_back(mark);
    }
    return marks;
}

// Points are read without a check: a picture or rectangle must hold two, a text one.
void emitMark(MarkSink& sink, const Mark& mark) {
    switch (mark.kind) {
    case MarkKind::Picture:
        sink.picture(mark.name, mark.points[0].x, mark.points[0].y, mark.points[1].x,
                     mark.points[1].y);
        break;
    case MarkKind::Lines:
        sink.lines(mark.points);
        break;
    case MarkKind::Rectangle:
        sink.rectangle(mark.points[0].x, mark.points[0].y, mark.points[1].x, mark.points[1].y);
        break;
    case MarkKind::Fill:
        // The former fill is dropped: a caller that restored it while recording left a Fill mark
        // of its own.
        static_cast<void>(sink.fill(mark.fill));
        break;
    case MarkKind::Polygon:
        sink.polygon(mark.points);
        break;
    case MarkKind::Text:
        sink.text(mark.points[0].x, mark.points[0].y, mark.name);
        break;
    }
}

void MarkList::drawOn(Surface& surface) const {
    SurfaceMarks sink(surface);
    for (const Mark& mark : m_marks)
        emitMark(sink, mark);
}

Mark& MarkList::add(MarkKind kind) {
    // The reference holds only until the next `add`, which may move the vector's storage.
    Mark& mark = m_marks.emplace_back();
    mark.kind = kind;
    mark.owner = m_owner;
    return mark;
}

void MarkList::picture(std::string_view name, std::int16_t x, std::int16_t y, std::int16_t width,
                       std::int16_t height) {
    Mark& mark = add(MarkKind::Picture);
    mark.points = {{x, y}, {width, height}};
    mark.name = name;
}

void MarkList::lines(std::span<const Vertex> points) {
    add(MarkKind::Lines).points.assign(points.begin(), points.end());
}

void MarkList::rectangle(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    add(MarkKind::Rectangle).points = {{x1, y1}, {x2, y2}};
}

Colour MarkList::fill(Colour fill) {
    add(MarkKind::Fill).fill = fill;
    // Answers with the fill in force before this call, so the first call gets White.
    return std::exchange(m_fill, fill);
}

void MarkList::polygon(std::span<const Vertex> vertices) {
    add(MarkKind::Polygon).points.assign(vertices.begin(), vertices.end());
}

void MarkList::text(std::int16_t x, std::int16_t y, std::string_view text) {
    Mark& mark = add(MarkKind::Text);
    mark.points = {{x, y}};
    mark.name = text;
}
