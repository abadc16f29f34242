// Korvo native ad loading, assets and clicks.
#include "standins/korvo/native_ad.h"

#include <algorithm>

#include "standins/korvo/detail/runtime.h"

namespace korvo {
namespace detail {
namespace {

// Delivers native ads through a loader: AdLoader forwards to a NativeLoaderCore, which plans the
// load, waits on the shared timeline, then raises either a failure or a NativeAd filled with fixed
// texts and pictures drawn once. The ad keeps a weak link to that core, so a tap on a registered
// object goes back through it and comes out as the loader's click events. Once the loader is
// destroyed, its ads keep their assets but their clicks are no longer reported.
struct Rgb {
    std::uint8_t r, g, b;
};

// A diagonal two-colour gradient with a frame: plain art that reads as a placeholder creative.
Texture Picture(int width, int height, Rgb from, Rgb to) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    // The frame is a twenty-fourth of the shorter side, at least one pixel: 5 for 128 by 128, 1
    // for 40 by 40, 13 for 600 by 314.
    const int frame = std::max(1, std::min(width, height) / 24);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            // Runs from 0 at the top left to 1 at the bottom right, so width and height must add
            // up to more than 2.
            const double t = static_cast<double>(x + y) / (width + height - 2);
            // The difference is taken as an int, so a falling channel works too: 255 to 200 at t =
            // 0.5 gives 227.
            auto mix = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
            image->rgba[i++] = edge ? 255 : mix(from.r, to.r);
            image->rgba[i++] = edge ? 255 : mix(from.g, to.g);
            image->rgba[i++] = edge ? 255 : mix(from.b, to.b);
            image->rgba[i++] = 255;
        }
    }
    return image;
}

// Every native ad shows the same creative; it is drawn once.
const Texture& Icon() {
    static const Texture icon = Picture(128, 128, {255, 128, 64}, {200, 40, 120});
    return icon;
}
const Texture& AdChoicesLogo() {
    static const Texture logo = Picture(40, 40, {60, 170, 230}, {30, 110, 200});
    return logo;
}
const Texture& MainImage(int index) {
    static const Texture images[] = {Picture(600, 314, {250, 200, 220}, {150, 90, 200}),
                                     Picture(600, 314, {190, 230, 250}, {60, 140, 200})};
    // Alternates the two pictures, so three images come out as first, second, first; the index
    // must not be negative.
    return images[index % 2];
}

}  // namespace

// Must be owned by a shared_ptr: timers and ads reach it through weak_from_this, so neither keeps
// it alive.
class NativeLoaderCore : public std::enable_shared_from_this<NativeLoaderCore> {
public:
    NativeLoaderCore(std::string unitId, bool native) : unitId_(std::move(unitId)), native_(native) {}

    void Load(const AdRequest& request) {
        if (destroyed_) return;
        // A new load replaces one still waiting, so two quick calls give one result.
        Timeline().Cancel(loadTimer_);
        LoadPlan plan = PlanLoad(unitId_, adsandbox::Format::Native, request);
        // A loader built without ForNativeAd gets an invalid-request error with no delay, unless
        // the plan already carries an error, which is kept.
        if (!native_ && !plan.invalid) {
            plan.invalid = LoadAdError{};
            plan.invalid->code = ErrorCode::InvalidRequest;
            plan.invalid->message = "No ad format was requested from the loader.";
            plan.delay = 0;
        }
        // Read now and captured, so a later change of behaviour does not alter a load under way.
        const int images = Behaviour().nativeImages;
        loadTimer_ = Timeline().After(plan.delay, [weak = weak_from_this(), plan, images] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            // Cleared before raising, because a handler may call LoadAd and store a new timer id
            // here.
            self->loadTimer_ = 0;
            if (auto error = plan.Outcome()) {
                self->events.failed.Raise(*error);
                return;
            }
            self->events.loaded.Raise(NativeAdEventArgs{self->MakeAd(plan.test, images)});
        });
    }

    void Click() {
        if (destroyed_) return;
        // The advertiser's page opens over the app and the viewer comes back from it.
        Timeline().After(0, [weak = weak_from_this()] {
            // This timer's id is not kept, so Destroy cannot cancel it; the lock and the flag stop
            // a late click instead.
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            // If a handler destroys the loader, the events are emptied and the raises after it
            // reach nobody.
            self->events.clicked.Raise();
            self->events.opening.Raise();
            self->events.closed.Raise();
        });
    }

    void Destroy() {
        destroyed_ = true;
        Timeline().Cancel(loadTimer_);
        // Assigned in place, so the event references held by AdLoader stay valid.
        events = Events{};
    }

    const std::string& UnitId() const { return unitId_; }

    struct Events {
        Event<const NativeAdEventArgs&> loaded;
        Event<const LoadAdError&> failed;
        Event<> clicked;
        Event<> opening;
        Event<> closed;
    } events;

private:
    std::shared_ptr<NativeAd> MakeAd(bool test, int images) {
        // The constructor is private to NativeAd and its friend, so make_shared could not call it.
        std::shared_ptr<NativeAd> ad(new NativeAd());
        ad->loader_ = weak_from_this();
        ad->headline_ = test ? "Test Ad: Korvo Native" : "Style your day";
        ad->body_ = test ? "This is a test native ad from Korvo." : "Fresh looks every week, picked for you.";
        ad->callToAction_ = "Install";
        ad->advertiser_ = test ? "Korvo Test Advertiser" : "Korvo Advertiser";
        ad->icon_ = Icon();
        ad->adChoices_ = AdChoicesLogo();
        for (int i = 0; i < images; ++i) ad->images_.push_back(MainImage(i));
        return ad;
    }

    std::string unitId_;
    bool native_;
    bool destroyed_ = false;
    adsandbox::Timeline::Id loadTimer_ = 0;
};

}  // namespace detail

// All asset kinds share one set of addresses, so a tap on any of them counts alike and registering
// an object twice changes nothing.
bool NativeAd::Register(const void* object) {
    if (!object) return false;
    registered_.insert(object);
    return true;
}

// The result tells only whether the object is registered: it is true even when the loader is gone
// and no click gets reported.
bool NativeAd::PerformClick(const void* object) {
    if (!IsRegistered(object)) return false;
    if (auto loader = loader_.lock()) loader->Click();
    return true;
}

std::unique_ptr<AdLoader> AdLoader::Builder::Build() const {
    return std::unique_ptr<AdLoader>(new AdLoader(unitId_, native_));
}

// The event references bind to members of the core, so core_ must stay declared before them.
AdLoader::AdLoader(std::string adUnitId, bool native)
    : core_(std::make_shared<detail::NativeLoaderCore>(std::move(adUnitId), native)),
      OnNativeAdLoaded(core_->events.loaded),
      OnAdFailedToLoad(core_->events.failed),
      OnNativeAdClicked(core_->events.clicked),
      OnNativeAdOpening(core_->events.opening),
      OnNativeAdClosed(core_->events.closed) {}

// A running timer callback may still hold the core, so it is marked destroyed rather than just
// released.
AdLoader::~AdLoader() { core_->Destroy(); }

void AdLoader::LoadAd(const AdRequest& request) { core_->Load(request); }
const std::string& AdLoader::AdUnitId() const { return core_->UnitId(); }

}  // namespace korvo
