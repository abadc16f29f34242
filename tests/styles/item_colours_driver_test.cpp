// The colour swatches through the built game and its driver: a colour tapped in one run is on the item in
// the next; the driver reads and sets the colour of each worn item; a damaged colours file is set aside
// with a log line and the game starts with the items' own colours.
#include <gtest/gtest.h>

#include <string>

#include "support/driven_game.h"
#include "support/temp_data_folder.h"

namespace {
using nlohmann::json;

constexpr const char* kDresses = "Canvas/UIPanel/CategoriesPanel/Dresses";
// The entry that the driver later reports as index 0, which is what the second run checks.
constexpr const char* kFirstDress = "Canvas/UIPanel/SelectionPanel/Wardrobe/LongDressList/Viewport/Content/E01";
constexpr const char* kBlueSwatch = "Canvas/UIPanel/SelectionPanel/Swatches/S6";

// Scans the driver's answer in order and returns the first matching category's "player" value. The
// result is null both when the category is not listed and when its "player" is null, so a
// comparison with nullptr accepts either.
json Worn(const json& colours, const std::string& category) {
    for (const json& item : colours["items"])
        if (item["category"] == category) return item["player"];
    return json();
}

// One run of the built game. Sessions given the same folder share its files, which is how a colour
// gets from one run to the next.
class ColoursSession {
public:
    explicit ColoursSession(const TempDataFolder& folder)
        : game(SmallFrame({"--scene", "FashionStyle", "--seed", "3", "--data-dir", folder.path().string()})) {
        // Thirty frames pass before the first real command, so the tests never tap a scene that
        // has not run yet.
        Ask({{"cmd", "step"}, {"frames", 30}});
    }
    // For commands that must succeed. A refusal fails the test but does not stop it, so expected
    // refusals go to game.Ask directly.
    json Ask(const json& command) {
        json answer = game.Ask(command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void Tap(const char* path) {
        Ask({{"cmd", "tap"}, {"path", path}});
        // The game advances by stepped frames here, so the tap gets 40 of them before the next
        // command reads its effect.
        Ask({{"cmd", "step"}, {"frames", 40}});
    }
    DrivenGame game;
};

TEST(ItemColoursDriver, AColourTappedInOneRunIsOnTheItemInTheNext) {
    TempDataFolder folder;
    {
        ColoursSession first(folder);
        first.Tap(kDresses);
        first.Tap(kFirstDress);
        // Baseline: without it, a colour already present before the tap would pass the checks
        // below.
        EXPECT_EQ(Worn(first.Ask({{"cmd", "colours"}}), "LongDress")["recoloured"], false);
        first.Tap(kBlueSwatch);
        const json worn = Worn(first.Ask({{"cmd", "colours"}}), "LongDress");
        EXPECT_EQ(worn["colour"], "#3a8dff");
        EXPECT_EQ(worn["recoloured"], true);
        first.Ask({{"cmd", "quit"}});
        // Waits for the process to end with code 0, so the first run is over before the second
        // opens the same folder.
        EXPECT_EQ(first.game.Wait(), 0);
    }
    ColoursSession second(folder);
    EXPECT_EQ(Worn(second.Ask({{"cmd", "colours"}}), "LongDress"), nullptr);  // nothing worn yet
    second.Tap(kDresses);
    second.Tap(kFirstDress);
    const json worn = Worn(second.Ask({{"cmd", "colours"}}), "LongDress");
    EXPECT_EQ(worn["entry"], 0);
    EXPECT_EQ(worn["colour"], "#3a8dff");
    // Looks at the image on the stage as well, since the colours report alone would not show that
    // the fabric layer is drawn over the dress.
    const json image = second.Ask({{"cmd", "get"}, {"path", "Canvas/Stage/DressingView/Player/long_dress"},
                                   {"component", "Image"}, {"field", "overlay"}});
    EXPECT_NE(image["value"].dump().find("recolour/fashion/long_dress/01-fabric.png"), std::string::npos) << image.dump();
}

TEST(ItemColoursDriver, SetsTheColourOfAWornItemAndRefusesWhatCannotBe) {
    TempDataFolder folder;
    ColoursSession session(folder);
    session.Tap(kDresses);
    session.Tap(kFirstDress);
    // The setting command answers with the same items list as the plain query, so Worn can read
    // the answer directly.
    json answer = session.Ask({{"cmd", "colours"}, {"category", "LongDress"}, {"colour", "#123456"}});
    EXPECT_EQ(Worn(answer, "LongDress")["colour"], "#123456");
    answer = session.Ask({{"cmd", "colours"}, {"category", "LongDress"}, {"colour", "own"}});
    EXPECT_EQ(Worn(answer, "LongDress")["recoloured"], false);
    EXPECT_EQ(Worn(answer, "LongDress")["colour"], Worn(answer, "LongDress")["own"]);

    struct Refused {
        json command;
        const char* error;
    };
    // Each command breaks one condition: a known category with nothing on, an unknown category, a
    // colour that is not in hex form, and a missing colour.
    for (const Refused& r : {Refused{{{"cmd", "colours"}, {"category", "Hairs"}, {"colour", "#123456"}}, "wears nothing"},
                             Refused{{{"cmd", "colours"}, {"category", "Sleeves"}, {"colour", "#123456"}}, "no category"},
                             Refused{{{"cmd", "colours"}, {"category", "LongDress"}, {"colour", "blue"}}, "#rrggbb"},
                             Refused{{{"cmd", "colours"}, {"category", "LongDress"}}, "must be strings"}}) {
        const json refused = session.game.Ask(r.command);
        EXPECT_EQ(refused["ok"], false) << r.command.dump();
        // A missing error field reads as an empty string, so the check fails with the answer
        // printed instead of throwing.
        EXPECT_NE(refused.value("error", "").find(r.error), std::string::npos) << refused.dump();
    }
}

TEST(ItemColoursDriver, ADamagedColoursFileIsSetAsideAndTheItemsShowTheirOwnColours) {
    TempDataFolder folder;
    // The JSON stops after a key, so it cannot be parsed. It has to be written before the session
    // is built, because the constructor starts the game.
    WriteFile(folder / "ItemColours.json", "{\"version\": 1, \"modes\": {\"FashionStyle\": ");
    ColoursSession session(folder);
    session.Tap(kDresses);
    session.Tap(kFirstDress);
    EXPECT_EQ(Worn(session.Ask({{"cmd", "colours"}}), "LongDress")["recoloured"], false);
    EXPECT_NE(session.game.ErrorOutput().find("Item colours unreadable"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "ItemColours.damaged-1.json"));
}

}  // namespace
