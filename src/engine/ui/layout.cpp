#include "engine/ui/layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/child_layout.h"
#include "engine/world.h"

namespace ui {

namespace {
// A pass may move what an earlier group of the same pass read (a list stretching a nested row): passes
// repeat until nothing moves, and a layout that never settles gets this many per refresh, as before.
constexpr int kMaxPasses = 4;

struct State {
    std::vector<ChildLayout*> groups;               // enabled groups, in no order
    std::vector<std::pair<int, ChildLayout*>> order;  // (depth, group), deepest first
    bool groupsChanged = true;
    bool settingsChanged = false;
    bool settled = false;
    std::uint64_t seenStamp = 0;
};
State& S() {
    static State state;
    return state;
}

int Depth(const engine::SceneObject& o) {
    int d = 0;
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}
}  // namespace

void Layout::Add(ChildLayout* group) {
    State& s = S();
    if (group->layoutSlot_ < s.groups.size()) return;
    group->layoutSlot_ = s.groups.size();
    s.groups.push_back(group);
    s.groupsChanged = true;
}

void Layout::Remove(ChildLayout* group) {
    State& s = S();
    const std::size_t slot = group->layoutSlot_;
    if (slot >= s.groups.size() || s.groups[slot] != group) return;
    s.groups[slot] = s.groups.back();
    s.groups[slot]->layoutSlot_ = slot;
    s.groups.pop_back();
    group->layoutSlot_ = static_cast<std::size_t>(-1);
    s.groupsChanged = true;
}

void Layout::SettingsChanged() { S().settingsChanged = true; }

void Layout::Refresh() {
    State& s = S();
    for (const auto& root : engine::World::Get().roots())
        if (Canvas* canvas = root->FindComponent<Canvas>(); canvas && canvas->enabled() && root->isShown()) canvas->Fit();
    const bool treeChanged = engine::SceneObject::LayoutStamp() != s.seenStamp;
    if (s.settled && !treeChanged && !s.settingsChanged && !s.groupsChanged) return;
    s.settingsChanged = false;
    if (treeChanged || s.groupsChanged) {
        // Deepest first: a nested list settles its size before the list around it places it.
        s.order.clear();
        for (ChildLayout* g : s.groups) s.order.emplace_back(Depth(g->sceneObject()), g);
        std::sort(s.order.begin(), s.order.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->layoutSlot_ < b.second->layoutSlot_;
        });
        s.groupsChanged = false;
    }
    s.settled = false;
    for (int pass = 0; pass < kMaxPasses && !s.settled; ++pass) {
        const std::uint64_t before = engine::SceneObject::LayoutStamp();
        for (const auto& [depth, g] : s.order)
            if (g->isLive()) g->ApplyLayout();
        s.settled = engine::SceneObject::LayoutStamp() == before;
    }
    s.seenStamp = engine::SceneObject::LayoutStamp();
}

}  // namespace ui
