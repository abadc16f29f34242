/*
 * Keeps a list of enabled layout groups and, on Refresh, fits the root canvases before applying
 * the groups from the deepest up. The list holds raw pointers, so a group has to remove itself
 * before it is gone; LayoutGroup does this when disabled and again in its destructor.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace ui {
namespace {
std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

// Counts the ancestors: a root has depth 0, its grandchild 2.
int Depth(const engine::SceneObject& o) {
    int d = 0;
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void Layout::Add(LayoutGroup* group) {
    auto& groups = Groups();
    // Adding a group twice has no effect, so it is laid out once per pass.
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
}

void Layout::Remove(LayoutGroup* group) { std::erase(Groups(), group); }

void Layout::Refresh() {
    // Canvases come first because groups below them can measure against their parents' sizes.
    for (const auto& root : engine::World::Get().roots())
        if (Canvas* canvas = root->GetComponent<Canvas>(); canvas && canvas->enabled() && root->activeSelf()) canvas->Fit();
    auto& groups = Groups();
    // Deepest first: a nested list settles its size before the list around it places it.
    std::sort(groups.begin(), groups.end(),
              [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->sceneObject()) > Depth(b->sceneObject()); });
    // ApplyLayout must not enable or disable groups, since that would change the list during this
    // loop.
    for (LayoutGroup* g : groups)
        if (g->isActiveAndEnabled()) g->ApplyLayout();
}

}  // namespace ui
