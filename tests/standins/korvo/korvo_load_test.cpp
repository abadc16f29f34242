// Korvo loads for every format: fill or no-fill after the format's delay, invalid unit ids at once, and test
// traffic recognised by test unit or test keyword.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/app_open_ad.h"
#include "standins/korvo/banner_view.h"
#include "standins/korvo/interstitial_ad.h"
#include "standins/korvo/native_ad.h"
#include "standins/korvo/rewarded_ad.h"
#include "standins/korvo/test_ids.h"
#include "support/ad_networks.h"
#include "support/case_name.h"

namespace {

using adsandbox::Format;

std::string Failure(const korvo::LoadAdError& e) { return "failed:" + std::to_string(static_cast<int>(e.code)); }

// Loads one ad of `format` and records "loaded" or "failed:<code>"; the result keeps the ad alive.
std::shared_ptr<void> LoadOne(Format format, const std::string& unit, const korvo::AdRequest& request,
                              std::vector<std::string>& log) {
    // Both handlers hold log by reference, so the caller's vector must outlive the returned ad. In
    // each branch they are added before the load starts, so that no answer can be missed.
    auto loaded = [&log] { log.push_back("loaded"); };
    auto failed = [&log](const korvo::LoadAdError& e) { log.push_back(Failure(e)); };
    switch (format) {
        case Format::Interstitial: {
            auto ad = std::make_shared<korvo::InterstitialAd>(unit);
            ad->OnAdLoaded.Add(loaded);
            ad->OnAdFailedToLoad.Add(failed);
            ad->LoadAd(request);
            return ad;
        }
        case Format::Rewarded: {
            auto ad = std::make_shared<korvo::RewardedAd>(unit);
            ad->OnAdLoaded.Add(loaded);
            ad->OnAdFailedToLoad.Add(failed);
            ad->LoadAd(request);
            return ad;
        }
        // Banners name their load events differently from the other formats, but feed the same two
        // handlers.
        case Format::Banner: {
            auto ad = std::make_shared<korvo::BannerView>(unit, korvo::AdSize{}, korvo::AdPosition::Bottom);
            ad->OnBannerAdLoaded.Add(loaded);
            ad->OnBannerAdLoadFailed.Add(failed);
            ad->LoadAd(request);
            return ad;
        }
        case Format::Native: {
            std::shared_ptr<korvo::AdLoader> loader = korvo::AdLoader::Builder(unit).ForNativeAd().Build();
            // This event passes arguments the log does not need, so a small wrapper drops them.
            // The loader is what gets returned, because it owns the events and the request.
            loader->OnNativeAdLoaded.Add([loaded](const korvo::NativeAdEventArgs&) { loaded(); });
            loader->OnAdFailedToLoad.Add(failed);
            loader->LoadAd(request);
            return loader;
        }
        case Format::AppOpen: {
            // Load() here is static and hands over the ad only through its callback, so there is
            // no ad to return yet. The caller gets a holder that the callback fills later; the
            // callback shares it, so it stays valid even if the caller lets go first.
            auto held = std::make_shared<std::shared_ptr<korvo::AppOpenAd>>();
            korvo::AppOpenAd::Load(unit, korvo::ScreenOrientation::Portrait, request,
                                   [&log, held](std::shared_ptr<korvo::AppOpenAd> ad, const korvo::LoadAdError* e) {
                                       // Exactly one of the two must be null: either an ad or an
                                       // error, never both or neither.
                                       EXPECT_NE(ad == nullptr, e == nullptr);
                                       *held = ad;
                                       log.push_back(e ? Failure(*e) : "loaded");
                                   });
            return held;
        }
    }
    return nullptr;
}

// The unit id that counts as a test unit for this format. The load test also uses it to pick an id
// belonging to the wrong format.
const char* TestUnit(Format format) {
    switch (format) {
        case Format::Banner: return korvo::test_ids::kBanner;
        case Format::Interstitial: return korvo::test_ids::kInterstitial;
        case Format::Rewarded: return korvo::test_ids::kRewarded;
        case Format::Native: return korvo::test_ids::kNative;
        case Format::AppOpen: return korvo::test_ids::kAppOpen;
    }
    return "";
}

struct LoadCase {
    Format format;
    // LoadCaseName uses these values as indexes into its name table, so a change of order or a new
    // value must be made there too.
    enum Unit { Test, Live, Empty, OtherFormatsTestUnit } unit;
    bool fill;
    // The single log line the load must produce.
    std::string expected;
    bool afterDelay;  // false: reported at the first frame
};

class KorvoLoadTest : public AdNetworksTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(KorvoLoadTest, ReportsFillOrErrorAtTheRightTime) {
    const LoadCase& c = GetParam();
    // Fill and delay are set for the tested format only, and before the load begins.
    adsandbox::BehaviourOf("Korvo").For(c.format).fill = c.fill;
    adsandbox::BehaviourOf("Korvo").For(c.format).loadDelay = 1.0;
    // The wrong-format case uses the banner's test unit, except for banners themselves, which get
    // the rewarded one, so the id never belongs to the format under test.
    std::string unit = c.unit == LoadCase::Test    ? TestUnit(c.format)
                       : c.unit == LoadCase::Live  ? "live-unit-42"
                       : c.unit == LoadCase::Empty ? ""
                                                   : TestUnit(c.format == Format::Banner ? Format::Rewarded : Format::Banner);
    std::vector<std::string> log;
    auto keep = LoadOne(c.format, unit, korvo::AdRequest{}, log);

