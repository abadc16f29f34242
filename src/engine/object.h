// SceneObject: a named node of the scene tree with a transform, an optional UI rect and components.
// Positions and rotations are local to the parent; world values compose the parents' transforms.
// UI objects (with a rect) lay out inside their parent's rect in canvas units, y pointing down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

// Rect layout of a UI object: anchors and pivot are fractions of the parent rect (0,0 = top-left).
// The pivot point sits at the anchors' pivot-weighted point plus the local position.
struct RectLayout {
    Vec2 anchorFrom{0.5f, 0.5f};
    Vec2 anchorTo{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeOffset{100, 100};
};

class SceneObject {
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Active flags: isShown is this object's own switch; isShownInTree also needs every parent active.
    bool isShown() const { return shownSelf_; }
    bool isShownInTree() const;
    void SetShown(bool value);

    // Tree.
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    SceneObject* Child(std::string_view name) const;
    // Finds a descendant by a path of names joined by '/'; ".." steps to the parent.
    SceneObject* FindPath(std::string_view path);
    std::string Path() const;
    SceneObject* Root();
    // Moves this object under `parent` (or to the scene root when null), keeping its local values. An object
    // being destroyed stays where it is, and a live object never goes under one that is not in the scene;
    // an object moved under one being destroyed goes with it.
    void SetParent(SceneObject* parent);
    // Takes ownership of a new child subtree; it goes live at once when this object is live (and is destroyed
    // with it, never going live, when this object is being destroyed).
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    int ChildOrder() const;
    void SetChildOrder(int index);

    // Transform.
    Vec3 localOffset{};
    Vec3 localEuler{};  // degrees
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;  // world rotation (sum of parents' angles)
    void SetEulerAngles(Vec3 world);
    Vec3 worldScale() const;

    // UI rect. Write access counts as a change of the layout (read through a const object to look only).
    bool hasRect() const { return hasRect_; }
    RectLayout& rect() {
        hasRect_ = true;
        TouchLayout();
        return rect_;
    }
    const RectLayout& rect() const { return rect_; }
    // A count of the changes that can move UI rects - the tree's shape, active flags, write access to a
    // rect - so the layout pass runs only when it moved. Code that changes layout input the count cannot
    // see (a layout group's settings are compared by the groups themselves) need not call TouchLayout.
    static std::uint64_t LayoutStamp() { return layoutStamp_; }
    static void TouchLayout() { ++layoutStamp_; }
    // Canvas-space rectangle of this UI object before rotation, scale applied around the pivot.
    Rect WorldRect() const;
    // World position, scale, rotation and rect size, composed from the root down; a walk over many
    // children of one parent composes each child's from the parent's once (FrameIn), then RectOf.
    struct WorldFrame {
        Vec3 position, scale, euler;
        Vec2 size;
    };
    WorldFrame Frame() const;
    WorldFrame FrameIn(const WorldFrame& parentFrame) const;  // of an object with a parent
    Rect RectOf(const WorldFrame& frame) const;
    // The rect's size in canvas units before scale.
    Vec2 RectSize() const;

    // Persistent objects survive scene loads.
    bool persistent() const { return persistent_; }
    void SetPersistent(bool value) { persistent_ = value; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* FindComponent() const;
    template <class T>
    T* FindComponentBelow(bool includeHidden = false) const;
    template <class T>
    T* FindComponentAbove() const;
    template <class T>
    void FindComponentsBelow(std::vector<T*>& out, bool includeHidden = false) const;
    Component* FindComponentByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const Lifetime& GetLifetime() const { return lifetime_; }
    bool destroyed() const { return destroyPending_; }

private:
    friend class World;
    friend class Component;
    // Brings this subtree's components in line with whether it is active in the hierarchy now.
    void PropagateActive();
    void MarkDestroyPending();
    void Activate(Component& c);
    void Deactivate(Component& c);

    std::string name_;
    bool shownSelf_ = true;
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool inWorld_ = false;  // lifecycle calls are made only once the object belongs to the world
    bool hasRect_ = false;
    // How many of its components have an OnDisabled or OnDestroy of their own (a teardown skips the rest).
    std::uint32_t tearingDown_ = 0;
    RectLayout rect_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
    static inline std::uint64_t layoutStamp_ = 0;
};

template <class T, class... A>
T* SceneObject::AddComponent(A&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* SceneObject::FindComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
}

template <class T>
T* SceneObject::FindComponentBelow(bool includeHidden) const {
    if (!includeHidden && !isShownInTree()) return nullptr;
    if (auto* t = FindComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->FindComponentBelow<T>(includeHidden)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::FindComponentAbove() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->FindComponent<T>()) return t;
    return nullptr;
}

template <class T>
void SceneObject::FindComponentsBelow(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !isShownInTree()) return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (const auto& child : children_) child->FindComponentsBelow<T>(out, includeHidden);
}

}  // namespace engine
