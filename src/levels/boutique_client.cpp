/*
 * Moves and dresses one client of the shop. Arrive stores her seat and request, takes the place
 * where she already stands as her goal and moves her off to the side; Update then closes the gap
 * frame by frame, and Leave reuses the same walk outward. OnDrop hands a dropped card to the
 * level's Offer, which may call Serve to change her look and her signs.
 */
#include "levels/boutique_client.h"

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "levels/boutique_level.h"

#include <cmath>

namespace levels {

STYLEDUEL_COMPONENT(BoutiqueClient) {
    t.Field("body", &BoutiqueClient::body);
    t.Field("looks", &BoutiqueClient::looks);
    t.Field("bubble", &BoutiqueClient::bubble);
    t.Field("wish", &BoutiqueClient::wish);
    t.Field("wear", &BoutiqueClient::wear);
    t.Field("happy", &BoutiqueClient::happy);
    t.Field("perfect", &BoutiqueClient::perfect);
    t.Field("walkSpeed", &BoutiqueClient::walkSpeed);
    t.Field("walkDistance", &BoutiqueClient::walkDistance);
}

namespace {
// Clients come from and go to the nearer side of the shop; the middle counter's from the right.
float SideOf(const engine::Vec3& at) { return at.x < 0 ? -1.0f : 1.0f; }
}  // namespace

void BoutiqueClient::Arrive(BoutiqueLevel& level, std::int32_t seat, std::int32_t wanted, const BoutiqueItem& item,
                            std::int32_t look) {
    level_ = &level;
    seat_ = seat;
    wanted_ = wanted;
    served_ = false;
    missed_ = false;
    if (!looks.empty()) {
        // The arrival number wraps round the list: with 3 looks, arrival 4 wears look 1.
        const flow::GirlLook& worn = looks[static_cast<std::size_t>(look) % looks.size()];
        if (body && !worn.base.empty()) body->sprite = worn.base;
        if (wear) dressing::Dress(*wear, worn);
    }
    if (wish) wish->sprite = item.icon;
    if (bubble) bubble->SetShown(true);
    if (happy) happy->SetShown(false);
    if (perfect) perfect->SetShown(false);
    engine::SceneObject& self = sceneObject();
    // She must already stand at her counter, since her position becomes the goal. From x = -300
    // and a distance of 800 she starts at -1100.
    goal_ = self.position();
    self.SetPosition({goal_.x + SideOf(goal_) * walkDistance, goal_.y, goal_.z});
    walking_ = true;
}

void BoutiqueClient::Leave() {
    const engine::Vec3 at = sceneObject().position();
    goal_ = {at.x + SideOf(at) * walkDistance, at.y, at.z};
    walking_ = true;
}

void BoutiqueClient::Update() {
    if (!walking_) return;
    engine::SceneObject& self = sceneObject();
    const engine::Vec3 at = self.position();
    const float step = walkSpeed * engine::Time::frameTime();
    const float left = goal_.x - at.x;
    // The last step lands exactly on the goal; a full step could pass it and make her swing back
    // and forth.
    if (std::fabs(left) <= step) {
        self.SetPosition(goal_);
        walking_ = false;
        return;
    }
    self.SetPosition({at.x + (left > 0 ? step : -step), at.y, at.z});
}

void BoutiqueClient::Serve(const BoutiqueItem& given, bool perfectMatch) {
    served_ = true;
    if (bubble) bubble->SetShown(false);
    if (happy) happy->SetShown(true);
    if (perfect) perfect->SetShown(perfectMatch);
    if (wear) dressing::PutOn(*wear, {given.slot, given.sprite});
}

void BoutiqueClient::OnDrop(Drag& dropped) {
    // waiting() also tests level_, so the call has a level to go to, and a client already served
    // ignores further cards.
    if (waiting()) level_->Offer(*this, dropped);
}

}  // namespace levels
