// CoinsAdder: credits a coin reward to the balance and saves it at once, then counts it up on screen in
// steps of a tenth of a real second (it counts on while the game is paused), with a coin sound and an
// animation. Users set `addCoins` and raise `addNow`; the counter notices on its next frame. The file holds
// the whole reward from that frame on, so a kill mid-count loses nothing; a counter switched off or
// unloaded mid-count just shows the balance and stops.
#pragma once

#include <cstdint>

#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace styles {

class CoinsAdder : public engine::Component {
public:
    engine::Handle<ui::Text> coins;  // shows the counter
    std::int32_t totalCoins = 0;     // the value shown; the balance before the reward when a count starts
    std::int32_t addCoins = 0;       // the amount to credit
    std::int32_t doItrations = 10;   // equal steps a count is split into
    bool addNow = false;             // trigger: start a count on the next frame
    bool resetNow = false;           // trigger: clear the shown value and the amount on the next frame
    engine::Handle<engine::SoundPlayer> coinSound;
    engine::Handle<engine::SceneObject> coinsAnim;

    void Start() override;
    void Update() override;
    void OnDisabled() override;

    engine::Routine CoinsAddition();
    void ResetVlaues();

private:
    void ShowTotal();
    void CountUp(std::int64_t amount);
    void FinishCount();
    int counting_ = 0;  // counts running now
};

// How a count is split: `steps` steps of `per` coins, then `remainder`, so exactly the amount is credited.
struct CoinSteps {
    std::int32_t per = 0, remainder = 0, steps = 0;
    bool operator==(const CoinSteps&) const = default;
};
CoinSteps SplitCoins(std::int32_t amount, std::int32_t iterations);

}  // namespace styles
