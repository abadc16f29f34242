// The desktop's sound device: SDL2_mixer channels, one decoded chunk each. The mixer library is loaded
// when the device is first opened (shared_library.h), never in a headless run.
#pragma once

#include <SDL_mixer.h>

#include "backend/sound.h"

namespace backend::sdl {

class MixerSamples final : public SoundSamples {
public:
    using Free = void (*)(Mix_Chunk*);
    MixerSamples(Mix_Chunk* chunk, Free free) : chunk_(chunk), free_(free) {}
    ~MixerSamples() override { free_(chunk_); }
    MixerSamples(const MixerSamples&) = delete;
    MixerSamples& operator=(const MixerSamples&) = delete;
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    Free free_;  // the loaded mixer's Mix_FreeChunk
};

}  // namespace backend::sdl
