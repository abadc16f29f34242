// The life of one full-screen ad on the stage.
#include "standins/adsandbox/fullscreen_show.h"

#include <algorithm>
#include <utility>

namespace adsandbox {

// Null means no ad came up: either the request was swallowed and no hook runs, or the failed hook
// is queued with the reason. Hooks go through the timeline and are not called from inside Start.
std::shared_ptr<FullScreenShow> FullScreenShow::Start(Timeline& timeline, Presentation look,
                                                      const NetworkBehaviour& behaviour, ShowHooks hooks) {
    const ShowOutcome outcome = behaviour.For(look.format).show;
    if (outcome == ShowOutcome::NeverStarts) return nullptr;
    if (outcome == ShowOutcome::Fails || Stage::Busy()) {
        // A configured failure takes precedence, so it is reported as Refused even while another
        // ad is up.
        ShowFailure why = outcome == ShowOutcome::Fails ? ShowFailure::Refused : ShowFailure::AlreadyShowing;
        timeline.After(0, [failed = std::move(hooks.failed), why] {
            if (failed) failed(why);
        });
        return nullptr;
    }

    // These fields follow from the format and behaviour, whatever the caller put in them.
    look.rewarded = look.format == Format::Rewarded;
    look.closable = !look.rewarded;
    look.rewardEarned = false;
    look.countdown = look.rewarded ? behaviour.rewardedSeconds : 0;
    auto show = std::make_shared<FullScreenShow>(timeline, std::move(look), std::move(hooks));
    // Must be set before the first Schedule call, which copies this weak reference into the timer.
    show->self_ = show;
    if (show->look_.rewarded) {
        show->payOutAt_ = timeline.Now() + behaviour.rewardedSeconds;
        show->payOutTimer_ = show->Schedule(behaviour.rewardedSeconds, &FullScreenShow::PayOut);
        if (behaviour.rewardedEnding != RewardedEnding::Completed) {
            show->scriptedEnding_ =
                behaviour.rewardedEnding == RewardedEnding::Skipped ? Ending::Skipped : Ending::ClosedEarly;
            // With a 5-second video this fires at 2.5 seconds, and ending the show cancels the
            // payout due at 5.
            show->halfwayTimer_ = show->Schedule(behaviour.rewardedSeconds / 2, &FullScreenShow::EndHalfway);
        }
    }
    Stage::Put(show);
    timeline.After(0, [presented = show->hooks_.presented] {
        if (presented) presented();
    });
    return show;
}

FullScreenShow::FullScreenShow(Timeline& timeline, Presentation look, ShowHooks hooks)
    : timeline_(timeline), look_(std::move(look)), hooks_(std::move(hooks)) {}

Timeline::Id FullScreenShow::Schedule(double seconds, void (FullScreenShow::*step)()) {
    // The timer holds only a weak reference, so it does not keep the show alive and does nothing
    // once the show is gone.
    return timeline_.After(seconds, [weak = self_, step] {
        if (auto show = weak.lock()) (show.get()->*step)();
    });
}

// Closing a rewarded ad before its reward counts as ClosedEarly; any other close counts as
// Completed. False means the show was already over.
bool FullScreenShow::Close() {
    if (over_) return false;
    Finish(look_.rewarded && !look_.rewardEarned ? Ending::ClosedEarly : Ending::Completed);
    return true;
}

bool FullScreenShow::Complete() {
    if (over_ || !look_.rewarded || look_.rewardEarned) return false;
    PayOut();
    return true;
}

bool FullScreenShow::Skip() {
    if (over_) return false;
    Finish(look_.rewardEarned ? Ending::Completed : Ending::Skipped);
    return true;
}

bool FullScreenShow::Fail() {
    if (over_) return false;
    // Captures a copy of the hook, because the show may be destroyed by Leave before the timeline
    // runs this.
    timeline_.After(0, [failed = hooks_.failed] {
        if (failed) failed(ShowFailure::PlaybackFailed);
    });
    Leave();
    return true;
}

void FullScreenShow::Tick() {
    // Measured from the fixed payout time, so uneven frames add no drift; clamped at 0 if the
    // payout runs late.
    if (look_.rewarded && !look_.rewardEarned) look_.countdown = std::max(0.0, payOutAt_ - timeline_.Now());
}

// Takes the ad down without queuing an ended or failed hook.
void FullScreenShow::Withdraw() {
    if (!over_) Leave();
}

// Reached from the timer or from Complete. Cancelling both timers keeps a scripted halfway ending
// from closing an ad already paid out. The ad stays up until something closes it.
void FullScreenShow::PayOut() {
    if (over_ || look_.rewardEarned) return;
    timeline_.Cancel(payOutTimer_);
    timeline_.Cancel(halfwayTimer_);
    look_.rewardEarned = true;
    look_.closable = true;
    look_.countdown = 0;
    timeline_.After(0, [earned = hooks_.rewardEarned] {
        if (earned) earned();
    });
}

void FullScreenShow::EndHalfway() {
    if (!over_ && !look_.rewardEarned) Finish(scriptedEnding_);
}

void FullScreenShow::Finish(Ending ending) {
    timeline_.After(0, [ended = hooks_.ended, ending] {
        if (ended) ended(ending);
    });
    Leave();
}

// Last step of any ending: the stage may hold the only reference to this show.
void FullScreenShow::Leave() {
    // Set before the stage lets go, so a holder of the show that calls Close, Skip or Fail later
    // gets false and no second ending is reported.
    over_ = true;
    timeline_.Cancel(payOutTimer_);
    timeline_.Cancel(halfwayTimer_);
    Stage::Remove(this);
}

}  // namespace adsandbox
