// The record the remote promotion feed fills: the promoted games and the ad settings (Korvo unit
// identifiers, whether the feed may supply them, and the switch that closes the app after the splash).
// Also the reader that overwrites it from the feed's text; the download lives with the promotion code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_ref.h"
#include "standins/korvo/test_ids.h"

namespace core {

struct GamesData {
    std::string appVersion;
    std::string appName;  // also the file name of the game's icon
    std::string appLink;
    engine::Sprite appIcon;  // empty until its icon download completes; never read from the feed
};

struct AdsData {
    bool quitGame = false;
    bool setAdIds = false;
    // Until the feed says otherwise these are the Korvo network's test identifiers.
    std::string KorvoAppId = korvo::test_ids::kApp;
    std::string KorvoBannerId = korvo::test_ids::kBanner;
    std::string KorvoInterstitialID = korvo::test_ids::kInterstitial;
    std::string KorvoRVId = korvo::test_ids::kRewarded;
    std::string KorvoNativeId = korvo::test_ids::kNative;
    std::string KorvoAppOpenId = korvo::test_ids::kAppOpen;
};

class GamesInfo {
public:
    // The shared record, created on first use with no games and default ad settings.
    static GamesInfo& Instance();

    GamesInfo() = default;
    GamesInfo(std::vector<GamesData> games, AdsData ads) : gamesData(std::move(games)), adsData(std::move(ads)) {}

    std::vector<GamesData> gamesData;
    AdsData adsData;
};

// Limits of what a feed may hold; anything beyond is not a feed of ours.
inline constexpr int kFeedMaxDepth = 8;
inline constexpr std::size_t kFeedMaxGames = 200;

// Overwrites `info` in place from the feed's text: a member that is present replaces its field ("gamesData"
// replaces the whole list, whose new entries have no icons), a missing member leaves the field as it was,
// unknown members are ignored. A member of the wrong JSON type leaves its field as it was, with a log line,
// and the rest still applies; a list with an entry that is not an object, or longer than kFeedMaxGames, is
// not applied at all. Returns false, applying nothing and saying why, when the text is not a JSON object.
bool ApplyFeedText(std::string_view text, GamesInfo& info, std::string& problem);

}  // namespace core
