#include "MelodyWithParts.h"

#include <memory>

void addParts(Melody& melody, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        melody.parts().insertAt(std::make_unique<Part>(name, 1), melody.parts().count());
}

void addStaff(Part& part) {
    part.staves().insertAt(std::make_unique<Staff>(40, 496), part.staves().count());
}
