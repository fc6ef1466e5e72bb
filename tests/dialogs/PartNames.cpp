/*
 * Copies the names, so later changes to the melody leave the result alone.
 */
#include "PartNames.h"

std::vector<std::string> partNames(const Melody& melody) {
    std::vector<std::string> names;
    for (const Part& part : melody.parts())
        names.push_back(part.name());
    return names;
}
