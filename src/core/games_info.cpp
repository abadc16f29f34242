/*
 * Fills the record of promoted games and ad settings from a feed's text. ApplyFeedText parses the
 * text and hands its two members to TakeGames and TakeAds, which pass the single fields through
 * Take. These check the JSON type before they store a value and report a misfit through Mismatch,
 * so a wrong member is logged and left out while the call still succeeds.
 */
#include "core/games_info.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/bounded_json.h"

namespace core {

GamesInfo& GamesInfo::Instance() {
    static GamesInfo shared;
    return shared;
}

namespace {
using Json = nlohmann::ordered_json;

void Mismatch(const std::string& member, const char* what) {
    engine::Log("Promotion feed member \"" + member + "\" " + what + "; it keeps its current value");
}

// The field's own type picks the test: a bool field accepts only true or false, the others only a
// string. The test has to come before get, which throws on a value of another type. A JSON null
// counts as present and is logged as a misfit.
template <class T>
void Take(const Json& object, const char* name, T& field, const std::string& path) {
    const auto member = object.find(name);
    if (member == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (!member->is_boolean()) return Mismatch(path + name, "is not true or false");
    } else {
        if (!member->is_string()) return Mismatch(path + name, "is not a string");
    }
    field = member->get<T>();
}

void TakeAds(const Json& json, AdsData& ads) {
    // Calling find on a value that is not an object just reports nothing found, so without this
    // test a wrong type would pass without a log line.
    if (!json.is_object()) return Mismatch("adsData", "is not an object");
    const std::string path = "adsData.";
    Take(json, "quitGame", ads.quitGame, path);
    Take(json, "setAdIds", ads.setAdIds, path);
    Take(json, "KorvoAppId", ads.KorvoAppId, path);
    Take(json, "KorvoBannerId", ads.KorvoBannerId, path);
    Take(json, "KorvoInterstitialID", ads.KorvoInterstitialID, path);
    Take(json, "KorvoRVId", ads.KorvoRVId, path);
    Take(json, "KorvoNativeId", ads.KorvoNativeId, path);
    Take(json, "KorvoAppOpenId", ads.KorvoAppOpenId, path);
}

// The list is replaced whole or not at all, so it never mixes old and new games.
void TakeGames(const Json& json, std::vector<GamesData>& games) {
    if (!json.is_array()) return Mismatch("gamesData", "is not a list");
    if (json.size() > kFeedMaxGames) return Mismatch("gamesData", "holds more games than a feed may");
    std::vector<GamesData> fresh;
    fresh.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_object()) return Mismatch("gamesData", "has an entry that is not an object");
        const std::string path = "gamesData[" + std::to_string(i) + "].";
        // A wrong field does not drop its entry: a numeric appName in the third entry logs
        // "gamesData[2].appName" and leaves that name empty.
        GamesData& game = fresh.emplace_back();
        Take(json[i], "appVersion", game.appVersion, path);
        Take(json[i], "appName", game.appName, path);
        Take(json[i], "appLink", game.appLink, path);
    }
    games = std::move(fresh);
}
}  // namespace

bool ApplyFeedText(std::string_view text, GamesInfo& info, std::string& problem) {
    auto parsed = storage::ParseBoundedJson(text, kFeedMaxDepth);
    if (!parsed.value) {
        problem = parsed.problem;
        return false;
    }
    if (!parsed.value->is_object()) {
        problem = "the feed is not a JSON object";
        return false;
    }
    if (auto games = parsed.value->find("gamesData"); games != parsed.value->end()) TakeGames(*games, info.gamesData);
    if (auto ads = parsed.value->find("adsData"); ads != parsed.value->end()) TakeAds(*ads, info.adsData);
    return true;
}

}  // namespace core
