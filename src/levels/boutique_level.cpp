/*
 * Runs the boutique rush from the first arrival to the result. Start gives each counter an opening
 * time, Update sends the next client to a counter that is due, and Arrive marks that counter
 * taken. A card dropped on her comes back through Offer, which either refuses it or counts her as
 * served and starts SeeOff, whose end opens the counter again. arrived_ is the index of the next
 * request, while served_ is compared with the number of requests in Offer to complete the level.
 */
#include "levels/boutique_level.h"

#include <algorithm>

#include "engine/camera/world_sprite.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"
#include "engine/world.h"
#include "flow/game_manager.h"
#include "levels/boutique_client.h"
#include "levels/screen_parts.h"

namespace levels {

void Describe(engine::RecordBuilder<BoutiqueItem>& r) {
    r.Field("slot", &BoutiqueItem::slot);
    r.Field("sprite", &BoutiqueItem::sprite);
    r.Field("icon", &BoutiqueItem::icon);
}

STYLEDUEL_COMPONENT(BoutiqueLevel) {
    t.Field("items", &BoutiqueLevel::items);
    t.Field("requests", &BoutiqueLevel::requests);
    t.Field("counters", &BoutiqueLevel::counters);
    t.Field("firstArrival", &BoutiqueLevel::firstArrival);
    t.Field("arrivalGap", &BoutiqueLevel::arrivalGap);
    t.Field("leaveDelay", &BoutiqueLevel::leaveDelay);
    t.Field("cardSpacing", &BoutiqueLevel::cardSpacing);
    t.Field("wrongDropSeconds", &BoutiqueLevel::wrongDropSeconds);
    t.Field("tutorial", &BoutiqueLevel::tutorial);
    t.Field("spawner", &BoutiqueLevel::spawner);
    t.Field("rack", &BoutiqueLevel::rack);
    t.Field("controller", &BoutiqueLevel::controller);
    t.Field("toast", &BoutiqueLevel::toast);
    t.Field("penalty", &BoutiqueLevel::penalty);
    t.Field("arriveSFX", &BoutiqueLevel::arriveSFX);
    t.Field("servedSFX", &BoutiqueLevel::servedSFX);
    t.Field("perfectSFX", &BoutiqueLevel::perfectSFX);
    t.Field("refusedSFX", &BoutiqueLevel::refusedSFX);
}

// The rack shows this level's items as soon as the level is set up, behind any instruction.
void BoutiqueLevel::OnEnabled() { SetUpRack(); }

void BoutiqueLevel::Start() {
    // Counters open one gap apart: with firstArrival 1 and arrivalGap 1.5, three of them open 1,
    // 2.5 and 4 seconds after the start.
    seatFreeAt_.assign(counters.size(), engine::Time::time() + firstArrival);
    for (std::size_t i = 1; i < seatFreeAt_.size(); ++i) seatFreeAt_[i] += arrivalGap * static_cast<double>(i);
    ShowServed();
    Toast("");
    levels::SetLabel(penalty, "");
}

void BoutiqueLevel::SetUpRack() {
    for (std::size_t i = 0; i < rack.size(); ++i) {
        // An empty handle is skipped without closing the gap, so card i still stands for item i,
        // as Offer expects.
        if (!rack[i]) continue;
        engine::SceneObject& card = rack[i]->sceneObject();
        const bool used = i < items.size();
        card.SetShown(used);
        // The level's items stand centred on the rack, one card width apart.
        const float slot = static_cast<float>(i) - (static_cast<float>(std::min(items.size(), rack.size())) - 1) / 2;
        // Three items get slots -1, 0 and 1, so at a spacing of 170 they stand at -170, 0 and 170;
        // four stand at -255, -85, 85 and 255.
        if (used) card.localOffset = {slot * cardSpacing, 0, 0};
        engine::SceneObject* icon = card.Child("Icon");
        if (auto* picture = icon ? icon->FindComponent<engine::WorldSprite>() : nullptr; picture && used)
            picture->sprite = items[i].icon;
    }
}

void BoutiqueLevel::Update() {
    const flow::GameManager& game = flow::GameManager::Instance();
    if (game.showStats || game.stopPlaying) return;
    const double now = engine::Time::time();
    for (std::size_t seat = 0; seat < seatFreeAt_.size(); ++seat) {
        // Tested again for each seat because Arrive moves arrived_ on; two seats due in the same
        // frame could otherwise read past the last request.
        if (arrived_ >= static_cast<std::int32_t>(requests.size())) return;
        // A taken seat holds -1, which would look long overdue to the time test alone.
        if (seatFreeAt_[seat] < 0 || now < seatFreeAt_[seat]) continue;
        Arrive(static_cast<std::int32_t>(seat));
    }
}

void BoutiqueLevel::Arrive(std::int32_t seat) {
    const std::int32_t wanted = requests[static_cast<std::size_t>(arrived_)];
    if (!spawner || wanted < 0 || wanted >= static_cast<std::int32_t>(items.size())) {
        engine::Log("BoutiqueLevel: client " + std::to_string(arrived_ + 1) + " asks for no item of the rack");
        ++arrived_;
        ++served_;  // skipped rather than blocking the level
        return;
    }
    // Set before every Spawn, because the spawner moves its index on after placing a copy and
    // would put the next client at the following point.
    spawner->spawnPointIndex = counters[static_cast<std::size_t>(seat)];
    spawner->Spawn(1, 0, 0);
    // Spawn empties its list first, so the front entry is the copy just made, not an earlier
    // client.
    BoutiqueClient* client = spawner->spawned.empty() || !spawner->spawned.front()
                                 ? nullptr
                                 : spawner->spawned.front()->FindComponent<BoutiqueClient>();
    if (!client) return;
    seatFreeAt_[static_cast<std::size_t>(seat)] = -1;
    // The spawner has placed her by now, which her Arrive relies on for its goal. arrived_ is
    // passed before it is raised, so the first client wears look 0.
    client->Arrive(*this, seat, wanted, items[static_cast<std::size_t>(wanted)], arrived_);
    ++arrived_;
    levels::PlaySound(arriveSFX);
    if (arrived_ == 1 && tutorial) tutorial->SetShown(true);
}

void BoutiqueLevel::Offer(BoutiqueClient& client, Drag& card) {
    flow::GameManager& game = flow::GameManager::Instance();
    if (game.showStats || game.stopPlaying) return;
    // A card is known by its place in the rack, which is also its item's index. Cards from
    // elsewhere, or beyond this level's items, are ignored without a penalty.
    const auto found = std::find_if(rack.begin(), rack.end(), [&](const auto& c) { return c.get() == &card; });
    const auto given = static_cast<std::size_t>(found - rack.begin());
    if (found == rack.end() || given >= items.size()) return;
    const BoutiqueItem& wanted = items[static_cast<std::size_t>(client.wanted())];
    // The kind of an item is its figure slot, so another item of the same slot still serves her.
    if (items[given].slot != wanted.slot) return Refuse(client);
    // If she wants item 2, item 0 of the same slot serves her but is not perfect, and neither is
    // item 2 once she has been refused something.
    const bool perfect = static_cast<std::int32_t>(given) == client.wanted() && !client.missed();
    ++game.totalKills;
    if (perfect) ++game.objectivesAchieved;
    ++served_;
    client.Serve(items[given], perfect);
    levels::PlaySound(perfect ? perfectSFX : servedSFX);
    Toast(perfect ? "Perfect match!" : "She likes it!");
    ShowServed();
    if (tutorial && tutorial->isShownInTree())
        if (auto* steps = tutorial->FindComponent<GameTutorial>()) steps->ShowInstruction(steps->x);
    // The routine gets a handle and the seat number, not the client itself, because it goes on
    // across waits during which she may be destroyed.
    StartRoutine(SeeOff(&client.sceneObject(), client.seat()));
    if (served_ < static_cast<std::int32_t>(requests.size())) return;
    // Every client served: the result is being shown, so the countdown stops.
    Toast("");
    // From here on Update sends nobody and Offer takes no card. The flags are set before the
    // controller hears of the completion.
    game.showStats = true;
    game.stopPlaying = true;
    if (controller) controller->LevelComplete();
}

// A wrong kind of item: handed back, and it costs time and this client's perfect match.
void BoutiqueLevel::Refuse(BoutiqueClient& client) {
    client.Miss();
    levels::PlaySound(refusedSFX);
    // With no cost set, or no controller to take the time from, only the message appears and the
    // penalty label stays as it was.
    if (wrongDropSeconds <= 0 || !controller) return Toast("Not that one!");
    const std::string cost = "-" + std::to_string(wrongDropSeconds) + " s";
    Toast("Not that one! " + cost);
    controller->TakeTime(wrongDropSeconds);
    levels::SetLabel(penalty, cost);
    // The earlier timer has to go first: after a second miss one second later, it would wipe the
    // new text after only half a second.
    if (penaltyRoutine_) StopRoutine(penaltyRoutine_);
    penaltyRoutine_ = StartRoutine(ClearPenalty());
}

engine::Routine BoutiqueLevel::ClearPenalty() {
    co_await engine::WaitRealSeconds{1.5f};
    levels::SetLabel(penalty, "");
}

engine::Routine BoutiqueLevel::SeeOff(engine::Handle<engine::SceneObject> client, std::int32_t seat) {
    co_await engine::WaitSeconds{leaveDelay};
    // The handle is tested after each wait, since she may have gone in the meantime.
    if (client)
        if (auto* leaving = client->FindComponent<BoutiqueClient>()) leaving->Leave();
    // Time for her to walk off before she is destroyed: 800 units at 1800 a second take about 0.44
    // seconds. A longer or slower walk would be cut short.
    co_await engine::WaitSeconds{0.5f};
    if (client) engine::World::Get().Destroy(client.get());
    // The seat opens only after she is gone, so the next client does not meet her there. With the
    // default times that is 1.2 + 0.5 + 1.5 = 3.2 seconds after she was served.
    if (seat >= 0 && seat < static_cast<std::int32_t>(seatFreeAt_.size()))
        seatFreeAt_[static_cast<std::size_t>(seat)] = engine::Time::time() + arrivalGap;
}

void BoutiqueLevel::Toast(std::string text) {
    levels::SetLabel(toast, std::move(text));
    // Stopped for the same reason as in Refuse: each message gets its full time instead of being
    // cleared by the timer of the one before.
    if (toastRoutine_) StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(ClearToast());
}

engine::Routine BoutiqueLevel::ClearToast() {
    co_await engine::WaitSeconds{1.5f};
    levels::SetLabel(toast, "");
}

void BoutiqueLevel::ShowServed() {
    if (controller)
        levels::SetLabel(controller->gameplay_UI.totalKills,
                         std::to_string(served_) + " / " + std::to_string(requests.size()));
}

}  // namespace levels
