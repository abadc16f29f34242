// Native ad layout and its clickable parts.
#include "ads/native_ad_handler.h"

#include "ads/ad_textures.h"
#include "ads/my_ads_manager.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/pointer_input.h"

namespace ads {

// The manager's last native ad is copied into this component's fields and widgets, the widgets'
// scene objects are registered with the ad, and a tap is traced back to the ad through those
// objects. Layout starts from OnEnabled, or from ShowNativeAd when onButton is set, and ends with
// either the panel shown or the panel hidden. The ad is remembered only weakly, so taps work just
// as long as something else still holds it.
STYLEDUEL_COMPONENT(NativeAdHandler) {
    t.Field("adNativePanel", &NativeAdHandler::adNativePanel);
    t.Field("adIcon", &NativeAdHandler::adIcon);
    t.Field("adChoices", &NativeAdHandler::adChoices);
    t.Field("adHeadline", &NativeAdHandler::adHeadline);
    t.Field("adBodyText", &NativeAdHandler::adBodyText);
    t.Field("adCallToAction", &NativeAdHandler::adCallToAction);
    t.Field("adAdvertiser", &NativeAdHandler::adAdvertiser);
    t.Field("adBodyImage", &NativeAdHandler::adBodyImage);
    t.Field("headline", &NativeAdHandler::headline);
    t.Field("cta", &NativeAdHandler::cta);
    t.Field("advertiser", &NativeAdHandler::advertiser);
    t.Field("bodyText", &NativeAdHandler::bodyText);
    t.Field("onButton", &NativeAdHandler::onButton);
    t.Method("ShowNativeAd", &NativeAdHandler::ShowNativeAd);
    t.Method("HideNativeAd", &NativeAdHandler::HideNativeAd);
}

namespace {
template <class Widget>
const void* PartOf(const engine::Handle<Widget>& widget) {
    // The address must be the scene object's and not the widget's, because OnTap offers scene
    // objects to the ad when it looks for the part that was hit. An unset widget gives null.
    return widget ? static_cast<const void*>(&widget->sceneObject()) : nullptr;
}
template <class Widget>
void Put(const engine::Handle<Widget>& widget, const korvo::Texture& texture) {
    if (widget) widget->SetTexture(AdTexture(texture));
}
void Put(const engine::Handle<ui::Text>& widget, const std::string& text) {
    if (widget) widget->SetText(text);
}
}  // namespace

void NativeAdHandler::OnEnabled() {
    if (!onButton)
        ShowNativeAd();
    else
        HidePanel();
}

void NativeAdHandler::ShowNativeAd() {
    MyAdsManager* manager = MyAdsManager::Instance();
    // The manager is tested first because the later conditions use it. When anything is missing
    // the panel is hidden, so an earlier layout does not stay up.
    if (!manager || !adNativePanel || !manager->IsNativeAvailable() || !manager->korvoNativeAd) {
        HidePanel();
        return;
    }
    // This copy shares ownership, so the ad lives until the layout is finished even if the
    // manager's pointer is replaced meanwhile.
    const std::shared_ptr<korvo::NativeAd> ad = manager->korvoNativeAd;
    const auto images = ad->GetImageTextures();
    if (!images.empty()) bodyImage = images.front();  // an ad without images keeps the last main image
    iconTexture = ad->GetIconTexture();
    iconAdChoices = ad->GetAdChoicesLogoTexture();
    headline = ad->GetHeadlineText();
    bodyText = ad->GetBodyText();
    cta = ad->GetCallToActionText();
    advertiser = ad->GetAdvertiserText();

    Put(adIcon, iconTexture);
    Put(adChoices, iconAdChoices);
    Put(adHeadline, headline);
    Put(adBodyText, bodyText);
    Put(adAdvertiser, advertiser);
    Put(adCallToAction, cta);
    Put(adBodyImage, bodyImage);

    ad->RegisterIconImageSceneObject(PartOf(adIcon));
    ad->RegisterAdChoicesLogoSceneObject(PartOf(adChoices));
    ad->RegisterHeadlineTextSceneObject(PartOf(adHeadline));
    ad->RegisterBodyTextSceneObject(PartOf(adBodyText));
    ad->RegisterAdvertiserTextSceneObject(PartOf(adAdvertiser));
    ad->RegisterCallToActionSceneObject(PartOf(adCallToAction));
    laidOut_ = ad;
    // The panel comes up last, once its widgets are filled and registered.
    adNativePanel->SetShown(true);
}

void NativeAdHandler::HideNativeAd() { HidePanel(); }

void NativeAdHandler::HidePanel() {
    if (adNativePanel) adNativePanel->SetShown(false);
}

void NativeAdHandler::OnTap(const ui::PointerEvent& event) {
    auto ad = laidOut_.lock();
    if (!ad) return;
    // The hit object may be a child of a registered part: for a label inside the call-to-action
    // widget, the label is tried first and then its parent. The climb ends at this component's
    // object or past the root, and the first accepted click ends it, so one tap clicks at most
    // once.
    for (engine::SceneObject* hit = ui::PointerInput::ObjectAt(event.screenPosition); hit && hit != &sceneObject();
         hit = hit->parent())
        if (ad->PerformClick(hit)) return;
}

}  // namespace ads
