// Coins owed to the save file, noted in the preference store. A payment whose mark lives in the preference
// store (a daily reward's claim) writes that mark together with this note, then credits the held record
// and saves it; a successful save removes the note. A start that finds a note still there pays the coins
// when the save file does not hold them yet (its balance is still the one noted), so a kill at any moment
// leaves the whole payment and its mark, or neither.
#pragma once

#include <cstdint>

namespace payment_note {

// Notes in the preference store's memory that `amount` coins are owed on top of the balance the held
// record has now; the next preference save writes the note (with whatever else changed beside it).
void Owe(std::int32_t amount);
// Forgets a note that was never written (the mark it belonged to could not be recorded).
void Drop();
// Called after the held record reached the save file (so a new game's first save too): a held note is
// removed from the preference store.
void Settle();
// Called after the save file was loaded: pays a noted payment the file does not hold yet, then removes it.
void Recover();

inline constexpr const char* kBalanceKey = "OwedCoinsOnBalance";
inline constexpr const char* kAmountKey = "OwedCoins";

}  // namespace payment_note
