// Lays a loaded native ad out in a panel of the screen: icon, ad-choices logo, headline, body, advertiser,
// call to action and main image, and registers the parts with the ad so a tap on one is the ad's click.
// It sits on an object above the panel: the panel is shown only once an ad was laid out.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_image.h"
#include "standins/korvo/native_ad.h"

namespace engine {
class SceneObject;
}

namespace ads {

class NativeAdHandler : public engine::Component, public ui::TapHandler {
public:
    engine::Handle<engine::SceneObject> adNativePanel;
    engine::Handle<ui::TextureImage> adIcon;
    engine::Handle<ui::TextureImage> adChoices;
    engine::Handle<ui::Text> adHeadline;
    engine::Handle<ui::Text> adBodyText;
    engine::Handle<ui::Text> adCallToAction;
    engine::Handle<ui::Text> adAdvertiser;
    engine::Handle<ui::TextureImage> adBodyImage;
    std::string headline;
    std::string cta;
    std::string advertiser;
    std::string bodyText;
    korvo::Texture iconTexture;
    korvo::Texture iconAdChoices;
    korvo::Texture bodyImage;
    // True: the panel starts hidden and a control shows it; false: the ad is laid out whenever enabled.
    bool onButton = false;

    void OnEnabled() override;
    void ShowNativeAd();
    void HideNativeAd();

    // A tap on a registered part of the laid-out ad clicks the ad.
    void OnTap(const ui::PointerEvent& event) override;

private:
    void HidePanel();
    std::weak_ptr<korvo::NativeAd> laidOut_;
};

}  // namespace ads
