// What mode selection and character selection share: one choice list whose entry i is locked by position i
// of the save record's Players list (unlocking mode 1 unlocks character 1 and the reverse), unlocked with
// coins or a rewarded video, with the coin balance on screen.
#pragma once

#include "catalogue/item_list.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace flow {

namespace selection {

// Grows Players to the list's length (new positions take the scene's lock flags, or come in unlocked
// once everything was bought) and puts the saved flags on the entries. The caller saves.
void SyncWithPlayers(catalogue::ItemList& list);

// Whether `index` is an entry of the list (a negative index never is).
bool HasEntry(const catalogue::ItemList* list, int index);

// Clears the lock of entry `index` (when the list has it) and of Players at `index` (when the record has
// that position): an index outside either changes nothing there.
void Unlock(catalogue::ItemList* list, int index);

// Pays the entry's price and unlocks it when the balance covers it (saved, badges refreshed); false, with
// nothing changed, when it does not.
bool BuyWithCoins(catalogue::ItemList& list, int index);

// Shows a rewarded video when the ads manager has a Korvo video ready; false when there is none.
bool ShowRewardedVideo();

// The balance in plain decimal digits.
void ShowCoins(const engine::Handle<ui::Text>& text);

// The badge rule on every entry, when there is a list.
void RefreshBadges(const catalogue::ItemList* list);

}  // namespace selection

}  // namespace flow
