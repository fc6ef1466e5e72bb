/*
 * Looks up the fixed names and first button id of a palette; the id ranges start 100 apart.
 */
#include "dialogs/PaletteKind.h"

PaletteDescription describe(PaletteKind kind) {
    switch (kind) {
    case PaletteKind::Notes:
        return {"D_NOTES", "NOTES", "NOTES", 100};
    case PaletteKind::Clefs:
        return {"D_CLEFS", "CLEFS", "CLEFS", 200};
    case PaletteKind::Beats:
        return {"D_BEATS", "BEATS", "BEATS", 300};
    case PaletteKind::Bars:
        return {"D_BARS", "BARS", "BARS", 400};
    case PaletteKind::Dynamics:
        return {"D_DYNAMICS", "Dynamics", "DYNAMIC", 500};
    }
    // Reached only for a value outside the enumerators: empty texts and button 0.
    return {};
}
