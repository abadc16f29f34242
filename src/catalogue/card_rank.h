// CardRank: a standalone row of rank stars that a scene can bind to show any rank.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace catalogue {

class CardRank : public engine::Component {
public:
    std::int32_t cardRank = 0;  // the rank last shown
    std::vector<engine::Handle<engine::SceneObject>> cardStars;

    void SetRank(int _Rank);
};

}  // namespace catalogue
