#include "flow/scene_link.h"

#include "platform/engine/registry.h"

STYLEDUEL_COMPONENT(SceneLink) {
    t.Field("scene", &SceneLink::scene);
    t.Method("Open", &SceneLink::Open);
}

void SceneLink::Open() { LoadScene(scene); }
