// The desktop's sound device: SDL2_mixer channels, one decoded chunk each.
#pragma once

#include <SDL_mixer.h>

#include "backend/sound.h"

namespace backend::sdl {

class MixerSamples final : public SoundSamples {
public:
    explicit MixerSamples(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerSamples() override { Mix_FreeChunk(chunk_); }
    MixerSamples(const MixerSamples&) = delete;
    MixerSamples& operator=(const MixerSamples&) = delete;
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

}  // namespace backend::sdl
