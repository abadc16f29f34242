// Korvo banner views: loading, and their place on the screen.
#include "standins/korvo/banner_view.h"

#include <algorithm>
#include <cmath>

#include "standins/adsandbox/stage.h"
#include "standins/korvo/detail/runtime.h"

namespace korvo {
namespace detail {

// Keeps one banner's state and derives from it whether the strip is on the stage. BannerView
// forwards its calls here and exposes this object's events by reference. A load is planned at once
// but answered from the timeline, after which Refresh puts up or removes the stage entry, keyed by
// this object's address. The timer holds only a weak reference, so a pending load does not keep
// the banner alive, and Destroy is final: later calls return early.
class BannerCore : public std::enable_shared_from_this<BannerCore> {
public:
    BannerCore(std::string unitId, AdSize size, AdPosition position)
        : unitId_(std::move(unitId)), size_(size), position_(position) {
        // Resolved once, at construction: Size() then reports the real width, and a later change
        // of screen width is not followed.
        if (size_.width == AdSize::FullWidth) size_.width = adsandbox::Screen().width;
    }

    void Load(const AdRequest& request) {
        if (destroyed_) return;
        // The replaced load never reports. Since loaded_ is left as it is, a banner already up
        // stays up until the new answer arrives; a failed answer then takes it down.
        Timeline().Cancel(loadTimer_);
        LoadPlan plan = PlanLoad(unitId_, adsandbox::Format::Banner, request);
        loadTimer_ = Timeline().After(plan.delay, [weak = weak_from_this(), plan] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            self->loadTimer_ = 0;
            // Asked for here and not in Load, so the fill setting in force when the delay ends
            // decides.
            const auto error = plan.Outcome();
            self->loaded_ = !error;
            self->test_ = plan.test;
            // Runs before the events so that a handler calling IsVisible() sees the new state.
            self->Refresh();
            if (error)
                self->events.failed.Raise(*error);
            else
                self->events.loaded.Raise();
        });
    }

    void SetVisible(bool visible) {
        if (destroyed_) return;
        // Remembered even before a fill: Show() during a load makes the banner appear as soon as
        // it is filled.
        visible_ = visible;
        Refresh();
    }

    void Destroy() {
        // Lets the view's destructor follow an explicit Destroy() harmlessly.
        if (destroyed_) return;
        destroyed_ = true;
        Timeline().Cancel(loadTimer_);
        adsandbox::Stage::RemoveBanner(this);
        // Assigning drops the handlers but keeps the member objects in place, so the references
        // held by BannerView stay valid.
        events = Events{};
    }

    bool OnScreen() const { return !destroyed_ && loaded_ && visible_; }
    const std::string& UnitId() const { return unitId_; }
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }

    struct Events {
        Event<> loaded;
        Event<const LoadAdError&> failed;
    } events;

private:
    void Refresh() {
        if (!OnScreen()) {
            adsandbox::Stage::RemoveBanner(this);
            return;
        }
        adsandbox::BannerPresentation look;
        look.network = std::string(kNetwork);
        look.unitId = unitId_;
        look.title = TitleFor(test_);
        look.anchor = AnchorOf(position_);
        look.width = size_.width;
        look.height = size_.height;
        adsandbox::Stage::PutBanner(this, std::move(look));
    }

    static adsandbox::Anchor AnchorOf(AdPosition position) {
        switch (position) {
            case AdPosition::Top: return adsandbox::Anchor::TopCenter;
            case AdPosition::Bottom: return adsandbox::Anchor::BottomCenter;
            case AdPosition::TopLeft: return adsandbox::Anchor::TopLeft;
            case AdPosition::TopRight: return adsandbox::Anchor::TopRight;
            case AdPosition::BottomLeft: return adsandbox::Anchor::BottomLeft;
            case AdPosition::BottomRight: return adsandbox::Anchor::BottomRight;
            case AdPosition::Center: return adsandbox::Anchor::Center;
        }
        // Reached only by a value outside the enum, such as one cast from a number.
        return adsandbox::Anchor::TopCenter;
    }

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = false;
    bool test_ = false;
    bool destroyed_ = false;
    adsandbox::Timeline::Id loadTimer_ = 0;
};

}  // namespace detail

AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
    const auto& screen = adsandbox::Screen();
    AdSize size;
    size.width = width == FullWidth ? screen.width : width;
    // Height grows with the width, as for a 50-high strip on a 320-wide screen, within a band that keeps
    // it readable on small screens and out of the way on large ones.
    const int tallest = std::max(50, screen.height * 15 / 100);
    // On a 1080 x 1920 screen at full width, 168.75 rounds to 169, under the limit of 288. On 1920
    // x 1080 the 300 is cut to 162. The floor of 50 in the limit matters on low screens: a height
    // of 300 would give 45, and clamp needs its upper bound to be no less than its lower one.
    size.height = std::clamp(static_cast<int>(std::lround(size.width * 50.0 / 320.0)), 50, tallest);
    return size;
}

// The event references bind into the core, so core_ must stay declared before them in the class:
// members are initialized in declaration order.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::make_shared<detail::BannerCore>(std::move(adUnitId), size, position)),
      OnBannerAdLoaded(core_->events.loaded),
      OnBannerAdLoadFailed(core_->events.failed) {}

// Destroys explicitly because a running load callback may still hold the core, and the strip must
// leave the screen with its view.
BannerView::~BannerView() { core_->Destroy(); }

void BannerView::LoadAd(const AdRequest& request) { core_->Load(request); }
void BannerView::Show() { core_->SetVisible(true); }
void BannerView::Hide() { core_->SetVisible(false); }
void BannerView::Destroy() { core_->Destroy(); }
// Show() alone does not make this true; the banner must be filled as well.
bool BannerView::IsVisible() const { return core_->OnScreen(); }
const std::string& BannerView::AdUnitId() const { return core_->UnitId(); }
AdSize BannerView::Size() const { return core_->Size(); }
AdPosition BannerView::Position() const { return core_->Position(); }

}  // namespace korvo
