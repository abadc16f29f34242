// A row of rank stars: the star at position k (from 0) shows when k is below the rank; a missing star
// object is skipped and the others still follow the rank.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

namespace catalogue {

inline void ShowStars(const std::vector<engine::Handle<engine::SceneObject>>& stars, int rank) {
    for (int k = 0; k < static_cast<int>(stars.size()); ++k)
        if (engine::SceneObject* star = stars[k].get()) star->SetShown(k < rank);
}

}  // namespace catalogue
