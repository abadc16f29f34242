// Fixture for the advertising code: a clean engine and clean ad networks on the engine's clock, frames of
// 1/64 s (so every delay of the ads manager lands on a frame), the ads manager built from the game's own
// prefab, and a wall clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/analytics_recorder.h"
#include "ads/my_ads_manager.h"
#include "core/games_info.h"
#include "core/save_data.h"
#include "engine/audio/sound_output.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_loader.h"
#include "engine/time.h"
#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/engine_link.h"
#include "standins/adsandbox/stage.h"
#include "support/engine_fixture.h"

class AdsTest : public testing_support::EngineTest {
public:
    static constexpr float kDt = 1.0f / 64;

protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetAds();
        ads::MyAdsManager::SetUtcClock([this] { return utcNow; });
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetAds();
        ads::MyAdsManager::SetUtcClock({});
    }
    static void ResetAds() {
        korvo::MobileAds::Shutdown();
        zephra::Advertisement::Shutdown();
        adsandbox::Stage::Clear();
        adsandbox::ResetBehaviour();
        adsandbox::LinkToEngineClock();
        engine::SoundOutput::SetPause(false);
        engine::SoundOutput::SetVolume(1);
        core::GamesInfo::Instance() = core::GamesInfo();
        core::SaveData::Instance().RemoveAds = false;
        ads::AnalyticsRecorder::Shared().Clear();
    }

    // The game's ads manager object, with `fields` of its component replaced.
    ads::MyAdsManager* MakeManager(const nlohmann::json& fields = nlohmann::json::object()) {
        auto text = engine::Resources::ReadText("prefabs/ads_manager.json", 16 << 20);
        EXPECT_TRUE(text) << "prefabs/ads_manager.json missing";
        nlohmann::json prefab = nlohmann::json::parse(text.value_or("{}"));
        for (auto& component : prefab["components"])
            if (component["type"] == "MyAdsManager")
                for (const auto& [key, value] : fields.items()) component[key] = value;
        engine::SceneObject* object = engine::SceneLoader::Clone(prefab, nullptr);
        return object->FindComponent<ads::MyAdsManager>();
    }
    // A manager whose networks have started and made their first loads.
    ads::MyAdsManager* ReadyManager(const nlohmann::json& fields = nlohmann::json::object()) {
        ads::MyAdsManager* manager = MakeManager(fields);
        Seconds(4);
        return manager;
    }

public:
    // Frame helpers, public so that table cases can drive time too.
    static void Frames(int count) { Step(count, kDt); }
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 64 + 0.5)); }
    static double Now() { return engine::Time::time(); }
    // Runs frames until the condition holds (at most `limit` seconds); the time it took, or -1.
    static double SecondsUntil(const std::function<bool()>& condition, double limit = 10) {
        const double start = Now();
        for (int i = 0; i < static_cast<int>(limit * 64); ++i) {
            Frames(1);
            if (condition()) return Now() - start;
        }
        return -1;
    }
    static bool Muted() { return engine::SoundOutput::pause() && engine::SoundOutput::volume() == 0; }
    static std::string OnScreen() {
        const adsandbox::Presentation* p = adsandbox::Stage::Current();
        return p ? p->network + " " + std::string(adsandbox::FormatName(p->format)) : "nothing";
    }
    static adsandbox::NetworkBehaviour& Korvo() { return adsandbox::BehaviourOf("Korvo"); }
    static adsandbox::NetworkBehaviour& Zephra() { return adsandbox::BehaviourOf("Zephra"); }

protected:
    std::chrono::system_clock::time_point utcNow = std::chrono::system_clock::time_point{} + std::chrono::hours(500000);
};
