// Test fixture for anything that runs frames: a clean world, clock and scene state before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::App::Reset();
        engine::ClearLog();
        engine::SetLogEcho(false);
    }
    void TearDown() override { engine::Engine::Reset(); }
    // Runs `frames` fixed steps of `dt` seconds.
    static void Step(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(dt);
    }
    // Runs fixed steps until `seconds` of unscaled time have passed.
    static void Run(float seconds, float dt = 1.0f / 60) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        Step(frames, dt);
    }
};

}  // namespace testing_support
