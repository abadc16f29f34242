// The record the remote promotion feed fills: the promoted games and the ad settings (Korvo unit
// identifiers, whether the feed may supply them, and the switch that closes the app after the splash).
// Data only; the download that fills it lives with the promotion code.
#pragma once

#include <string>
#include <vector>

struct GamesData {
    std::string appVersion;
    std::string appName;  // also the file name of the game's icon
    std::string appLink;
};

struct AdsData {
    bool quitGame = false;
    bool setAdIds = false;
    // Until the feed says otherwise these are the Korvo network's test identifiers.
    std::string KorvoAppId = "korvo-test-app";
    std::string KorvoBannerId = "korvo-test-banner";
    std::string KorvoInterstitialID = "korvo-test-interstitial";
    std::string KorvoRVId = "korvo-test-rewarded";
    std::string KorvoNativeId = "korvo-test-native";
    std::string KorvoAppOpenId = "korvo-test-app-open";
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
