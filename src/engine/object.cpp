/*
 * Keeps the scene tree, drives component lifecycles and computes world transforms. Each parent
 * owns its children, while roots are handed to and taken from World. A change of visibility goes
 * through PropagateActive to Activate and Deactivate; an object entering the world goes through
 * World::AdoptSubtree instead. World values aren't stored but composed from the ancestors on each
 * call, so local values can be written directly. Changes to the tree's shape or active flags call
 * TouchLayout so that the layout stamp moves.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/registry.h"
#include "engine/render/drawable.h"
#include "engine/world.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns about the z axis and leaves v.z alone: (1, 0, 5) by 90 degrees gives about (0, 1, 5).
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Both kinds of lifetime end here in the body, while the components still exist; the members
    // are destroyed afterwards.
    lifetime_.End();
    for (auto& c : components_) c->lifetime_.End();
}

bool SceneObject::isShownInTree() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->shownSelf_) return false;
    return true;
}

void SceneObject::SetShown(bool value) {
    if (shownSelf_ == value) return;
    // Sampled on both sides of the change: under a hidden parent the object's own flag flips but
    // its state in the tree doesn't, so no handler runs.
    bool before = isShownInTree();
    shownSelf_ = value;
    TouchLayout();
    bool after = isShownInTree();
    if (inWorld_ && before != after) PropagateActive();
}

// Handlers called on the way may toggle, move or add objects, so every step reads the state as it is then
// rather than the one the pass started with: an OnDisabled that reactivates its object leaves it whole.
void SceneObject::PropagateActive() {
    if (!isShownInTree()) World::Get().StopRoutinesOf(this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Reached by index because a handler may add a component and reallocate the vector; the
        // component itself stays where it is on the heap.
        Component& c = *components_[i];
        if (isShownInTree()) Activate(c);
        else Deactivate(c);
    }
    for (std::size_t i = 0; i < children_.size();) {
        SceneObject* child = children_[i].get();
        // A child switched off by its own flag is inactive whatever its parents do, so its subtree
        // is skipped.
        if (child->shownSelf_) child->PropagateActive();
        // A child that moved itself away leaves its place to the next one.
        if (i < children_.size() && children_[i].get() == child) ++i;
    }
}

void SceneObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (auto& child : children_) child->MarkDestroyPending();
}

void SceneObject::Activate(Component& c) {
    if (destroyPending_ || c.destroyed_ || c.destroyPending_) return;
    // OnCreate runs once, at the first activation of the object, even when the component itself is
    // disabled.
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    // OnCreate may have hidden, disabled or destroyed something, so the conditions are checked
    // again. live_ is set before OnEnabled, which keeps a nested Activate from enabling the
    // component twice.
    if (c.enabled_ && !c.live_ && isShownInTree() && !destroyPending_ && !c.destroyed_ && !c.destroyPending_) {
        c.live_ = true;
        if (!c.started_) World::Get().QueueStart(&c);
        c.OnEnabled();
    }
}

void SceneObject::Deactivate(Component& c) {
    // Only a live component gets OnDisabled, and the flag is cleared first so that a nested call
    // does nothing.
    if (c.live_) {
        c.live_ = false;
        c.OnDisabled();
    }
}

SceneObject* SceneObject::Child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Takes one part per turn. Empty parts and "." stay put, so "A//B" equals "A/B" and an empty path
// gives this object. A missing name or a step above the root gives null; among children of the
// same name the first wins.
SceneObject* SceneObject::FindPath(std::string_view path) {
    SceneObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..") at = at->parent_;
        else if (!part.empty() && part != ".") at = at->Child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own descendant
    if (destroyPending_) {
        Log("SetParent ignored: " + Path() + " is being destroyed");
        return;
    }
    if (inWorld_ && parent && !parent->inWorld_) {
        Log("SetParent ignored: " + Path() + " is in the scene and " + parent->Path() + " is not");
        return;
    }
    // Must be read while the old parent still applies, for the comparison after the move.
    bool before = isShownInTree();
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        // Ownership is moved out before the erase; erasing a slot that still held the object would
        // delete it.
        self = std::move(*it);
        siblings.erase(it);
    } else {
        World::Get().DetachRoot(this, self);
    }
    // Without ownership there is nothing to move, and parent_ is still unchanged here.
    if (!self) return;
    TouchLayout();
    parent_ = parent;
    if (parent) parent->children_.push_back(std::move(self));
    else World::Get().AttachRoot(std::move(self));
    if (parent && parent->destroyPending_) MarkDestroyPending();
    bool after = isShownInTree();
    const bool intoWorld = parent ? parent->inWorld_ : true;  // the scene root is the world's
    // An object new to the world is adopted with its subtree; one already there needs its
    // components updated only if its visibility changed.
    if (!inWorld_ && intoWorld) World::Get().AdoptSubtree(this);
    else if (inWorld_ && before != after) PropagateActive();
}

int SceneObject::ChildOrder() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetChildOrder(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = ChildOrder();
    // The list holds at least this object, so the upper bound is never below 0. The index counts
    // after removal: in A, B, C, moving A to 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (index == from) return;
    TouchLayout();
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
}

namespace {
// Where a UI object's pivot sits in its parent's frame before the local position is added, given the
// parent's rect size.
Vec3 AnchorOffset(const SceneObject& o, Vec2 parentSize) {
    const SceneObject* p = o.parent();
    if (!o.hasRect() || !p || !p->hasRect()) return {};
    const RectLayout& pr = p->rect();
    const RectLayout& r = o.rect();
    // The pivot picks a point between the anchors. Anchors 0 and 1 with pivot 0.5 give ax 0.5; in
    // a parent 200 wide with pivot 0 the offset is 100.
    float ax = Lerp(r.anchorFrom.x, r.anchorTo.x, r.pivot.x);
    float ay = Lerp(r.anchorFrom.y, r.anchorTo.y, r.pivot.y);
    return {(ax - pr.pivot.x) * parentSize.x, (ay - pr.pivot.y) * parentSize.y, 0};
}
}  // namespace

// Each value is what the parent-by-parent definitions give, in the same order of operations.
SceneObject::WorldFrame SceneObject::FrameIn(const WorldFrame& pf) const {
    Vec2 size = rect_.sizeOffset;
    if (parent_->hasRect()) {
        // Anchors that lie apart add their share of the parent: 0.25 to 0.75 in a parent 400 wide,
        // with sizeOffset.x 10, gives 210.
        size.x += (rect_.anchorTo.x - rect_.anchorFrom.x) * pf.size.x;
        size.y += (rect_.anchorTo.y - rect_.anchorFrom.y) * pf.size.y;
    }
    const Vec3 local = AnchorOffset(*this, pf.size) + localOffset;
    // The local offset is scaled, then turned by the parent's z angle, then moved by its position.
    // SetPosition undoes these steps in reverse, so the two must change together.
    return {pf.position + RotateZ(pf.scale.Scaled(local), pf.euler.z), pf.scale.Scaled(localScale), pf.euler + localEuler,
            size};
}

SceneObject::WorldFrame SceneObject::Frame() const {
    // Without a parent AnchorOffset is zero, so the local values are the world values.
    if (!parent_) return {AnchorOffset(*this, {}) + localOffset, localScale, localEuler, rect_.sizeOffset};
    return FrameIn(parent_->Frame());
}

Rect SceneObject::RectOf(const WorldFrame& f) const {
    // The pivot stays at the position while the size grows around it: width 100 at scale -2 gives
    // w 200, and with pivot 0.5 at x 50 the left edge is -50.
    float w = f.size.x * std::fabs(f.scale.x), h = f.size.y * std::fabs(f.scale.y);
    return {f.position.x - rect_.pivot.x * w, f.position.y - rect_.pivot.y * h, w, h};
}

Vec3 SceneObject::position() const { return Frame().position; }

void SceneObject::SetPosition(Vec3 world) {
    Vec3 local = world;
    if (parent_) {
        const WorldFrame pf = parent_->Frame();
        Vec3 s = pf.scale;
        Vec3 d = RotateZ(world - pf.position, -pf.euler.z);
        // A zero scale can't be undone, so that axis becomes 0 instead of dividing by zero. The
        // anchor offset is then taken off because FrameIn adds it.
        local = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
        localOffset = local - AnchorOffset(*this, pf.size);
        return;
    }
    localOffset = local - AnchorOffset(*this, {});
}

Vec3 SceneObject::eulerAngles() const { return parent_ ? parent_->eulerAngles() + localEuler : localEuler; }

void SceneObject::SetEulerAngles(Vec3 world) { localEuler = parent_ ? world - parent_->eulerAngles() : world; }

Vec3 SceneObject::worldScale() const { return parent_ ? parent_->worldScale().Scaled(localScale) : localScale; }

// Gives the same size as Frame, but climbs only as long as the parents have a rect.
Vec2 SceneObject::RectSize() const {
    Vec2 size = rect_.sizeOffset;
    if (parent_ && parent_->hasRect()) {
        Vec2 ps = parent_->RectSize();
        size.x += (rect_.anchorTo.x - rect_.anchorFrom.x) * ps.x;
        size.y += (rect_.anchorTo.y - rect_.anchorFrom.y) * ps.y;
    }
    return size;
}

Rect SceneObject::WorldRect() const { return RectOf(Frame()); }

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    // A type that is already set is kept; otherwise it is looked up by the component's dynamic
    // class.
    if (!c->type_) c->type_ = Registry::Find(std::type_index(typeid(*c)));
    // The casts are made once here and give null for a component that doesn't draw or clip.
    c->drawable_ = dynamic_cast<Drawable*>(c);
    c->clipper_ = dynamic_cast<const Clipper*>(c);
    if (c->TearsDown()) ++tearingDown_;
    components_.push_back(std::move(component));
    // By now the component is stored and has its owner, so its OnCreate can already find it on the
    // object.
    if (inWorld_) {
        World::Get().RegisterComponent(c);
        if (isShownInTree()) Activate(*c);
    }
    return c;
}

Component* SceneObject::FindComponentByType(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed_ && c->TypeName() == typeName) return c.get();
    return nullptr;
}

}  // namespace engine

namespace engine {

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    SceneObject* c = child.get();
    c->parent_ = this;
    children_.push_back(std::move(child));
    TouchLayout();
    // Marked before the adoption, since Activate turns away components of an object that is being
    // destroyed.
    if (destroyPending_) c->MarkDestroyPending();
    if (inWorld_) World::Get().AdoptSubtree(c);
    return c;
}

}  // namespace engine
