// Driver command {"cmd":"audio"}: the listener as the player hears it - paused or not, the master volume,
// and which groups the player's switches silence.
#include "platform/audio/audio_listener.h"
#include "platform/automation/driver_commands.h"

namespace {
using engine::AudioListener;
using engine::SoundGroup;

const automation::DriverCommand audio{"audio", [](const nlohmann::json&) {
    return nlohmann::json{{"paused", AudioListener::pause()},
                          {"volume", AudioListener::volume()},
                          {"silenced", {{"effects", AudioListener::silenced(SoundGroup::effects)},
                                        {"music", AudioListener::silenced(SoundGroup::music)}}}};
}};
}  // namespace
