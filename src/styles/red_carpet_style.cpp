// The red-carpet mode's rules and save lists.
#include "styles/red_carpet_style.h"

#include "engine/registry.h"

namespace styles {

namespace {
// Defines the red-carpet mode by data: its labels, garment rules, opponent order and a scoring
// start of 0, which the constructor binds, with the mode's own save lists, to the shared wardrobe
// code.
const ModeRules kRules{.startedLabel = "RedCarpetStyle:Started",
                       .completedLabel = "RedCarpetStyle:Completed",
                       .adSceneName = "RedCarpet Style",
                       .clickSoundOnOpen = true,
                       .garments = Garments::DressOrJeans,
                       .undressOpponentGarments = true,
                       .opponentOrder = kFullWardrobeOpponentOrder,
                       .rankStart = 0,
                       .petPastSpritesSkipsAdCheck = false};
}  // namespace

RedCarpetStyle::RedCarpetStyle() {
    // The rules are a namespace constant because StyleMode::Bind keeps their address for the life
    // of the mode.
    BindWardrobe(redCarpetStyleUI, kRules, OwnSaveListsOf<&core::SaveData::redCarpetStyleItems>());
}

STYLEDUEL_COMPONENT(RedCarpetStyle) {
    DescribeSounds(t);
    t.Field("redCarpetStyleUI", &RedCarpetStyle::redCarpetStyleUI);
    DescribeCommonItems(t);
    DescribeWardrobe(t);
}

}  // namespace styles
