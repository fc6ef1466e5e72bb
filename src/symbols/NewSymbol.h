#pragma once

#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cstdint>
#include <memory>

class Staff;

/// A symbol that belongs to no staff yet, made by a tool or read from a record, held as the
/// class of the staff list it goes into: exactly one of the two pointers is set.
struct NewSymbol {
    explicit NewSymbol(std::unique_ptr<PointObject> symbol) : point(std::move(symbol)) {}
    explicit NewSymbol(std::unique_ptr<ContinuousObject> symbol) : continuous(std::move(symbol)) {}

    /// PointObject or ContinuousObject: which of the staff's lists the symbol belongs in.
    [[nodiscard]] ClassCode classCode() const {
        return point ? ClassCode::PointObject : ClassCode::ContinuousObject;
    }
    [[nodiscard]] const MusicObject& symbol() const {
        if (point)
            return *point;
        return *continuous;
    }
    /// Moves the symbol to the end of the staff's list for its class, as the file reader does.
    void appendTo(Staff& staff) &&;

    std::unique_ptr<PointObject> point;
    std::unique_ptr<ContinuousObject> continuous;
};
