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

// A counter that goes away (hidden, switched off, unloaded) ends its counts showing the balance, which
// already holds them.
void CoinsAdder::OnDisabled() {
    if (counting_ == 0) return;
    StopAllRoutines();
    counting_ = 0;
    totalCoins = core::SaveData::Instance().Coins;
    FinishCount();
}

// The shown value catches up with the balance and never passes it (a second count starts from a balance
// that already holds the first; a full purse stops at the top).
void CoinsAdder::CountUp(std::int64_t amount) {
    totalCoins = std::min(core::coins::Add(totalCoins, amount), core::SaveData::Instance().Coins);
}

void CoinsAdder::ShowTotal() {
    if (coins) coins->SetText(std::to_string(totalCoins));
}

engine::Routine CoinsAdder::CoinsAddition() {
    // The split is fixed when the count starts: a reset or a second count does not change what this one credits.
    const CoinSteps split = SplitCoins(addCoins, doItrations);
    // The whole reward is in the balance and in the file before the first step shows: the count on
    // screen only catches up.
    core::SaveData& save = core::SaveData::Instance();
    save.Coins = core::coins::Add(save.Coins, std::int64_t{split.per} * std::max(split.steps, 0) + split.remainder);
    core::Tarn_SaveLoad::SaveProgress();
    ++counting_;
    if (coinSound) coinSound->Play();
    for (std::int32_t i = 0; i < split.steps; ++i) {
        CountUp(split.per);
        ShowTotal();
        co_await engine::WaitRealSeconds(0.1f);
    }
    CountUp(split.remainder);
    --counting_;
    FinishCount();
}

// The end of a count, however it ends: the sum shown, sound and animation off.
void CoinsAdder::FinishCount() {
    ShowTotal();
    if (coinSound) coinSound->Stop();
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
