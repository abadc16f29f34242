#include "levels/boutique_client.h"

#include "levels/boutique_level.h"
#include "platform/engine/object.h"
#include "platform/engine/registry.h"

STYLEDUEL_COMPONENT(BoutiqueClient) {
    t.Field("body", &BoutiqueClient::body);
    t.Field("looks", &BoutiqueClient::looks);
    t.Field("bubble", &BoutiqueClient::bubble);
    t.Field("wish", &BoutiqueClient::wish);
    t.Field("wear", &BoutiqueClient::wear);
    t.Field("happy", &BoutiqueClient::happy);
    t.Field("perfect", &BoutiqueClient::perfect);
}

void BoutiqueClient::Arrive(BoutiqueLevel& level, std::int32_t seat, std::int32_t wanted, const BoutiqueItem& item,
                            std::int32_t look) {
    level_ = &level;
    seat_ = seat;
    wanted_ = wanted;
    served_ = false;
    if (body && !looks.empty()) body->sprite = looks[static_cast<std::size_t>(look) % looks.size()];
    if (wish) wish->sprite = item.icon;
    if (bubble) bubble->SetActive(true);
    if (happy) happy->SetActive(false);
    if (perfect) perfect->SetActive(false);
}

void BoutiqueClient::Serve(const BoutiqueItem& given, bool perfectMatch) {
    served_ = true;
    if (bubble) bubble->SetActive(false);
    if (happy) happy->SetActive(true);
    if (perfect) perfect->SetActive(perfectMatch);
    engine::SceneObject* layer = wear ? wear->Child(given.slot) : nullptr;
    if (!layer) return;
    layer->SetActive(true);
    if (auto* picture = layer->GetComponent<engine::SpriteRenderer>()) picture->sprite = given.sprite;
}

void BoutiqueClient::OnDrop(Drag& dropped) {
    if (waiting()) level_->Offer(*this, dropped);
}
