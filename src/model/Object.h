#pragma once

#include <cstdint>
#include <string_view>

class ByteBuffer;

/// The class codes that `isA` answers. The symbol kinds answer only whether they stand at one
/// x or span a range; their record tags tell them apart.
enum class ClassCode : std::int16_t {
    Part = 1,
    Staff = 2,
    PointObject = 3,
    ContinuousObject = 4,
};

/// The common root of parts, staves and symbols.
class Object {
  public:
    virtual ~Object() = default;

    [[nodiscard]] virtual ClassCode isA() const = 0;
    [[nodiscard]] virtual std::string_view nameOf() const = 0;
    /// Always 0: objects are never kept in hashed containers.
    [[nodiscard]] virtual std::uint16_t hashValue() const;
    /// True when `other` has the same class code, whatever the contents of either.
    [[nodiscard]] virtual bool isEqual(const Object& other) const;
    /// Appends the object's score-file record, then the records of everything it holds.
    virtual void printOn(ByteBuffer& out) const = 0;

  protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};
