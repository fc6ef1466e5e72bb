/*
 * Fills melodies with parts and staves for the dialog tests; each new item goes in at index
 * count(), the end, so partNames returns names in the order given.
 */
#include "MelodyWithParts.h"

#include <memory>

void addParts(Melody& melody, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        melody.parts().insertAt(std::make_unique<Part>(name, 1), melody.parts().count());
}

void addStaff(Part& part) {
    part.staves().insertAt(std::make_unique<Staff>(40, 496), part.staves().count());
}

std::vector<std::string> partNames(const Melody& melody) {
    std::vector<std::string> names;
    for (int i = 0; i < melody.parts().count(); ++i)
        names.push_back(melody.parts().at(i).name());
    return names;
}
