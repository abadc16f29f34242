// The garment rules that keep an outfit whole: a long dress alone, or a short dress over one pair of
// jeans (long or short). Putting on one garment takes off what it cannot be worn with and, where the
// outfit would lack a top or jeans, puts on the first short dress or the first long jeans. Pure
// decisions on the four garment slots; the controller shows and hides the images they name.
#pragma once

#include <array>
#include <cstdint>

#include "styles/style_table.h"

namespace styles {

// Which garments are on and their ranks (-1 = off).
struct Outfit {
    bool longDress = false, shortDress = false, longJeans = false, shortJeans = false;
    std::int32_t longDressRank = -1, shortDressRank = -1, longJeansRank = -1, shortJeansRank = -1;
    bool operator==(const Outfit&) const = default;
};

// What the controller must do to the player's images after a garment rule.
struct GarmentChange {
    std::array<bool, 5> hide{};  // by Slot: images taken off before the new item shows
    bool defaultTop = false;     // show short dress entry 0 (and hide the long dress)
    bool defaultJeans = false;   // show long jeans entry 0
    bool operator==(const GarmentChange&) const = default;
};

// Applies the rule of putting on a garment in `slot` (before its own rank is recorded). An accessory,
// or any garment under LongDressOnly other than marking the long dress on, changes nothing else.
GarmentChange PutOn(Slot slot, Garments garments, Outfit& outfit);

// The complete button may be pressed: a long dress, or a short dress with either jeans (LongDressOnly:
// the long dress).
bool OutfitComplete(Garments garments, const Outfit& outfit);

}  // namespace styles
