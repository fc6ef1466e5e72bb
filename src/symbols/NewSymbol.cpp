#include "symbols/NewSymbol.h"

#include "model/Staff.h"

void NewSymbol::appendTo(Staff& staff) && {
    if (point) {
        ObjectList<PointObject>& list = staff.pointObjects();
        list.insertAt(std::move(point), list.count());
        return;
    }
    ObjectList<ContinuousObject>& list = staff.continuousObjects();
    list.insertAt(std::move(continuous), list.count());
}
