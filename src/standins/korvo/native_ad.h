// Korvo native ads: an ad loader for one unit delivers native ads whose assets (texts and images) the app lays
// out itself. The app registers the scene objects that show each asset; a tap on one of them is the ad's
// click, which opens the advertiser's page and is reported through the loader.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"
#include "standins/korvo/event.h"

namespace korvo {

namespace detail {
class NativeLoaderCore;
}

// Pixels of an ad image: RGBA, 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
using Texture = std::shared_ptr<const Image>;

class NativeAd {
public:
    std::vector<Texture> GetImageTextures() const { return images_; }
    Texture GetIconTexture() const { return icon_; }
    Texture GetAdChoicesLogoTexture() const { return adChoices_; }
    const std::string& GetHeadlineText() const { return headline_; }
    const std::string& GetBodyText() const { return body_; }
    const std::string& GetCallToActionText() const { return callToAction_; }
    const std::string& GetAdvertiserText() const { return advertiser_; }

    // Each returns false when the object is missing. The object is identified, never dereferenced.
    bool RegisterIconImageSceneObject(const void* object) { return Register(object); }
    bool RegisterAdChoicesLogoSceneObject(const void* object) { return Register(object); }
    bool RegisterHeadlineTextSceneObject(const void* object) { return Register(object); }
    bool RegisterBodyTextSceneObject(const void* object) { return Register(object); }
    bool RegisterAdvertiserTextSceneObject(const void* object) { return Register(object); }
    bool RegisterCallToActionSceneObject(const void* object) { return Register(object); }
    bool IsRegistered(const void* object) const { return object && registered_.count(object) > 0; }

    // The viewer tapped `object`: if it is a registered part, the ad is clicked. Returns whether it was.
    bool PerformClick(const void* object);

private:
    friend class detail::NativeLoaderCore;
    NativeAd() = default;
    bool Register(const void* object);

    std::weak_ptr<detail::NativeLoaderCore> loader_;
    std::vector<Texture> images_;
    Texture icon_;
    Texture adChoices_;
    std::string headline_, body_, callToAction_, advertiser_;
    std::set<const void*> registered_;
};

struct NativeAdEventArgs {
    std::shared_ptr<NativeAd> nativeAd;
};

enum class NativeAdType { Native };

class AdLoader {
public:
    class Builder {
    public:
        explicit Builder(std::string adUnitId) : unitId_(std::move(adUnitId)) {}
        Builder& ForNativeAd() {
            native_ = true;
            return *this;
        }
        std::unique_ptr<AdLoader> Build() const;

    private:
        std::string unitId_;
        bool native_ = false;
    };

    ~AdLoader();
    AdLoader(const AdLoader&) = delete;
    AdLoader& operator=(const AdLoader&) = delete;

    void LoadAd(const AdRequest& request);
    const std::string& AdUnitId() const;

private:
    AdLoader(std::string adUnitId, bool native);
    std::shared_ptr<detail::NativeLoaderCore> core_;

public:
    Event<const NativeAdEventArgs&>& OnNativeAdLoaded;
    Event<const LoadAdError&>& OnAdFailedToLoad;
    Event<>& OnNativeAdClicked;
    Event<>& OnNativeAdOpening;
    Event<>& OnNativeAdClosed;
};

}  // namespace korvo
