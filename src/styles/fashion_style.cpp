// The fashion mode's rules and save lists.
#include "styles/fashion_style.h"

#include "engine/registry.h"

namespace styles {

namespace {
// `startedLabel` and `completedLabel` belong to this mode alone, while the opponent order is the
// shared thirteen-category one. `petPastSpritesSkipsAdCheck` reaches only the Pet row of the
// table.
const ModeRules kRules{.startedLabel = "FashionStyle:Started",
                       .completedLabel = "FashionStyle:Completed",
                       .adSceneName = "Fashion Style",
                       .clickSoundOnOpen = true,
                       .garments = Garments::DressOrJeans,
                       .undressOpponentGarments = true,
                       .opponentOrder = kFullWardrobeOpponentOrder,
                       .rankStart = 1,
                       .petPastSpritesSkipsAdCheck = true};
}  // namespace

FashionStyle::FashionStyle() {
    // Bound in the constructor body because the table takes addresses inside `fashionStyleUI`,
    // which must already exist.
    BindWardrobe(fashionStyleUI, kRules, OwnSaveListsOf<&core::SaveData::fashionStyleItems>());
}

// These calls follow the scene's field order, so the holder stays between the sounds and the
// common items.
STYLEDUEL_COMPONENT(FashionStyle) {
    DescribeSounds(t);
    t.Field("fashionStyleUI", &FashionStyle::fashionStyleUI);
    DescribeCommonItems(t);
    DescribeWardrobe(t);
}

}  // namespace styles
