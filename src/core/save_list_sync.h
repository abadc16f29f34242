// The growth and synchronisation rule every owner of a save list applies to each of its lists when its
// screen starts: the save list grows to the on-screen list's length, new entries taking the scene's
// authored lock flag, and then the saved flags overwrite the on-screen ones. A save list never shrinks;
// entries past the end of the on-screen list are kept and ignored. After its last list the owner saves,
// so appended entries persist.
#pragma once

#include <cstddef>
#include <ranges>
#include <vector>

#include "core/save_data.h"

namespace core {

namespace save_lists {

inline bool LockFlag(bool saved) { return saved; }
inline bool LockFlag(const PlayerProps& saved) { return saved.isLocked; }

// `onScreen` is any list of entries with a bool `isLocked` (item entries, modes, characters). `Saved` is
// bool for the item lists and PlayerProps for the shared `Players` list.
template <class Saved, std::ranges::random_access_range OnScreen>
void Sync(std::vector<Saved>& saveList, OnScreen&& onScreen) {
    const std::size_t n = std::ranges::size(onScreen);
    for (std::size_t i = saveList.size(); i < n; ++i) saveList.push_back(Saved(onScreen[i].isLocked));
    for (std::size_t i = 0; i < n; ++i) onScreen[i].isLocked = LockFlag(saveList[i]);
}

}  // namespace save_lists

}  // namespace core
