/*
 * Keeps the list of enabled colliders and answers point and box queries by testing its entries one
 * by one. The trigger pass tests the pairs in that list, sorts the overlapping ones and compares
 * them with the previous pass's: a pair found only in the old list brings Exit, one found only in
 * the new list brings Enter.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
namespace {
// Ordered and compared by serial alone, so a pair stays comparable after one of its colliders is
// gone; the handles serve only to reach the colliders.
struct Contact {
    Handle<CollisionBox> a, b;
    std::uint64_t first, second;  // the two serials, smaller first
    bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool operator==(const Contact& o) const { return first == o.first && second == o.second; }
};

struct State {
    std::vector<CollisionBox*> colliders;
    std::vector<Contact> touching;  // pairs overlapping as of the last pass, sorted
    std::vector<Contact> scratch;   // this pass's pairs; swapped with `touching`, so no pass allocates
};
State& S() {
    static State state;
    return state;
}

template <class Call>
void Tell(CollisionBox& self, CollisionBox& other, Call call) {
    SceneObject& o = self.sceneObject();
    // Indexed, with the size read anew each turn, because a listener may add components to this
    // object and that would invalidate iterators.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (auto* listener = dynamic_cast<TriggerListener2D*>(c); listener && c->isLive()) call(*listener, other);
    }
}

void Enter(TriggerListener2D& l, CollisionBox& other) { l.OnTriggerEnter2D(other); }
void Exit(TriggerListener2D& l, CollisionBox& other) { l.OnTriggerExit2D(other); }

template <void (*Fn)(TriggerListener2D&, CollisionBox&)>
void TellBoth(const Contact& c) {
    CollisionBox *a = c.a.get(), *b = c.b.get();
    if (!a || !b) return;  // one of them was destroyed
    Tell(*a, *b, Fn);
    Tell(*b, *a, Fn);
}

const SystemRegistrar triggerPass{Phase::Animation, 30, &Physics2D::Step};
}  // namespace

void Physics2D::Add(CollisionBox* collider) { S().colliders.push_back(collider); }
void Physics2D::Remove(CollisionBox* collider) { std::erase(S().colliders, collider); }
const std::vector<CollisionBox*>& Physics2D::Colliders() { return S().colliders; }

CollisionBox* Physics2D::OverlapPoint(Vec2 world) {
    const auto& all = S().colliders;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->OverlapPoint(world)) return *it;
    return nullptr;
}

// Appends to `out` without clearing it, so a caller reusing a vector has to empty it first.
void Physics2D::OverlapPointAll(Vec2 world, std::vector<CollisionBox*>& out) {
    for (CollisionBox* c : S().colliders)
        if (c->OverlapPoint(world)) out.push_back(c);
}

void Physics2D::OverlapBox(const Box2D& box, std::vector<CollisionBox*>& out) {
    for (CollisionBox* c : S().colliders)
        if (c->bounds().Overlaps(box)) out.push_back(c);
}

void Physics2D::Step() {
    State& s = S();
    s.scratch.clear();
    const auto& all = s.colliders;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            CollisionBox *a = all[i], *b = all[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!a->Overlaps(*b)) continue;
            // Puts a pair in one form whatever the list order, which changes as colliders are
            // re-enabled: serials 7 and 3 are stored as (3, 7) either way.
            if (a->serial() > b->serial()) std::swap(a, b);
            s.scratch.push_back({a, b, a->serial(), b->serial()});
        }
    // The binary searches below need both lists sorted; the other one was sorted by the pass
    // before.
    std::sort(s.scratch.begin(), s.scratch.end());
    // Exits go out before Enters. If the last pass had (1,2) and (1,3) and this one has (1,3) and
    // (2,3), then (1,2) gets Exit, (2,3) gets Enter and (1,3) hears nothing. A disabled collider
    // is no longer in the list, so its pairs end up among the Exits.
    std::swap(s.touching, s.scratch);  // scratch now holds the last pass's pairs
    // Listeners may enable, disable or move colliders; what they change shows in the next pass.
    for (const Contact& c : s.scratch)
        if (!std::binary_search(s.touching.begin(), s.touching.end(), c)) TellBoth<Exit>(c);
    for (const Contact& c : s.touching)
        if (!std::binary_search(s.scratch.begin(), s.scratch.end(), c)) TellBoth<Enter>(c);
}

}  // namespace engine
