// What Korvo's interstitial, rewarded and app-open ads share: one load at a time, one show per load, and
// the notifications of both, each raised from the SDK's pump.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "standins/adsandbox/format.h"
#include "standins/adsandbox/timeline.h"
#include "standins/korvo/ad_request.h"
#include "standins/korvo/errors.h"
#include "standins/korvo/event.h"

namespace adsandbox {
class FullScreenShow;
}

namespace korvo::detail {

struct FullScreenEvents {
    Event<> loaded;
    Event<const LoadAdError&> failedToLoad;
    Event<> presented;
    Event<> impression;
    Event<const AdValue&> paid;
    Event<const Reward&> rewardEarned;
    Event<> dismissed;
    Event<const AdError&> failedToShow;
};

class FullScreenCore : public std::enable_shared_from_this<FullScreenCore> {
public:
    // Called once the load finished: with null on a fill, with the error otherwise.
    using Completion = std::function<void(const LoadAdError* error)>;

    FullScreenCore(adsandbox::Format format, std::string unitId);

    // A new load replaces one still in flight.
    void Load(const AdRequest& request, Completion completion = {});
    bool IsLoaded() const { return loaded_; }
    void Show();
    // Cancels the load, takes a showing ad off the screen and drops every handler, without notifications.
    void Destroy();
    const std::string& UnitId() const { return unitId_; }

    FullScreenEvents events;

private:
    template <class Step>
    std::function<void()> Guarded(Step step);

    adsandbox::Format format_;
    std::string unitId_;
    bool loaded_ = false;
    bool test_ = false;
    bool destroyed_ = false;
    adsandbox::Timeline::Id loadTimer_ = 0;
    std::weak_ptr<adsandbox::FullScreenShow> show_;
};

}  // namespace korvo::detail
