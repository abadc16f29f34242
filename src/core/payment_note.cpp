#include "core/payment_note.h"

#include "core/coins.h"
#include "core/save_data.h"
#include "core/save_load.h"
#include "engine/log.h"
#include "engine/storage/preferences.h"

namespace payment_note {
namespace {
bool Held() {
    auto& prefs = storage::Preferences();
    return prefs.HasKey(kBalanceKey) || prefs.HasKey(kAmountKey);
}
void Remove() {
    auto& prefs = storage::Preferences();
    prefs.DeleteKey(kBalanceKey);
    prefs.DeleteKey(kAmountKey);
}
}  // namespace

void Owe(std::int32_t amount) {
    auto& prefs = storage::Preferences();
    prefs.SetInt(kBalanceKey, core::SaveData::Instance().Coins);
    prefs.SetInt(kAmountKey, amount);
}

void Drop() { Remove(); }

void Settle() {
    if (!Held()) return;
    Remove();
    // A note left behind by a failed write is harmless: the balance it names is no longer the file's.
    storage::Preferences().Save();
}

void Recover() {
    auto& prefs = storage::Preferences();
    if (!Held()) return;
    const std::int32_t balance = prefs.GetInt(kBalanceKey, -1), amount = prefs.GetInt(kAmountKey, 0);
    core::SaveData& save = core::SaveData::Instance();
    if (save.Coins == balance && amount > 0) {
        save.Coins = core::coins::Add(save.Coins, amount);
        engine::Log("Coins owed by an interrupted payment paid --> " + std::to_string(amount));
        core::Tarn_SaveLoad::SaveProgress();  // settles the note when the save succeeds
        return;
    }
    Settle();
}

}  // namespace payment_note
