// The scroller's return to its first position.
#include "anim/scroller_manager.h"

#include "engine/object.h"
#include "engine/registry.h"

namespace anim {

// The flag decides which showing is the first, because a zero vector is itself a valid position.
// Later showings only read the stored position and never update it.
void ScrollerManager::OnEnabled() {
    if (!isInitialized) {
        initialPosition = sceneObject().position();
        isInitialized = true;
    } else {
        sceneObject().SetPosition(initialPosition);
    }
}

STYLEDUEL_COMPONENT(ScrollerManager) {
    t.Field("initialPosition", &ScrollerManager::initialPosition);
    t.Field("isInitialized", &ScrollerManager::isInitialized);
}

}  // namespace anim
