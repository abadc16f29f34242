// Our level game, the boutique rush: clients arrive at the counters one after another, each asking for
// an item from the rack; the player drags an item onto her. An item of the asked kind serves her (a
// kill, in the level template's words), the very item asked for is a perfect match (an objective); the
// wrong kind is handed back, costs seconds off the clock and that client's perfect match, so dropping
// everything on everyone does not clear a level. Serving every client of the level completes it; the level's countdown
// fails it. One BoutiqueLevel sits on each level object of the gameplay scene with that level's rack,
// clients and pace; the counters, the rack and the spawner are shared by all levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/audio/sound_player.h"
#include "engine/component.h"
#include "engine/field_codec.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "levels/drag.h"
#include "levels/enemy_spawner.h"
#include "levels/game_controller.h"
#include "levels/game_tutorial.h"

namespace levels {

class BoutiqueClient;

// One item on the rack: the figure slot it is worn in, its picture on the girl and its rack icon.
struct BoutiqueItem {
    std::string slot;
    engine::Sprite sprite;
    engine::Sprite icon;
};
void Describe(engine::RecordBuilder<BoutiqueItem>& r);

class BoutiqueLevel : public engine::Component {
public:
    std::vector<BoutiqueItem> items;        // the rack, left to right
    std::vector<std::int32_t> requests;     // what each client asks for, by rack index, in arrival order
    std::vector<std::int32_t> counters{0};  // the spawner's points this level serves at, at once
    float firstArrival = 1;                 // game seconds before the first client
    float arrivalGap = 1.5f;                // game seconds between a client leaving and the next arriving
    float leaveDelay = 1.2f;                // game seconds a served client stays to show her new look
    float cardSpacing = 170;                // world units between the centres of two rack cards
    std::int32_t wrongDropSeconds = 3;      // taken off the clock for an item of the wrong kind
    engine::Handle<engine::SceneObject> tutorial;    // optional; shown when the first client arrives
    // Shared by every level of the scene.
    engine::Handle<MyEnemySpawner> spawner;          // copies the client template at the counters
    std::vector<engine::Handle<Drag>> rack;          // the rack's item cards
    engine::Handle<Tarn_GameController> controller;
    engine::Handle<ui::Text> toast;                  // a short word of feedback
    engine::Handle<ui::Text> penalty;                // by the clock: the seconds a wrong drop cost
    engine::Handle<engine::SoundPlayer> arriveSFX, servedSFX, perfectSFX, refusedSFX;

    void OnEnabled() override;
    void Start() override;
    void Update() override;

    // A rack card let go on a waiting client.
    void Offer(BoutiqueClient& client, Drag& card);
    std::int32_t served() const { return served_; }
    std::int32_t arrived() const { return arrived_; }

private:
    void SetUpRack();
    void Arrive(std::int32_t seat);
    void Toast(std::string text);
    void ShowServed();
    void Refuse(BoutiqueClient& client);
    engine::Routine SeeOff(engine::Handle<engine::SceneObject> client, std::int32_t seat);
    engine::Routine ClearToast();
    engine::Routine ClearPenalty();

    std::vector<double> seatFreeAt_;               // game time a counter takes its next client; <0: taken
    std::int32_t arrived_ = 0, served_ = 0;
    engine::RoutineId toastRoutine_ = 0, penaltyRoutine_ = 0;
};

}  // namespace levels
