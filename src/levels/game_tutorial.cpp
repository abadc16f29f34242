/*
 * Shows numbered tutorial messages one at a time. Start puts up the first, ShowInstruction
 * confirms the one on screen and hides it, and NextMessage brings the following one after a wait.
 * x holds the number expected next and nextMsg whether a message is waiting for its answer.
 */
#include "levels/game_tutorial.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace levels {

STYLEDUEL_COMPONENT(GameTutorial) {
    t.Field("Instruction", &GameTutorial::Instruction);
    t.Field("MsgPanel", &GameTutorial::MsgPanel);
    t.Field("nextMsg", &GameTutorial::nextMsg);
    t.Field("x", &GameTutorial::x);
    t.Method("ShowInstruction", &GameTutorial::ShowInstruction);
}

void GameTutorial::ShowMessage(std::int32_t number, bool shown) {
    if (number < 1 || number > static_cast<std::int32_t>(Instruction.size())) return;
    if (const auto& message = Instruction[static_cast<std::size_t>(number - 1)]) message->SetShown(shown);
}

void GameTutorial::Start() {
    if (!MsgPanel || Instruction.empty()) engine::Log("GameTutorial is missing its panel or messages");
    if (MsgPanel) MsgPanel->SetShown(true);
    ShowMessage(1, true);
    nextMsg = true;
    x = 1;
}

void GameTutorial::ShowInstruction(std::int32_t count) {
    // Repeated or out-of-order numbers are ignored, as are calls made between two messages.
    if (!nextMsg || count != x) return;
    x = count + 1;
    engine::Time::SetTimeScale(1);
    if (MsgPanel) MsgPanel->SetShown(false);
    ShowMessage(count, false);
    nextMsg = false;
    StartRoutine(NextMessage(count));
}

engine::Routine GameTutorial::NextMessage(std::int32_t count) {
    co_await engine::WaitSeconds{3};
    // With two messages, confirming number 2 ends here; nextMsg stays false, so later calls do
    // nothing.
    if (count >= static_cast<std::int32_t>(Instruction.size())) co_return;  // the tutorial is over
    if (MsgPanel) MsgPanel->SetShown(true);
    ShowMessage(count + 1, true);
    nextMsg = true;
}

}  // namespace levels
