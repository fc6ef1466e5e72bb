#pragma once

#include <cstdint>
#include <string_view>

/// Receives a symbol's fields by name, in the order of its record, for listings such as the
/// command line's JSON dump and for comparing symbols field by field.
class FieldSink {
  public:
    virtual ~FieldSink() = default;
    virtual void field(std::string_view name, std::int16_t value) = 0;
    virtual void textField(std::string_view name, std::string_view text) = 0;
};
