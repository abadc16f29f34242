// Driver command {"cmd":"feed"}: the promotion feed record as the game holds it now, as "value": the
// promoted games (with the size of each icon that has arrived, or null) and the ad settings.
#include "core/games_info.h"
#include "engine/automation/driver_commands.h"
#include "engine/render/renderer.h"

namespace promo {

namespace {
const automation::DriverCommand feed{"feed", [](const nlohmann::json&) {
    const core::GamesInfo& info = core::GamesInfo::Instance();
    nlohmann::json games = nlohmann::json::array();
    for (const core::GamesData& g : info.gamesData) {
        nlohmann::json icon = nullptr;
        if (g.appIcon.texture) icon = {{"width", g.appIcon.texture->Width()}, {"height", g.appIcon.texture->Height()}};
        games.push_back({{"appVersion", g.appVersion}, {"appName", g.appName}, {"appLink", g.appLink}, {"appIcon", icon}});
    }
    const core::AdsData& a = info.adsData;
    const nlohmann::json ads = {{"quitGame", a.quitGame}, {"setAdIds", a.setAdIds}, {"KorvoAppId", a.KorvoAppId},
                                {"KorvoBannerId", a.KorvoBannerId}, {"KorvoInterstitialID", a.KorvoInterstitialID},
                                {"KorvoRVId", a.KorvoRVId}, {"KorvoNativeId", a.KorvoNativeId},
                                {"KorvoAppOpenId", a.KorvoAppOpenId}};
    return nlohmann::json{{"value", {{"gamesData", games}, {"adsData", ads}}}};
}};
}  // namespace

}  // namespace promo
