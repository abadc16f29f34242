// Fixture for the promotion code: the game's own assets, an offscreen renderer (icons become textures),
// a fresh feed record and a local web server the test fills with feeds and icons.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/games_info.h"
#include "engine/launch/launch_settings.h"
#include "engine/log.h"
#include "engine/services.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "support/local_web_server.h"
#include "support/temp_data_folder.h"

class PromoTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineTest::SetUp();
        core::GamesInfo::Instance() = core::GamesInfo();
        flow::GameManager::Instance() = flow::GameManager();
        launch::Set({});
        media_ = engine::MediaStack::Offscreen({108, 192});
        ASSERT_NE(media_, nullptr);
        ASSERT_TRUE(server.running());
    }
    void TearDown() override {
        EngineTest::TearDown();
        launch::Set({});
        core::GamesInfo::Instance() = core::GamesInfo();
        media_.reset();
    }

    // Frames a little real time apart, until `done` holds or ten seconds have passed; false on time out.
    // The longest frame is kept, so a download that held up the main loop shows.
    bool RunUntil(const std::function<bool()>& done, float dt = 1.0f / 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            const auto start = std::chrono::steady_clock::now();
            engine::Engine::Frame(dt);
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // A w x h picture of one colour in the server's folder.
    void PutIcon(const std::string& relative, int w = 4, int h = 4) { server.PutPicture(relative, w, h, 250, 120, 40); }

    // A feed of `count` games named Game0, Game1, ...
    static std::string FeedOf(int count, const std::string& ads = "{}") {
        std::string games;
        for (int i = 0; i < count; ++i)
            games += std::string(i ? "," : "") + R"({"appVersion":"1.)" + std::to_string(i) + R"(","appName":"Game)" +
                     std::to_string(i) + R"(","appLink":"https://store.example/app/game)" + std::to_string(i) + "\"}";
        return R"({"gamesData":[)" + games + R"(],"adsData":)" + ads + "}";
    }

    TempDataFolder folder;
    LocalWebServer server;
    std::chrono::steady_clock::duration longestFrame{};

private:
    std::unique_ptr<engine::MediaStack> media_;
};
