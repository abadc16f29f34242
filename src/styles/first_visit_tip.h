// FirstVisitTip: a tip shown the first time its screen opens on this device, and never again. The object
// it sits on stays shown at its first frame only while `preferenceKey` is missing from the player's
// preferences; the key is written at once, so leaving early still counts as seen. The tip's own button
// (scene data) hides it.
#pragma once

#include <string>

#include "engine/component.h"

namespace styles {

class FirstVisitTip : public engine::Component {
public:
    std::string preferenceKey;  // one per screen: "TipSeen.FashionStyle"

    void Start() override;
};

}  // namespace styles
