/*
 * Keeps two process-wide lists, enabled panels and enabled navigations in order of enabling, and
 * uses them to decide what a back press does. Every enabled BackNavigation registers its own
 * listener, but OnPress returns at once unless its object is last in the list. That one hides the
 * last panel, or fires onBack when no panel is listed and no waiting view shows.
 */
#include "flow/back_navigation.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace flow {

namespace {
// Enabled panels and navigations, latest last.
struct BackState {
    std::vector<engine::Handle<BackPanel>> panels;
    std::vector<engine::Handle<BackNavigation>> navigations;
};
BackState& State() {
    static BackState state;
    return state;
}

template <class T>
void Forget(std::vector<engine::Handle<T>>& list, const T* item) {
    // Dead handles go out along with the item; with a null item, only the dead ones do.
    std::erase_if(list, [item](const engine::Handle<T>& h) { return !h || h.get() == item; });
}
}  // namespace

STYLEDUEL_COMPONENT(BackPanel) {}

void BackPanel::OnEnabled() {
    // Removing first keeps one entry per panel and moves a re-enabled panel to the end.
    Forget(State().panels, this);
    State().panels.emplace_back(this);
}

void BackPanel::OnDisabled() { Forget(State().panels, this); }

STYLEDUEL_COMPONENT(BackNavigation) {
    t.Field("onBack", &BackNavigation::onBack);
    t.Field("waitWhileActive", &BackNavigation::waitWhileActive);
}

void BackNavigation::OnEnabled() {
    Forget(State().navigations, this);
    State().navigations.emplace_back(this);
    // The listener holds a handle instead of a bare pointer, so a call after the component is gone
    // does nothing.
    listener_ = engine::App::AddBackListener([self = engine::Handle<BackNavigation>(this)] {
        if (self) self->OnPress();
    });
}

void BackNavigation::OnDisabled() {
    Forget(State().navigations, this);
    engine::App::RemoveBackListener(listener_);
}

void BackNavigation::OnPress() {
    BackState& state = State();
    Forget<BackNavigation>(state.navigations, nullptr);
    if (state.navigations.empty() || state.navigations.back().get() != this) return;
    Forget<BackPanel>(state.panels, nullptr);
    if (!state.panels.empty()) {
        state.panels.back()->sceneObject().SetShown(false);
        return;
    }
    const bool waiting = std::any_of(waitWhileActive.begin(), waitWhileActive.end(), [](const auto& view) {
        return view && view->isShownInTree();
    });
    if (!waiting) onBack.Fire();
}

}  // namespace flow
