#include "engine/world.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace engine {
namespace {
// Torn-down trees of more objects than this, all told, are freed over the next frames, this many a frame;
// smaller ones (every screen the game ships) are freed at once, art and all.
constexpr std::size_t kFreedAtOnce = 20000;
constexpr std::size_t kFreedPerFrame = 2000;

// Calls `f` on every object of a subtree in tree order, parents before children. Children added on the way
// (by handlers `f` runs) are met too.
template <class F>
void EachInTree(SceneObject& o, F& f) {
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) EachInTree(*o.children()[i], f);
}

std::vector<std::function<void()>>& FreedListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}
}  // namespace

World& World::Get() {
    static World world;
    return world;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    if (parent) return parent->AddChild(std::move(object));
    return AddRoot(std::move(object));
}

SceneObject* World::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* r = root.get();
    r->parent_ = nullptr;
    roots_.push_back(std::move(root));
    AdoptSubtree(r);
    return r;
}

void World::AdoptSubtree(SceneObject* object) {
    SceneObject::TouchLayout();
    auto adopt = [this](SceneObject& o) {
        o.inWorld_ = true;
        for (const auto& c : o.components_) RegisterComponent(c.get());
    };
    EachInTree(*object, adopt);
    if (object->isShownInTree()) object->PropagateActive();
}

void World::RegisterComponent(Component* c) {
    const TypeInfo* type = c->typeInfo();
    const bool wants[2] = {!type || type->updates, !type || type->afterUpdates};
    for (int list = 0; list < 2; ++list) {
        if (!wants[list]) continue;
        c->frameSlots_[list] = frameLists_[list].items.size();
        frameLists_[list].items.push_back(c);
    }
}

void World::QueueStart(Component* c) { toStart_.emplace_back(c); }

void World::Unregister(Component* c) {
    for (int list = 0; list < 2; ++list) {
        std::vector<Component*>& items = frameLists_[list].items;
        const std::size_t slot = c->frameSlots_[list];
        if (slot < items.size() && items[slot] == c) {
            items[slot] = nullptr;
            frameLists_[list].gaps = true;
        }
        c->frameSlots_[list] = static_cast<std::size_t>(-1);
    }
}

void World::DetachRoot(SceneObject* object, std::unique_ptr<SceneObject>& out) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return;
    out = std::move(*it);
    roots_.erase(it);
    SceneObject::TouchLayout();
}

void World::AttachRoot(std::unique_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

void World::Destroy(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    object->MarkDestroyPending();
    pendingObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_ || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingComponents_.emplace_back(component);
}

void World::KeepAcrossLoads(SceneObject* object) {
    if (object) object->Root()->persistent_ = true;
}

namespace {
SceneObject* FirstNamed(SceneObject& o, std::string_view name) {
    if (o.name() == name && !o.destroyed()) return &o;
    for (const auto& c : o.children())
        if (SceneObject* found = FirstNamed(*c, name)) return found;
    return nullptr;
}
}  // namespace

SceneObject* World::Find(std::string_view name) const {
    for (const auto& r : roots_)
        if (SceneObject* found = FirstNamed(*r, name)) return found;
    return nullptr;
}

void World::FindAll(std::string_view name, std::vector<SceneObject*>& out) const {
    auto named = [&](SceneObject& o) {
        if (o.name() == name && !o.destroyPending_) out.push_back(&o);
    };
    for (const auto& r : roots_) EachInTree(*r, named);
}

SceneObject* World::FindPath(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->name() != first || r->destroyPending_) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* o = r->FindPath(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void World::RunStarts() {
    // Only the components enabled since the last pass are looked at; those enabled by a Start run get
    // theirs in the same pass. One disabled again before its first frame waits for its next enabling.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        if (!c || c->started_ || !c->live_ || c->destroyed_ || c->destroyPending_ || c->owner_->destroyPending_) continue;
        c->started_ = true;
        c->Start();
    }
    toStart_.clear();
}

void World::RunUpdates() {
    const std::vector<Component*>& items = frameLists_[0].items;
    const std::size_t n = items.size();  // components added by an Update wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (c && c->started_ && c->live_ && !c->destroyed_) c->Update();
    }
}

