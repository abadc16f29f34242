// FashionStyle: the controller of the fashion-style scene, the full wardrobe with its own save lists
// (SaveData.fashionStyleItems). The opponent's accumulator starts at 1, so she wins equal sums that
// divide evenly; a pet tap past the pet sprites skips the interstitial check.
#pragma once

#include "styles/full_wardrobe_style.h"

namespace styles {

class FashionStyle : public FullWardrobeStyle {
public:
    FashionStyleUI fashionStyleUI;

    FashionStyle();
};

}  // namespace styles
