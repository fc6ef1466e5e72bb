/*
 * Default hash and equality agree: objects equal by class code share hash 0.
 */
#include "model/Object.h"

std::uint16_t Object::hashValue() const {
    return 0;
}

bool Object::isEqual(const Object& other) const {
    return other.isA() == isA();
}
