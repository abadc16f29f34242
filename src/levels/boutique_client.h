// A client of the boutique: she walks in along the shop floor to a counter, dressed in a look of her own,
// with a bubble showing the item she wants, takes an item dropped on her (the level decides whether it
// serves her), puts it on over her look and walks out again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/camera/world_sprite.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "flow/girl_look.h"
#include "levels/drop_target.h"

namespace levels {

class BoutiqueLevel;
struct BoutiqueItem;

class BoutiqueClient : public engine::Component, public DropTarget {
public:
    engine::Handle<engine::WorldSprite> body;
    std::vector<flow::GirlLook> looks;                       // her figure and outfit; one is picked per arrival
    engine::Handle<engine::SceneObject> bubble;
    engine::Handle<engine::WorldSprite> wish;       // the wanted item's icon in the bubble
    engine::Handle<engine::SceneObject> wear;          // one layer per figure slot, named after it
    engine::Handle<engine::SceneObject> happy;         // shown once served
    engine::Handle<engine::SceneObject> perfect;       // shown for the very item she asked for
    float walkSpeed = 1800;                            // world units a second, walking in and out
    float walkDistance = 800;                          // how far off her counter she comes from and goes to

    void Arrive(BoutiqueLevel& level, std::int32_t seat, std::int32_t wanted, const BoutiqueItem& item, std::int32_t look);
    void Serve(const BoutiqueItem& given, bool perfectMatch);
    void OnDrop(Drag& dropped) override;
    // Walks off her counter (away from the middle of the shop).
    void Leave();
    void Update() override;

    // She was offered the wrong kind of item: the very item she asked for no longer counts as perfect.
    void Miss() { missed_ = true; }
    bool missed() const { return missed_; }

    std::int32_t seat() const { return seat_; }
    std::int32_t wanted() const { return wanted_; }
    bool waiting() const { return level_ && !served_; }

private:
    engine::Handle<BoutiqueLevel> level_;
    std::int32_t seat_ = 0, wanted_ = 0;
    bool served_ = false, missed_ = false;
    engine::Vec3 goal_{};
    bool walking_ = false;
};

}  // namespace levels
