// One showing of a full-screen ad, shared by both networks: it comes up on the stage, a rewarded video counts
// down and then pays out, and the show ends by close, skip or failure. The network SDK hears of each step
// through its hooks, always from its own pump, and turns them into its own notifications.
#pragma once

#include <functional>
#include <memory>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"
#include "standins/adsandbox/timeline.h"

namespace adsandbox {

enum class Ending { Completed, Skipped, ClosedEarly };

enum class ShowFailure {
    AlreadyShowing,  // another full-screen ad is on screen
    Refused,         // the network declined to show it
    PlaybackFailed,  // it broke down while on screen
};

struct ShowHooks {
    std::function<void()> presented;
    std::function<void()> rewardEarned;
    std::function<void(Ending)> ended;
    std::function<void(ShowFailure)> failed;
};

class FullScreenShow {
public:
    // Puts the ad on screen unless the network's behaviour or a busy screen says otherwise (then `failed`
    // runs at the next pump, or nothing at all happens for a show that never starts). Returns the show
    // while it is on screen.
    static std::shared_ptr<FullScreenShow> Start(Timeline& timeline, Presentation look,
                                                 const NetworkBehaviour& behaviour, ShowHooks hooks);

    FullScreenShow(Timeline& timeline, Presentation look, ShowHooks hooks);

    bool Close();
    bool Complete();
    bool Skip();
    bool Fail();
    void Tick();
    // The ad's owner is gone: leave the screen without notifying anyone.
    void Withdraw();
    bool Over() const { return over_; }
    const Presentation& Look() const { return look_; }

private:
    Timeline::Id Schedule(double seconds, void (FullScreenShow::*step)());
    void PayOut();
    void EndHalfway();
    void Finish(Ending ending);
    void Leave();

    Timeline& timeline_;
    Presentation look_;
    ShowHooks hooks_;
    std::weak_ptr<FullScreenShow> self_;
    Ending scriptedEnding_ = Ending::Completed;
    double payOutAt_ = 0;
    Timeline::Id payOutTimer_ = 0;
    Timeline::Id halfwayTimer_ = 0;
    bool over_ = false;
};

}  // namespace adsandbox
