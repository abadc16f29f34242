// Loading and showing of Korvo's full-screen formats.
#include "standins/korvo/detail/fullscreen_core.h"

#include "standins/adsandbox/fullscreen_show.h"
#include "standins/korvo/detail/runtime.h"
#include "standins/korvo/mobile_ads.h"

namespace korvo::detail {

// Takes a full-screen ad from request to dismissal. Load answers through the shared timeline and
// marks the ad loaded; Show spends that load, starts a show and turns its hooks into this object's
// events. The callbacks hold the core weakly and check for destruction, so those arriving after
// Destroy do nothing.
FullScreenCore::FullScreenCore(adsandbox::Format format, std::string unitId)
    : format_(format), unitId_(std::move(unitId)) {}

template <class Step>
std::function<void()> FullScreenCore::Guarded(Step step) {
    // Needs the core to be owned by a shared_ptr already. The lock keeps it alive through the
    // step, even if a handler lets go of the ad.
    return [weak = weak_from_this(), step = std::move(step)] {
        auto self = weak.lock();
        if (self && !self->destroyed_) step(*self);
    };
}

void FullScreenCore::Load(const AdRequest& request, Completion completion) {
    if (destroyed_) return;
    Timeline().Cancel(loadTimer_);
    // Cleared at once, so Show() during a reload reports AdNotReady even if the previous ad was
    // never shown.
    loaded_ = false;
    LoadPlan plan = PlanLoad(unitId_, format_, request);
    loadTimer_ = Timeline().After(plan.delay, Guarded([plan, completion = std::move(completion)](FullScreenCore& ad) {
        ad.loadTimer_ = 0;
        if (auto error = plan.Outcome()) {
            ad.events.failedToLoad.Raise(*error);
            // The error is a local of this callback: a completion that wants to keep it must copy
            // it.
            if (completion) completion(&*error);
            return;
        }
        ad.loaded_ = true;
        ad.test_ = plan.test;
        ad.events.loaded.Raise();
        if (completion) completion(nullptr);
    }));
}

void FullScreenCore::Show() {
    if (destroyed_) return;
    if (!loaded_) {
        // Goes through the timeline so the handler runs from the pump, not inside the caller's
        // Show().
        Timeline().After(0, Guarded([](FullScreenCore& ad) { ad.events.failedToShow.Raise(ShowError(ErrorCode::AdNotReady)); }));
        return;
    }
    loaded_ = false;  // one show per load
    adsandbox::Presentation look;
    look.format = format_;
    look.network = std::string(kNetwork);
    look.unitId = unitId_;
    look.title = TitleFor(test_);
    look.pausesGame = MobileAds::PauseGameBehindFullScreenAds();

    adsandbox::ShowHooks hooks;
    // Copied because a later load may change test_ before the hook runs.
    const bool test = test_;
    hooks.presented = Guarded([test](FullScreenCore& ad) {
        ad.events.presented.Raise();
        ad.events.impression.Raise();
        ad.events.paid.Raise(ImpressionValue(test));
    });
    hooks.rewardEarned = Guarded([](FullScreenCore& ad) { ad.events.rewardEarned.Raise(Reward{"reward", 1}); });
    // The kind of ending is dropped: completed, skipped and closed early all raise dismissed, and
    // only rewardEarned tells whether a reward was due.
    hooks.ended = [dismiss = Guarded([](FullScreenCore& ad) { ad.events.dismissed.Raise(); })](adsandbox::Ending) {
        dismiss();
    };
    hooks.failed = [weak = weak_from_this()](adsandbox::ShowFailure failure) {
        auto ad = weak.lock();
        if (ad && !ad->destroyed_) ad->events.failedToShow.Raise(ShowError(failure));
    };
    show_ = adsandbox::FullScreenShow::Start(Timeline(), std::move(look), Behaviour(), std::move(hooks));
}

void FullScreenCore::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    Timeline().Cancel(loadTimer_);
    // Must come while the show can still be reached; show_ is weak, so a show already gone needs
    // no work.
    if (auto show = show_.lock()) show->Withdraw();
    events = FullScreenEvents{};
}

}  // namespace korvo::detail
