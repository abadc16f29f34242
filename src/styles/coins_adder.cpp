// The coin counter's triggers and its counting routine.
#include "styles/coins_adder.h"

#include <algorithm>
#include <string>

#include "core/coins.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "flow/game_manager.h"

namespace styles {

CoinSteps SplitCoins(std::int32_t amount, std::int32_t iterations) {
    // Fewer than one step would divide by zero; a scene value below 1 counts as one step.
    iterations = std::max(iterations, 1);
    CoinSteps split{amount / iterations, amount % iterations, iterations};
    // An amount smaller than the step count goes one coin at a time.
    if (split.per == 0) split = {1, 0, amount};
    return split;
}

void CoinsAdder::Start() {
    flow::GameManager::LoadSaveOnce();
    if (coins) coins->SetText(std::to_string(core::SaveData::Instance().Coins));
}

void CoinsAdder::Update() {
    if (addNow) {
        totalCoins = core::SaveData::Instance().Coins;
        addNow = false;
        // On before the count starts: a count with nothing to add ends inside StartRoutine and turns it off.
        if (coinsAnim) coinsAnim->SetShown(true);
        StartRoutine(CoinsAddition());
    }
    if (resetNow) {
        resetNow = false;
        ResetVlaues();
    }
}

void CoinsAdder::ResetVlaues() {
    totalCoins = 0;
    addCoins = 0;
}

// A counter that goes away (hidden, switched off, unloaded) ends its counts: what they still had to
// add goes in at once.
void CoinsAdder::OnDisabled() {
    if (uncredited_ == 0) return;
    StopAllRoutines();
    Credit(uncredited_);
    FinishCount();
}

// A full purse stops at the top instead of wrapping, on screen and in the balance.
void CoinsAdder::Credit(std::int64_t amount) {
    totalCoins = core::coins::Add(totalCoins, amount);
    core::SaveData::Instance().Coins = core::coins::Add(core::SaveData::Instance().Coins, amount);
    uncredited_ -= amount;
}

void CoinsAdder::ShowTotal() {
    if (coins) coins->SetText(std::to_string(totalCoins));
}

engine::Routine CoinsAdder::CoinsAddition() {
    // The split is fixed when the count starts: a reset or a second count does not change what this one credits.
    const CoinSteps split = SplitCoins(addCoins, doItrations);
    uncredited_ += std::int64_t{split.per} * std::max(split.steps, 0) + split.remainder;
    if (coinSound) coinSound->Play();
    for (std::int32_t i = 0; i < split.steps; ++i) {
        Credit(split.per);
        ShowTotal();
        co_await engine::WaitRealSeconds(0.1f);
    }
    Credit(split.remainder);
    FinishCount();
}

// The end of a count, however it ends: the full sum shown, sound and animation off, the balance saved.
void CoinsAdder::FinishCount() {
    ShowTotal();
    if (coinSound) coinSound->Stop();
    core::Tarn_SaveLoad::SaveProgress();
    if (coinsAnim) coinsAnim->SetShown(false);
}

STYLEDUEL_COMPONENT(CoinsAdder) {
    t.Field("coins", &CoinsAdder::coins);
    t.Field("totalCoins", &CoinsAdder::totalCoins);
    t.Field("addCoins", &CoinsAdder::addCoins);
    t.Field("doItrations", &CoinsAdder::doItrations);
    t.Field("addNow", &CoinsAdder::addNow);
    t.Field("resetNow", &CoinsAdder::resetNow);
    t.Field("coinSound", &CoinsAdder::coinSound);
    t.Field("coinsAnim", &CoinsAdder::coinsAnim);
    t.Method("ResetVlaues", &CoinsAdder::ResetVlaues);
}

}  // namespace styles
