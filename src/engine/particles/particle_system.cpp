/*
 * Steps and draws the enabled particle systems. Enabling puts a system in a shared list that the
 * frame loop's step walks; each step first ages and moves the live particles, then turns the
 * elapsed time into new ones through the emission debt and the burst windows. The live particles
 * are packed at the front of the buffer with count_ marking their end, and emission, removal and
 * bulk replacement all keep that packing. Drawing walks the same range and asks for a texture
 * again only when the sprite's path changes.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/render/texture_cache.h"
#include "engine/time.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Raw pointers, not owned: OnDisabled has to take a system out before it is destroyed, or the next
// frame's step would follow a dangling pointer.
std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

// After the tweens, so a system carried by a tweened object emits from where the object now stands.
const SystemRegistrar particleSystem{Phase::Animation, 10, [] {
    const float dt = Time::frameTime();
    // Nothing reached from Simulate may enable or disable a system, since a change to the list
    // would invalidate this loop's iterators.
    for (ParticleSystem* s : Enabled()) s->Simulate(dt);
}};

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::OnCreate() { EnsureCapacity(); }

void ParticleSystem::OnEnabled() { Enabled().push_back(this); }

void ParticleSystem::OnDisabled() { std::erase(Enabled(), this); }

void ParticleSystem::Start() {
    if (playOnCreate) Play();
}

// Called before particles are added or replaced, so a maxParticles changed at run time takes hold
// there. Shrinking cuts off the particles at the end of the buffer, and a negative maximum counts
// as zero.
void ParticleSystem::EnsureCapacity() {
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    count_ = std::min(count_, static_cast<int>(capacity));
}

// The clock and the debt are reset only when coming from a stop; calling this on a playing system
// changes nothing.
void ParticleSystem::Play() {
    if (!playing_) {
        time_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::SetPlaying(bool play) {
    if (play) Play();
    else Stop();
}

void ParticleSystem::Clear() { count_ = 0; }

// Particles that don't fit are dropped, not queued: with 998 of 1000 alive, Emit(5) adds two.
void ParticleSystem::Emit(int n) {
    EnsureCapacity();
    for (int i = 0; i < n && count_ < static_cast<int>(particles_.size()); ++i) EmitOne();
}

Vec3 ParticleSystem::Origin() const {
    return simulationSpace == SimulationSpace::world ? sceneObject().position() : Vec3{};
}

void ParticleSystem::EmitOne() {
    // The cone opens along the object's up (towards the top of the screen), turned with the object.
    float angle = sceneObject().eulerAngles().z;
    // A circle ignores spreadAngle. For the cone, the default 25 degrees gives a turn of -12.5 to
    // 12.5 around the object's own angle.
    if (shape == ParticleShape::circle) angle += Random::Range(0.0f, 360.0f);
    else angle += Random::Range(-spreadAngle / 2, spreadAngle / 2);
    const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
    const Vec3 direction{s, -c, 0};  // (0, -1) turned by the angle, as object transforms turn
    Vec3 start = Origin();
    if (radius > 0) {
        // The square root spreads the starts evenly over the disc, whose area grows with the
        // square of the radius: a draw of 0.25 lands at half the radius, which encloses a quarter
        // of the area. Without it they would crowd the centre.
        if (shape == ParticleShape::circle) start = start + direction * (radius * std::sqrt(Random::Range(0.0f, 1.0f)));
        else start = start + Vec3{c, s, 0} * (radius * Random::Range(-1.0f, 1.0f));  // across the cone's base
    }
    // No bounds check here: Emit makes sure a slot is free. The slot may still hold a dead
    // particle, so each field has to be set.
    Particle& p = particles_[count_++];
    p.position = start;
    p.velocity = direction * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = p.startLifetime = startLifetime;
}

// The half-open window makes a burst on the border of two steps fire once: with steps [0.4, 0.5)
// and [0.5, 0.6), one at 0.5 belongs to the second.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Ageing comes before emission, so new particles aren't aged in the step that makes them, and
    // before the playing_ test, so a stopped system's particles fly on.
    for (int i = 0; i < count_; ++i) {
        Particle& p = particles_[i];
        p.lifetime -= dt;
        if (p.lifetime <= 0) {
            p = particles_[--count_];  // the last one takes its place and is aged in this same pass
            --i;
            continue;
        }
        // Velocity first, so this step's gravity already counts in this step's move; swapping the
        // two lines changes every trajectory.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        // Worked out afresh from startColor, so a fading system overwrites colours given through
        // SetParticles. With 2 of 5 seconds left the mix is 0.6 of the way to endColor.
        if (colorOverLifetime && p.startLifetime > 0) p.color = Mix(startColor, endColor, 1 - p.lifetime / p.startLifetime);
    }
    if (!playing_) return;
    const float from = time_, to = time_ + dt;
    if (isEmitting()) {
        // A single run emits only up to its end: from 4.9 with a step of 0.2 and a duration of 5,
        // it earns 0.1 seconds' worth.
        const float emitUntil = looping ? to : std::min(to, duration);
        emitDebt_ += emissionRate * std::max(emitUntil - from, 0.0f);
        const int n = static_cast<int>(emitDebt_ + 1e-4f);  // frame steps summed in floats fall a hair short
        // The fraction carries over: at 10 per second and steps of 0.016, the seventh step brings
        // the debt to 1.12, one particle leaves and 0.12 stays.
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
        // A step over the cycle's end is split in two: from 4.9 to 5.1 with a duration of 5 covers
        // [4.9, 5) and then [0, 0.1), so a burst at 0 fires in the new cycle.
        if (looping && duration > 0 && to >= duration) {
            EmitBursts(from, duration);
            EmitBursts(0, to - duration);
        } else {
            EmitBursts(from, to);
        }
    }
    time_ = to;
    // The remainder is kept, so cycles don't drift. A single run counts as playing until its last
    // particle is gone, even though it stopped emitting at its duration.
    if (looping && duration > 0) time_ = std::fmod(time_, duration);
    else if (!looping && time_ >= duration && count_ == 0) playing_ = false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const int n = std::min(count_, static_cast<int>(out.size()));
    std::copy_n(particles_.begin(), n, out.begin());
    return n;
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    EnsureCapacity();
    count_ = std::min(static_cast<int>(in.size()), static_cast<int>(particles_.size()));
    std::copy_n(in.begin(), count_, particles_.begin());
}

void ParticleSystem::Draw(const DrawContext& context) {
    // Whatever the cache returned is kept until the path changes; an empty sprite drops the
    // texture and falls back to plain squares.
    if (sprite.path != texturePath_) {
        texturePath_ = sprite.path;
        texture_ = sprite.empty() ? nullptr : context.textures.Get(sprite.path);
    }
    // Local particles follow the object's position only; its turn and scale are not applied to
    // them here.
    const Vec3 base = simulationSpace == SimulationSpace::local ? sceneObject().position() : Vec3{};
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        const Vec3 at = base + p.position;
        const Rect rect = context.ToScreen(Rect{at.x - p.size / 2, at.y - p.size / 2, p.size, p.size});
        if (texture_) {
            DrawOptions options;
            options.tint = p.color;
            context.renderer.DrawTexture(*texture_, {}, rect, options);
        } else {
            context.renderer.FillRect(rect, p.color);
        }
    }
}

STYLEDUEL_COMPONENT(ParticleSystem) {
    t.Field("playOnCreate", &ParticleSystem::playOnCreate);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("duration", &ParticleSystem::duration);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("gravity", &ParticleSystem::gravity);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("emissionRate", &ParticleSystem::emissionRate);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("spreadAngle", &ParticleSystem::spreadAngle);
    t.Field("radius", &ParticleSystem::radius);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.Field("endColor", &ParticleSystem::endColor);
    t.Field("sprite", &ParticleSystem::sprite);
    t.Property("isPlaying", &ParticleSystem::isPlaying, &ParticleSystem::SetPlaying);
    t.Method("Play", &ParticleSystem::Play);
    t.Method("Stop", &ParticleSystem::Stop);
    t.Method("Clear", &ParticleSystem::Clear);
    t.Method("Emit", &ParticleSystem::Emit);
}

}  // namespace engine
