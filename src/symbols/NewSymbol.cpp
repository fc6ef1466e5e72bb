/*
 * Hands a symbol that has no staff yet to the list for its class, giving up ownership.
 */
#include "symbols/NewSymbol.h"

#include "model/Staff.h"

void NewSymbol::appendTo(Staff& staff) && {
    if (point) {
        staff.pointObjects().append(std::move(point));
        return;
    }
    staff.continuousObjects().append(std::move(continuous));
}
