// ScrollerManager: puts a scroller back where it stood when first shown, every time it is shown again,
// so a list always opens at its start.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace anim {

class ScrollerManager : public engine::Component {
public:
    engine::Vec3 initialPosition{};  // world position at the first showing
    bool isInitialized = false;

    void OnEnabled() override;
};

}  // namespace anim
