/*
 * Runs the promotion downloads as routines: Start launches GetText, which applies the feed to
 * GamesInfo and then starts one GetTexture routine per eligible game. The address and name of each
 * icon travel through the serverPath and iconName fields, which GetTexture copies before it waits.
 * Only the instance held in the static running handle starts the downloads. Both kinds of request
 * share RequestLimits and differ in the body size allowed.
 */
#include "promo/cross_promotion_manager.h"

#include "core/games_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "promo/promo_addresses.h"

namespace promo {

STYLEDUEL_COMPONENT(CrossPromotionManager) {
    t.Field("maxLoads", &CrossPromotionManager::maxLoads);
    t.Field("iconName", &CrossPromotionManager::iconName);
    t.Field("serverPath", &CrossPromotionManager::serverPath);
    t.Field("feedServer", &CrossPromotionManager::feedServer);
    t.Field("iconServer", &CrossPromotionManager::iconServer);
    t.Field("requestTimeout", &CrossPromotionManager::requestTimeout);
}

engine::Handle<CrossPromotionManager> CrossPromotionManager::running;

namespace {
constexpr std::size_t kMaxFeedBytes = 256 * 1024;
constexpr std::size_t kMaxIconBytes = 2 * 1024 * 1024;
constexpr int kMaxIconSide = 1024;
}  // namespace

void CrossPromotionManager::OnCreate() {
    // A second instance destroys its own object and leaves the first one's handle untouched.
    if (running && running.get() != this) {
        engine::World::Get().Destroy(&sceneObject());
        return;
    }
    running = this;
    engine::World::Get().KeepAcrossLoads(&sceneObject());
}

void CrossPromotionManager::Start() {
    // Covers a duplicate whose Start still runs after OnCreate asked for its destruction.
    if (running.get() != this) return;
    StartRoutine(GetText());
}

net::Limits CrossPromotionManager::RequestLimits(std::size_t maxBody) const {
    net::Limits limits;
    // Values outside the open range 0 to 600, and NaN, fall back to 20 seconds; 0.5 passes and
    // becomes 500 ms.
    const float seconds = requestTimeout > 0 && requestTimeout < 600 ? requestTimeout : 20;
    limits.totalTimeoutMs = static_cast<long>(seconds * 1000);
    // Connecting may not be allowed longer than the whole request.
    limits.connectTimeoutMs = std::min(limits.connectTimeoutMs, limits.totalTimeoutMs);
    limits.maxBodyBytes = maxBody;
    limits.maxImageSide = kMaxIconSide;
    return limits;
}

engine::Routine CrossPromotionManager::GetText() {
    net::WebRequest request =
        net::WebRequest::Get(promo::FeedAddress(promo::ServerAddress(feedServer)), RequestLimits(kMaxFeedBytes));
    co_await request.Send();
    if (request.result() != net::Result::Success) {
        engine::Log(request.error());
        co_return;
    }
    core::GamesInfo& info = core::GamesInfo::Instance();
    std::string problem;
    if (!core::ApplyFeedText(request.text(), info, problem)) {
        engine::Log("Promotion feed not applied: " + problem);
        co_return;
    }
    const std::string icons = promo::ServerAddress(iconServer);
    for (std::size_t i = 0; i < info.gamesData.size(); ++i) {
        // With maxLoads 2, indices 0 and 1 are tried; a game whose address is refused below still
        // uses up its turn.
        if (static_cast<std::int64_t>(i) >= maxLoads) break;  // later games get no icon
        const std::string& name = info.gamesData[i].appName;
        const auto address = promo::IconAddress(icons, name, problem);
        if (!address) {
            engine::Log("Promotion icon not fetched: " + problem);
            continue;
        }
        // Set before the routine starts, because GetTexture reads both fields rather than taking
        // them as arguments.
        iconName = name;
        serverPath = *address;
        StartRoutine(GetTexture(static_cast<std::int32_t>(i)));
    }
}

engine::Routine CrossPromotionManager::GetTexture(std::int32_t index) {
    // Local copies, since GetText overwrites the fields for the next icon while this download
    // waits.
    const std::string address = serverPath;
    const std::string name = iconName;
    net::WebRequest request = net::WebRequest::GetTexture(address, RequestLimits(kMaxIconBytes));
    co_await request.Send();
    if (request.result() != net::Result::Success) {
        engine::Log(request.error());
        co_return;
    }
    auto& games = core::GamesInfo::Instance().gamesData;
    // A feed applied again meanwhile may have replaced the list: the icon goes only to its own game.
    if (index < 0 || static_cast<std::size_t>(index) >= games.size() || games[index].appName != name) co_return;
    engine::Sprite icon;
    icon.path = address;
    icon.texture = request.texture();
    games[index].appIcon = std::move(icon);
}

}  // namespace promo