void World::RunAfterUpdates() {
    const std::vector<Component*>& items = frameLists_[1].items;
    const std::size_t n = items.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (c && c->started_ && c->live_ && !c->destroyed_) c->AfterUpdate();
    }
}

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextRoutine_++, owner, Handle<Component>(owner), std::move(routine)});
    RoutineEntry* e = entry.get();
    RoutineId id = e->id;
    routines_.push_back(std::move(entry));
    RunUntilWait(*e);  // runs at once up to its first wait
    return id;
}

void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r && r->id == id) r->owner = nullptr;
}

void World::StopRoutines(const Component* owner) {
    for (auto& r : routines_)
        if (r && r->owner == owner) r->owner = nullptr;
}

void World::StopRoutinesOf(const SceneObject* object) {
    for (auto& r : routines_)
        if (r && r->owner && r->alive && r->owner->owner_ == object) r->owner = nullptr;
}

void World::Resume(RoutineEntry& e) {
    WaitState& w = e.routine.Wait();
    bool ready = false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = static_cast<double>(Time::frameCount()) > w.until; break;
        case WaitKind::GameSeconds: ready = Time::time() >= w.until; break;
        case WaitKind::RealSeconds: ready = Time::realSeconds() >= w.until; break;
        case WaitKind::Until:
            try {
                ready = !w.condition || w.condition();
            } catch (...) {
                StopFailed(e, std::current_exception());
                return;
            }
            break;
    }
    if (ready) {
        w = WaitState{};
        RunUntilWait(e);
    }
}

void World::RunUntilWait(RoutineEntry& e) {
    e.routine.Resume();
    if (std::exception_ptr error = e.routine.Error()) StopFailed(e, error);
}

void World::StopFailed(RoutineEntry& e, std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& x) {
        what = x.what();
    } catch (...) {
    }
    Component* owner = e.alive.get();
    Log("Routine stopped: " + what + (owner ? " (" + owner->TypeName() + " on " + owner->sceneObject().Path() + ")" : ""));
    e.owner = nullptr;
}

void World::RunRoutines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (!e->owner || !e->alive || e->routine.Done()) continue;
        Resume(*e);
    }
    std::erase_if(routines_, [](const auto& e) { return !e->owner || !e->alive || e->routine.Done(); });
}

void World::AddDelayedCall(Component* owner, std::string_view method, double due, bool realtime) {
    delayed_.push_back({owner, Handle<Component>(owner), std::string(method), due, realtime});
}

void World::CancelDelayedCalls(const Component* owner, std::string_view method) {
    for (auto& d : delayed_)
        if (d.owner == owner && (method.empty() || d.method == method)) d.owner = nullptr;
}

bool World::HasDelayedCall(const Component* owner, std::string_view method) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& d) {
        return d.owner == owner && d.alive && (method.empty() || d.method == method);
    });
}

void World::RunDelayedCalls() {
    const double now = Time::time(), realNow = Time::realSeconds();
    const std::size_t n = delayed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!delayed_[i].owner || !delayed_[i].alive || delayed_[i].due > (delayed_[i].realtime ? realNow : now)) continue;
        Component* c = delayed_[i].owner;
        std::string method = std::move(delayed_[i].method);
        delayed_[i].owner = nullptr;  // fired; the call may add new delayed calls
        std::string error;
        if (!Registry::Call(*c, method, Arg{}, &error)) Log("Delayed call failed: " + error);
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return !d.owner || !d.alive; });
}

