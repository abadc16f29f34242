// What the offer wall's three offers grant, implemented by the screen that holds the offers (the level
// controller): the offer wall finds it in the scene through this interface and never knows the screen.
#pragma once

namespace ads {

class OfferRewards {
public:
    virtual void DoubleYourReward() = 0;
    virtual void RevivePlayer() = 0;
    virtual void SkipLevel() = 0;

protected:
    ~OfferRewards() = default;
};

}  // namespace ads
