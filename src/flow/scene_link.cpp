/*
 * Opens the scene named by its field when Open is called.
 */
#include "flow/scene_link.h"

#include "engine/registry.h"

namespace flow {

STYLEDUEL_COMPONENT(SceneLink) {
    t.Field("scene", &SceneLink::scene);
    t.Method("Open", &SceneLink::Open);
}

void SceneLink::Open() { LoadScene(scene); }

}  // namespace flow
