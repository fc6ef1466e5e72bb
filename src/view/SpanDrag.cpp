/*
 * Turns a drag into a span on the staff found at the anchor's y, so vertical movement has no
 * effect.
 */
#include "view/SpanDrag.h"

#include "model/Melody.h"
#include "view/StaffEditor.h"
#include "view/StaffHitTest.h"

#include <algorithm>
#include <cassert>

void SpanDrag::apply(Point end) const {
    assert(m_tool && "a span is applied only after it started");
    const std::int16_t from = std::min(m_anchor.x, end.x);
    const std::int16_t to = std::max(m_anchor.x, end.x);
    if (from == to)
        return;
    // Both ends move in by half a column: with a width of 16, a drag from 100 back to 40 asks for
    // 48 to 92.
    const std::int16_t halfColumn = m_melody.objectWidth() / 2;
    if (const std::optional<StaffSpan> span =
            m_hits.spanOnStaff(static_cast<std::int16_t>(from + halfColumn),
                               static_cast<std::int16_t>(to - halfColumn), m_anchor.y))
        m_editor.PlaceSpanningSymbol(*m_tool, *span);
}
