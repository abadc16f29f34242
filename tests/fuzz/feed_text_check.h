// The property the promotion feed reader must keep for any bytes at all: it returns (no crash, no hang),
// stays inside its limits, and applying the same feed twice leaves the record as applying it once did.
// Shared by the fuzz target and the corpus replay test.
#pragma once

#include <cstdlib>
#include <string_view>

#include "core/games_info.h"
#include "engine/log.h"

inline bool SameRecord(const core::GamesInfo& a, const core::GamesInfo& b) {
    if (a.gamesData.size() != b.gamesData.size()) return false;
    for (std::size_t i = 0; i < a.gamesData.size(); ++i) {
        const core::GamesData &x = a.gamesData[i], &y = b.gamesData[i];
        if (x.appVersion != y.appVersion || x.appName != y.appName || x.appLink != y.appLink || !x.appIcon.empty())
            return false;
    }
    const core::AdsData &p = a.adsData, &q = b.adsData;
    return p.quitGame == q.quitGame && p.setAdIds == q.setAdIds && p.KorvoAppId == q.KorvoAppId &&
           p.KorvoBannerId == q.KorvoBannerId && p.KorvoInterstitialID == q.KorvoInterstitialID &&
           p.KorvoRVId == q.KorvoRVId && p.KorvoNativeId == q.KorvoNativeId && p.KorvoAppOpenId == q.KorvoAppOpenId;
}

inline void CheckFeedTextInput(std::string_view bytes) {
    engine::ClearLog();  // mismatch lines would pile up over millions of inputs
    core::GamesInfo once;
    std::string problem;
    if (!core::ApplyFeedText(bytes, once, problem)) {
        if (!SameRecord(once, core::GamesInfo())) std::abort();  // refused, yet something was applied
        return;
    }
    if (once.gamesData.size() > core::kFeedMaxGames) std::abort();
    core::GamesInfo twice = once;
    if (!core::ApplyFeedText(bytes, twice, problem) || !SameRecord(once, twice)) std::abort();
}
