// Test fixture for code on the two ad network SDKs alone: both run on one clock of the test's own, start
// from a clean state with the default ad behaviour, and advance in fixed frame steps. Afterwards they are
// handed back to the engine's clock.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "standins/adsandbox/behaviour.h"
#include "standins/adsandbox/engine_link.h"
#include "standins/adsandbox/stage.h"
#include "standins/korvo/mobile_ads.h"
#include "standins/zephra/advertisement.h"

class AdNetworksTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        ResetNetworks();
        korvo::MobileAds::SetClock([this] { return now; });
        zephra::Advertisement::SetClock([this] { return now; });
    }
    void TearDown() override {
        ResetNetworks();
        adsandbox::LinkToEngineClock();
    }
    static void ResetNetworks() {
        korvo::MobileAds::Shutdown();
        zephra::Advertisement::Shutdown();
        adsandbox::Stage::Clear();
        adsandbox::ResetBehaviour();
    }

    // One frame: time moves on, then both SDKs deliver what is due.
    void Frame(double step = kFrame) {
        now += step;
        korvo::MobileAds::Pump();
        zephra::Advertisement::Pump();
    }
    // Runs frames until `seconds` more have passed (the last frame is shortened to land on the mark).
    void Advance(double seconds) {
        const double target = now + seconds;
        while (now < target - 1e-9) Frame(std::min(kFrame, target - now));
    }

    double now = 0;
};
