// Keeps the background music object alive across scene loads and unique: the first carrier registers
// itself and survives; a carrier that a later scene brings destroys its own music object as it is created,
// so the music already playing goes on without a restart.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace flow {

class BgSoundController : public engine::Component {
public:
    // The registered carrier, or none; never creates one.
    static BgSoundController* Instance();

    void OnCreate() override;

private:
    static inline engine::Handle<BgSoundController> instance;
};

}  // namespace flow
