// {"cmd":"save"} answers with the held record exactly as a save would write it.
#include <gtest/gtest.h>

#include "app/driver_session.h"
#include "core/save_codec.h"
#include "core/save_data.h"
#include "support/temp_data_folder.h"

namespace {

// Sets a few fields of the held record, asks for it through the driver's command entry and checks
// the answer.
TEST(SaveDriverCommand, AnswersTheHeldRecord) {
    TempDataFolder folder;
    core::SaveData::Instance().Coins = 1234;
    core::SaveData::Instance().commonItems->crownUnlocked = {false, true};
    core::SaveData::Instance().ProfileName = "Noor";
    const auto answer = app::AnswerCommand(R"({"cmd":"save"})");
    ASSERT_EQ(answer["ok"], true) << answer;
    // Both sides are compared as parsed JSON, so spacing does not count; the literal checks below
    // would catch a field missing from both.
    EXPECT_EQ(answer["value"], nlohmann::json::parse(core::WriteSaveText(core::SaveData::Instance())));
    EXPECT_EQ(answer["value"]["Coins"], 1234);
    EXPECT_EQ(answer["value"]["commonItems"]["crownUnlocked"], nlohmann::json::array({false, true}));
}

}  // namespace
