// ParticleSystem: a small CPU particle system. While it plays it emits particles at a steady rate (and in
// optional bursts) for `duration` seconds, once or cycling; each particle flies with its start speed,
// falls with `gravity`, can fade to `endColor`, and dies after its lifetime. The particles live in a
// buffer of `maxParticles` made once, so a running system allocates nothing. It advances in game time
// in the frame loop's animation phase (after tweens) and draws each particle as a tinted sprite (or a
// plain square without one). Other components may read and rewrite the live particles.
#pragma once

#include <span>
#include <vector>

#include "engine/asset_ref.h"
#include "engine/component.h"
#include "engine/particles/particle.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem : public Component, public Drawable {
public:
    // Main settings.
    bool playOnCreate = true;
    bool looping = true;
    float duration = 5;       // seconds of one cycle
    int maxParticles = 1000;  // capacity; emission waits while the buffer is full
    float startLifetime = 5;
    float startSpeed = 100;   // units per second
    float startSize = 20;     // units
    Color startColor{};
    Vec3 gravity{};           // units per second squared (y down on the canvas: positive falls)
    SimulationSpace simulationSpace = SimulationSpace::local;
    // Emission.
    float emissionRate = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::cone;
    float spreadAngle = 25;   // degrees; the whole opening of the cone
    float radius = 0;         // units; the disc particles start on
    // Colour over the particle's life: from its start colour to endColor.
    bool colorOverLifetime = false;
    Color endColor{1, 1, 1, 0};
    Sprite sprite;

    // Starts (or resumes) emitting; a system that had stopped starts a new cycle from its beginning.
    void Play();
    // Stops emitting; the particles in flight live out their lifetimes.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits n particles at once, playing or not.
    void Emit(int n);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || time_ < duration); }
    // Scene data and the driver see isPlaying as a field: setting it plays or stops the system.
    void SetPlaying(bool play);
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return count_; }

    // Copies up to out.size() live particles into out; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with the given ones (at most maxParticles; those whose lifetime is
    // over are dropped on the next step).
    void SetParticles(std::span<const Particle> particles);

    // One step of the simulation; the frame loop calls it for every enabled system.
    void Simulate(float seconds);

    void OnCreate() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;
    void Draw(const DrawContext& context) override;

private:
    void EnsureCapacity();
    void EmitOne();
    void EmitBursts(float from, float to);  // bursts whose time lies in [from, to) of the cycle
    Vec3 Origin() const;  // where the system stands in its simulation space

    std::vector<Particle> particles_;  // capacity maxParticles; the first count_ are alive
    int count_ = 0;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the steady rate
    TexturePtr texture_;
    std::string texturePath_;
};

}  // namespace engine