void World::DestroyNow(SceneObject* object) {
    // Disable and destroy the whole subtree before anything is unhooked, children after parents. The handlers
    // may add components (hence index loops) or children (born dying, never live), which the walks meet too.
    // Objects whose components have no OnDisabled or OnDestroy of their own are passed by: only the last walk
    // looks at their components.
    auto disable = [](SceneObject& o) {
        if (o.tearingDown_ == 0) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) o.Deactivate(*o.components_[i]);
    };
    EachInTree(*object, disable);
    auto destroy = [](SceneObject& o) {
        if (o.tearingDown_ == 0) return;
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (!c.destroyed_ && c.created_) c.OnDestroy();
            c.destroyed_ = true;
        }
    };
    EachInTree(*object, destroy);
    // From here on nothing of the subtree is found, watched or run; its memory is freed later (FreeReleased).
    std::size_t objects = 0;
    auto unhook = [this, &objects](SceneObject& o) {
        ++objects;
        o.lifetime_.End();
        for (auto& c : o.components_) {
            c->live_ = false;
            c->destroyed_ = true;
            c->lifetime_.End();
            Unregister(c.get());
        }
    };
    EachInTree(*object, unhook);
    std::unique_ptr<SceneObject> owned;
    if (SceneObject* p = object->parent_) {
        auto& s = p->children_;
        auto it = std::find_if(s.begin(), s.end(), [object](auto& c) { return c.get() == object; });
        if (it != s.end()) {
            owned = std::move(*it);
            s.erase(it);
            SceneObject::TouchLayout();
        }
    } else {
        DetachRoot(object, owned);
    }
    if (!owned) return;
    released_.push_back(std::move(owned));
    releasedObjects_ += objects;
}

std::size_t World::Free(std::size_t most) {
    std::size_t freed = 0;
    // Leaves first: a child is freed while its parent still stands, and no subtree is freed in one go.
    while (!released_.empty() && freed < most) {
        SceneObject& top = *released_.back();
        if (!top.children_.empty()) {
            std::unique_ptr<SceneObject> child = std::move(top.children_.back());
            top.children_.pop_back();
            released_.push_back(std::move(child));
            continue;
        }
        released_.pop_back();
        ++freed;
    }
    releasedObjects_ = released_.empty() ? 0 : releasedObjects_ - std::min(freed, releasedObjects_);
    return freed;
}

void World::FreeReleased() {
    if (released_.empty()) return;
    Free(kFreedPerFrame);
    if (!released_.empty()) return;
    for (const auto& listener : FreedListeners()) listener();
}

void World::AddFreedListener(std::function<void()> listener) { FreedListeners().push_back(std::move(listener)); }

void World::FlushDestroyed() {
    const std::size_t waitingBefore = releasedObjects_;
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            SceneObject* o = c->owner_;
            o->Deactivate(*c);
            if (c->created_) c->OnDestroy();
            c->destroyed_ = true;
            c->lifetime_.End();
            Unregister(c);
            std::erase(toStart_, c);
            if (c->TearsDown()) --o->tearingDown_;
            std::erase_if(o->components_, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& h : objects)
            if (SceneObject* o = h.get()) DestroyNow(o);
    }
    std::erase_if(toStart_, [](const Component* c) { return c->destroyed_; });
    // What this flush released is last in the list: freed now when small, else a slice a frame like the rest.
    if (const std::size_t released = releasedObjects_ - waitingBefore; released <= kFreedAtOnce) Free(released);
    for (int list = 0; list < 2; ++list) {
        FrameList& l = frameLists_[list];
        if (!l.gaps) continue;
        std::erase(l.items, nullptr);
        for (std::size_t i = 0; i < l.items.size(); ++i) l.items[i]->frameSlots_[list] = i;
        l.gaps = false;
    }
}

void World::DestroySceneObjects() {
    for (const auto& r : roots_)
        if (!r->persistent_) Destroy(r.get());
    FlushDestroyed();
}

void World::Clear() {
    // OnDestroy handlers may create objects; those go too, and a handler that keeps creating them cannot
    // keep the world from emptying: after a few rounds the rest is freed without handlers.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds && !roots_.empty(); ++round) {
        for (const auto& r : roots_) Destroy(r.get());
        FlushDestroyed();
    }
    if (!roots_.empty()) Log("World cleared: objects created while it emptied were freed without OnDestroy");
    roots_.clear();
    Free(static_cast<std::size_t>(-1));
    for (FrameList& l : frameLists_) l = {};
    toStart_.clear();
    pendingObjects_.clear();
    pendingComponents_.clear();
    routines_.clear();
    delayed_.clear();
}

}  // namespace engine
