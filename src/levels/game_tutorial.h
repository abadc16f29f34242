// GameTutorial: a sequence of tutorial messages, one shown at a time; the level acknowledges each step
// by its number (1-based) and the next message appears three game seconds later. Out-of-turn
// acknowledgements are ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace levels {

class GameTutorial : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> Instruction;  // message objects, in order
    engine::Handle<engine::SceneObject> MsgPanel;
    bool nextMsg = false;  // a message is shown and waits to be acknowledged
    std::int32_t x = 0;    // the step that may be acknowledged next

    void Start() override;
    void ShowInstruction(std::int32_t count);

private:
    engine::Routine NextMessage(std::int32_t count);
    void ShowMessage(std::int32_t number, bool shown);
};

}  // namespace levels
