// Driver command {"cmd":"audio"}: the listener as the player hears it - paused or not, the master volume,
// and which groups the player's switches silence.
#include "engine/audio/sound_output.h"
#include "engine/automation/driver_commands.h"

namespace {
using engine::SoundOutput;
using engine::SoundGroup;

const automation::DriverCommand audio{"audio", [](const nlohmann::json&) {
    return nlohmann::json{{"paused", SoundOutput::pause()},
                          {"volume", SoundOutput::volume()},
                          {"silenced", {{"effects", SoundOutput::silenced(SoundGroup::effects)},
                                        {"music", SoundOutput::silenced(SoundGroup::music)}}}};
}};
}  // namespace
