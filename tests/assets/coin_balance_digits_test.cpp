// Every coin balance a screen shows keeps its digits evenly spaced: the bold face draws its "4" with wide
// side bearings, so a balance of 4463 read "4 463", like a number with a thousands gap. Each screen is
// opened with that balance; every text showing it is drawn at its own font and size (as on a 1080 px
// wide phone) and the blank columns between its digits must not differ by more than a little.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "levels/level_scene_fixture.h"
#include "engine/render/text_rasterizer.h"
#include "engine/services.h"
#include "engine/ui/text.h"

namespace {

class CoinBalanceDigits : public OffscreenSceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int kBalance = 4463;

    static void TextsShowing(const engine::SceneObject& o, const std::string& shown, std::vector<const ui::Text*>& out) {
        if (!o.isShown()) return;
        if (const auto* text = o.FindComponent<ui::Text>(); text && text->text == shown) out.push_back(text);
        for (const auto& child : o.children()) TextsShowing(*child, shown, out);
    }

    // The blank column runs between the inked columns of the digits, drawn white on black at (0, 0).
    std::vector<int> GapsBetweenDigits(const ui::Text& text) {
        engine::TextRasterizer& rasterizer = *engine::Services::Get().text;
        engine::TextStyle style;
        style.font = text.font;
        style.pointSize = static_cast<int>(text.fontSize);
        style.color = {1, 1, 1, 1};
        const engine::RenderedText drawn = rasterizer.Render(style, std::to_string(kBalance));
        if (!drawn.texture) return {};
        auto& renderer = media_->renderer();
        renderer.BeginFrame({0, 0, 0, 1});
        renderer.DrawTexture(*drawn.texture, {}, {0, 0, float(drawn.size.w), float(drawn.size.h)});
        const engine::Image frame = renderer.ReadPixels();
        std::vector<int> gaps;
        int blank = -1;  // -1 before the first inked column
        for (int x = 0; x < std::min(drawn.size.w, frame.width); ++x) {
            bool inked = false;
            for (int y = 0; y < std::min(drawn.size.h, frame.height) && !inked; ++y) inked = frame.At(x, y).r > 60;
            if (inked) {
                if (blank > 0) gaps.push_back(blank);
                blank = 0;
            } else if (blank >= 0) {
                ++blank;
            }
        }
        return gaps;
    }
};

TEST_P(CoinBalanceDigits, AreEvenlySpaced) {
    Open(GetParam(), [](core::SaveData& s) {
        s.Coins = kBalance;
        s.RemoveAds = true;
    });
    Run(1);
    std::vector<const ui::Text*> balances;
    for (const auto& root : engine::World::Get().roots()) TextsShowing(*root, std::to_string(kBalance), balances);
    ASSERT_FALSE(balances.empty()) << "the screen shows the balance";
    for (const ui::Text* balance : balances) {
        SCOPED_TRACE(balance->sceneObject().name() + " in " + balance->font + " at " + std::to_string(int(balance->fontSize)));
        const std::vector<int> gaps = GapsBetweenDigits(*balance);
        ASSERT_EQ(gaps.size(), 3u) << "four digits apart from each other";
        const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
        EXPECT_LE(*widest - *narrowest, 2) << gaps[0] << " " << gaps[1] << " " << gaps[2] << " px between the digits";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CoinBalanceDigits,
                         ::testing::Values("ModeSelection", "MyPlayerSelection", "MyLevelSelection", "MyGamePlay",
                                           "FashionStyle", "IndianStyle", "RedCarpetStyle", "MyMainMenu"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