    Frame();
    if (c.afterDelay) {
        EXPECT_TRUE(log.empty());
        // One frame has already run, so this brings the time to 1.0 minus one frame, still short
        // of the 1-second delay. The Frame() below then reaches it.
        Advance(1.0 - 2 * kFrame);
        EXPECT_TRUE(log.empty()) << "reported before the load delay";
        Frame();
    }
    EXPECT_EQ(log, std::vector<std::string>{c.expected});
    // Two more seconds let a repeated answer, or a fill arriving after an error, reach the log.
    Advance(2);
    EXPECT_EQ(log.size(), 1u) << "one answer per load";
}

// Five cases for each of five formats, 25 in all. The bad-unit cases keep fill on, so their error
// 1 comes from the id and not from a lack of ads, which is error 3.
std::vector<LoadCase> LoadCases() {
    std::vector<LoadCase> cases;
    for (Format f : {Format::Banner, Format::Interstitial, Format::Rewarded, Format::Native, Format::AppOpen}) {
        cases.push_back({f, LoadCase::Test, true, "loaded", true});
        cases.push_back({f, LoadCase::Live, true, "loaded", true});
        cases.push_back({f, LoadCase::Live, false, "failed:3", true});
        cases.push_back({f, LoadCase::Empty, true, "failed:1", false});
        cases.push_back({f, LoadCase::OtherFormatsTestUnit, true, "failed:1", false});
    }
    return cases;
}

// The fill suffix is needed because each format has two live-unit cases, which would otherwise
// share a name; names within a suite must be unique.
std::string LoadCaseName(const ::testing::TestParamInfo<LoadCase>& info) {
    static const char* const kUnits[] = {"TestUnit", "LiveUnit", "EmptyUnit", "OtherFormatsTestUnit"};
    const LoadCase& c = info.param;
    return support::CaseName(adsandbox::FormatName(c.format)) + kUnits[c.unit] + (c.fill ? "Filled" : "NoFill");
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, KorvoLoadTest, ::testing::ValuesIn(LoadCases()), LoadCaseName);

TEST_F(AdNetworksTest, KorvoDestroyedAdsReportNothing) {
    std::vector<std::string> log;
    // App-open ads are left out because LoadOne returns only an empty holder for them until the
    // callback comes, so there would be no ad to destroy.
    for (Format f : {Format::Banner, Format::Interstitial, Format::Rewarded, Format::Native}) {
        auto keep = LoadOne(f, TestUnit(f), korvo::AdRequest{}, log);
        keep.reset();
    }
    Advance(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(AdNetworksTest, KorvoNewLoadReplacesOneInFlight) {
    std::vector<std::string> log;
    korvo::InterstitialAd ad(korvo::test_ids::kInterstitial);
    ad.OnAdLoaded.Add([&] { log.push_back("loaded"); });
    ad.LoadAd({});
    // The first load must still be in flight here, so this relies on a load delay of more than
    // 0.25 s. Only the second load may answer.
    Advance(0.25);
    ad.LoadAd({});
    Advance(2);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.IsLoaded());
}

struct TrafficCase {
    bool testUnit;
    bool testKeyword;
    std::string title;
};

class KorvoTrafficTest : public AdNetworksTest, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(KorvoTrafficTest, TestUnitOrTestKeywordServesTestAds) {
    const TrafficCase& c = GetParam();
    korvo::AdRequest::Builder builder;
    // An ordinary keyword is always present, so the test keyword has to be found among others and
    // "fashion" alone must not count as test traffic.
    builder.AddKeyword("fashion");
    if (c.testKeyword) builder.AddKeyword(korvo::test_ids::kKeyword);
    korvo::InterstitialAd ad(c.testUnit ? korvo::test_ids::kInterstitial : "live-interstitial");
    ad.LoadAd(builder.Build());
    Advance(1);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    // Read straight after Show() with no frame in between, so the ad must be on the stage by the
    // time Show() returns.
    ASSERT_NE(adsandbox::Stage::Current(), nullptr);
    EXPECT_EQ(adsandbox::Stage::Current()->title, c.title);
    EXPECT_EQ(adsandbox::Stage::Current()->network, "Korvo");
    EXPECT_EQ(adsandbox::Stage::Current()->format, Format::Interstitial);
}

// All four combinations of unit and keyword. Either mark is enough for "Test Ad"; only a live unit
// without the test keyword gets the plain "Ad".
INSTANTIATE_TEST_SUITE_P(Traffic, KorvoTrafficTest,
                         ::testing::Values(TrafficCase{true, false, "Test Ad"}, TrafficCase{false, true, "Test Ad"},
                                           TrafficCase{true, true, "Test Ad"}, TrafficCase{false, false, "Ad"}),
                         [](const auto& info) {
                             const TrafficCase& c = info.param;
                             return std::string(c.testUnit ? "TestUnit" : "LiveUnit") +
                                    (c.testKeyword ? "WithTestKeyword" : "WithoutTestKeyword");
                         });

}  // namespace
