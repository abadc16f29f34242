// RedCarpetStyle: the controller of the red-carpet scene - the fashion mode's full wardrobe with its own
// save lists for hair, jewellery and garments (SaveData.redCarpetStyleItems; the accessories are
// shared), its own labels, and both girls scored alike: the accumulator starts at 0, so equal sums give
// equal scores and a tie is the player's win.
#pragma once

#include "styles/full_wardrobe_style.h"

namespace styles {

class RedCarpetStyle : public FullWardrobeStyle {
public:
    RedCarpetStyleUI redCarpetStyleUI;

    RedCarpetStyle();
};

}  // namespace styles
