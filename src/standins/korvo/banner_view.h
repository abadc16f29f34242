// A Korvo banner view: a strip at an anchor of the screen, loaded with a request. A loaded banner stays
// hidden until Show() is called, so an app can load banners early and decide later whether to show them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"
#include "standins/korvo/event.h"

namespace korvo {

namespace detail {
class BannerCore;
}

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
// The positions by name, in value order, as settings files write them.
constexpr std::array<std::string_view, 7> EnumNames(AdPosition) {
    return {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
}

struct AdSize {
    static constexpr int FullWidth = -1;

    int width = 320;
    int height = 50;

    // The anchored adaptive size for the current orientation: the width given (FullWidth for the whole
    // screen) and the height the network picks for it.
    static AdSize CurrentOrientationAnchoredAdaptive(int width);
};

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the banner off the screen for good; nothing more is notified.
    void Destroy();
    bool IsVisible() const;
    const std::string& AdUnitId() const;
    AdSize Size() const;
    AdPosition Position() const;

private:
    std::shared_ptr<detail::BannerCore> core_;

public:
    Event<>& OnBannerAdLoaded;
    Event<const LoadAdError&>& OnBannerAdLoadFailed;
};

}  // namespace korvo
