// The views of the dress-up screens, grouped as the scenes fill them: the shared accessory categories
// (CommonItemUI), and per mode the coin texts, its own category scrollers, the two girls' layer images
// and the screen's panels (FashionStyleUI, RedCarpetStyleUI, IndianStyleUI). Every view may be missing
// in a scene; the controllers test each one before use.
#pragma once

#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace styles {

using ObjectRef = engine::Handle<engine::SceneObject>;
using ImageRef = engine::Handle<ui::Image>;
using TextRef = engine::Handle<ui::Text>;

// The six accessory categories all three modes share (their lock flags too, in SaveData.commonItems).
struct CommonItemUI {
    ObjectRef crownScroller, shadeScroller, glassesScroller, purseScroller, shoesScroller, petScroller;
    ImageRef girlCrown, eyeShade, eyeGlasses, girlPurse, girlShoes, cutePet;
    ImageRef opponentGirlCrown, opponentEyeShade, opponentEyeGlasses, opponentGirlPurse, opponentGirlShoes,
        opponentCutePet;
};
void Describe(engine::RecordBuilder<CommonItemUI>& r);

// What every mode's holder starts and ends with: the two coin texts, then (after the mode's own
// scrollers and images) the panels, banners and bars of the screen.
struct StyleScreenUI {
    TextRef totalCoins;   // the coin balance
    TextRef rewardCoins;  // the text on the chest panel
    ObjectRef selectionItemsPanel;    // holds the open list
    ObjectRef itemCategoriesPanel;    // holds the category buttons
    ObjectRef notEnoughPanel;         // coins do not cover a price
    ObjectRef noVideoPanel;           // no rewarded video is ready
    ObjectRef chestPanel;             // the reward chest
    ObjectRef finalPanel;             // the end buttons
    ObjectRef uiPanel;                // the dressing screen's controls
    ObjectRef unlockEverythingPanel;  // the offer to unlock everything
    ObjectRef AD_Panel;               // the notice shown before an interstitial
    ObjectRef loadingPanel;
    ObjectRef decisionBar;            // the judging bar
    ObjectRef playerWins, opponentWins;  // result banners
    ImageRef backGround;
    ImageRef decisionFillBar;         // fill of the judging bar
    ObjectRef fadeScreen;             // dims the screen during judging
    ObjectRef watchVideoBtn;          // watch a video for coins
    ObjectRef coinSlot;               // the coin balance display
    ObjectRef closedChest;
    engine::Handle<ui::Button> completeBtn;  // starts the judging
    TextRef betterLuck;               // shown on a loss
    ImageRef fillBar;                 // fill of the loading bar
};

// The seven categories of the fashion and red-carpet wardrobes besides the shared accessories: hair,
// earrings, necklace and the four garments.
struct FullWardrobeUI : StyleScreenUI {
    ObjectRef hairScroller, earringsScroller, necklessScroller, longDressScroller, shortDressScroller,
        longJeansScroller, shortJeansScroller;
    ImageRef girlHairs, girlEarrings, girlNeckless, longDress, shortDress, longJeans, shortJeans;
    ImageRef opponentGirlHairs, opponentGirlEarrings, opponentGirlNeckless, opponentLongDress, opponentShortDress,
        opponentLongJeans, opponentShortJeans;
};
struct FashionStyleUI : FullWardrobeUI {};
struct RedCarpetStyleUI : FullWardrobeUI {};
void Describe(engine::RecordBuilder<FashionStyleUI>& r);
void Describe(engine::RecordBuilder<RedCarpetStyleUI>& r);

// The Indian wardrobe's own four categories: hair, earrings, necklace and the long dress.
struct IndianStyleUI : StyleScreenUI {
    ObjectRef hairScroller, earringsScroller, necklessScroller, longDressScroller;
    ImageRef girlHairs, girlEarrings, girlNeckless, longDress;
    ImageRef opponentGirlHairs, opponentGirlEarrings, opponentGirlNeckless, opponentLongDress;
};
void Describe(engine::RecordBuilder<IndianStyleUI>& r);

}  // namespace styles
