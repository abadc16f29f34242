// Scene-data descriptions of the dress-up screens' view holders, fields in the order the scenes list them.
#include "styles/style_views.h"

namespace styles {

namespace {
// Members inherited from StyleScreenUI or FullWardrobeUI are named through the holder being described.
template <class H>
void DescribeCoinTexts(engine::RecordBuilder<H>& r) {
    // The holder type is still open here, hence the template keyword before Field. TextRef is
    // named because a pointer to an inherited member has the base's type, TextRef
    // StyleScreenUI::*, not the holder's, so the value type is spelled out instead of left to
    // deduction.
    r.template Field<TextRef>("totalCoins", &H::totalCoins);
    r.template Field<TextRef>("rewardCoins", &H::rewardCoins);
}

// Describes the tail that the three modes' holders share, in the declaration order of
// StyleScreenUI from selectionItemsPanel to fillBar. Callers run it last, after the mode's own
// scrollers and images; calling it earlier would break the scenes' field order.
template <class H>
void DescribePanels(engine::RecordBuilder<H>& r) {
    r.template Field<ObjectRef>("selectionItemsPanel", &H::selectionItemsPanel);
    r.template Field<ObjectRef>("itemCategoriesPanel", &H::itemCategoriesPanel);
    r.template Field<ObjectRef>("notEnoughPanel", &H::notEnoughPanel);
    r.template Field<ObjectRef>("noVideoPanel", &H::noVideoPanel);
    r.template Field<ObjectRef>("chestPanel", &H::chestPanel);
    r.template Field<ObjectRef>("finalPanel", &H::finalPanel);
    r.template Field<ObjectRef>("uiPanel", &H::uiPanel);
    r.template Field<ObjectRef>("unlockEverythingPanel", &H::unlockEverythingPanel);
    r.template Field<ObjectRef>("AD_Panel", &H::AD_Panel);
    r.template Field<ObjectRef>("loadingPanel", &H::loadingPanel);
    r.template Field<ObjectRef>("decisionBar", &H::decisionBar);
    r.template Field<ObjectRef>("playerWins", &H::playerWins);
    r.template Field<ObjectRef>("opponentWins", &H::opponentWins);
    r.template Field<ImageRef>("backGround", &H::backGround);
    r.template Field<ImageRef>("decisionFillBar", &H::decisionFillBar);
    r.template Field<ObjectRef>("fadeScreen", &H::fadeScreen);
    r.template Field<ObjectRef>("watchVideoBtn", &H::watchVideoBtn);
    r.template Field<ObjectRef>("coinSlot", &H::coinSlot);
    r.template Field<ObjectRef>("closedChest", &H::closedChest);
    // The one button handle in the holder, so its type is written out instead of going through an
    // alias from the header.
    r.template Field<engine::Handle<ui::Button>>("completeBtn", &H::completeBtn);
    r.template Field<TextRef>("betterLuck", &H::betterLuck);
    r.template Field<ImageRef>("fillBar", &H::fillBar);
}

// Works for an H derived from FullWardrobeUI. It puts the wardrobe's 21 own fields between the 2
// coin texts and the 22 panel fields, 45 in all. A field added to the struct also needs a line
// here, at its place in the scenes.
template <class H>
void DescribeFullWardrobe(engine::RecordBuilder<H>& r) {
    DescribeCoinTexts(r);
    r.template Field<ObjectRef>("hairScroller", &H::hairScroller);
    r.template Field<ObjectRef>("earringsScroller", &H::earringsScroller);
    r.template Field<ObjectRef>("necklessScroller", &H::necklessScroller);
    r.template Field<ObjectRef>("longDressScroller", &H::longDressScroller);
    r.template Field<ObjectRef>("shortDressScroller", &H::shortDressScroller);
    r.template Field<ObjectRef>("longJeansScroller", &H::longJeansScroller);
    r.template Field<ObjectRef>("shortJeansScroller", &H::shortJeansScroller);
    r.template Field<ImageRef>("girlHairs", &H::girlHairs);
    r.template Field<ImageRef>("girlEarrings", &H::girlEarrings);
    r.template Field<ImageRef>("girlNeckless", &H::girlNeckless);
    r.template Field<ImageRef>("longDress", &H::longDress);
    r.template Field<ImageRef>("shortDress", &H::shortDress);
    r.template Field<ImageRef>("longJeans", &H::longJeans);
    r.template Field<ImageRef>("shortJeans", &H::shortJeans);
    // The opponent's seven layers repeat the order of the girl's seven, which in turn follow the
    // scrollers: hair, earrings, necklace, then the four garments.
    r.template Field<ImageRef>("opponentGirlHairs", &H::opponentGirlHairs);
    r.template Field<ImageRef>("opponentGirlEarrings", &H::opponentGirlEarrings);
    r.template Field<ImageRef>("opponentGirlNeckless", &H::opponentGirlNeckless);
    r.template Field<ImageRef>("opponentLongDress", &H::opponentLongDress);
    r.template Field<ImageRef>("opponentShortDress", &H::opponentShortDress);
    r.template Field<ImageRef>("opponentLongJeans", &H::opponentLongJeans);
    r.template Field<ImageRef>("opponentShortJeans", &H::opponentShortJeans);
    DescribePanels(r);
}
}  // namespace

// CommonItemUI has no base, so there are no coin texts or panels to add, and its member pointers
// already have the holder's own type. Chained calls run left to right and so keep the field order.
void Describe(engine::RecordBuilder<CommonItemUI>& r) {
    r.Field("crownScroller", &CommonItemUI::crownScroller).Field("shadeScroller", &CommonItemUI::shadeScroller);
    r.Field("glassesScroller", &CommonItemUI::glassesScroller).Field("purseScroller", &CommonItemUI::purseScroller);
    r.Field("shoesScroller", &CommonItemUI::shoesScroller).Field("petScroller", &CommonItemUI::petScroller);
    r.Field("girlCrown", &CommonItemUI::girlCrown).Field("eyeShade", &CommonItemUI::eyeShade);
    r.Field("eyeGlasses", &CommonItemUI::eyeGlasses).Field("girlPurse", &CommonItemUI::girlPurse);
    r.Field("girlShoes", &CommonItemUI::girlShoes).Field("cutePet", &CommonItemUI::cutePet);
    r.Field("opponentGirlCrown", &CommonItemUI::opponentGirlCrown);
    r.Field("opponentEyeShade", &CommonItemUI::opponentEyeShade);
    r.Field("opponentEyeGlasses", &CommonItemUI::opponentEyeGlasses);
    r.Field("opponentGirlPurse", &CommonItemUI::opponentGirlPurse);
    r.Field("opponentGirlShoes", &CommonItemUI::opponentGirlShoes);
    r.Field("opponentCutePet", &CommonItemUI::opponentCutePet);
}

// The two builders are unrelated types although the holders have the same members, so each mode
// needs its own overload; both pass straight on to the shared template.
void Describe(engine::RecordBuilder<FashionStyleUI>& r) { DescribeFullWardrobe(r); }
void Describe(engine::RecordBuilder<RedCarpetStyleUI>& r) { DescribeFullWardrobe(r); }

// DescribeFullWardrobe does not fit, because it names members this holder lacks, such as
// shortDressScroller. The same frame is built by hand: 2 coin texts, 12 own fields, 22 panel
// fields.
void Describe(engine::RecordBuilder<IndianStyleUI>& r) {
    using H = IndianStyleUI;
    DescribeCoinTexts(r);
    r.Field("hairScroller", &H::hairScroller).Field("earringsScroller", &H::earringsScroller);
    r.Field("necklessScroller", &H::necklessScroller).Field("longDressScroller", &H::longDressScroller);
    r.Field("girlHairs", &H::girlHairs).Field("girlEarrings", &H::girlEarrings);
    r.Field("girlNeckless", &H::girlNeckless).Field("longDress", &H::longDress);
    r.Field("opponentGirlHairs", &H::opponentGirlHairs).Field("opponentGirlEarrings", &H::opponentGirlEarrings);
    r.Field("opponentGirlNeckless", &H::opponentGirlNeckless).Field("opponentLongDress", &H::opponentLongDress);
    DescribePanels(r);
}

}  // namespace styles
