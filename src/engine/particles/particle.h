// What a particle system is made of: one live particle, the emission shapes, the simulation spaces and
// the timed bursts a scene can add on top of the steady emission.
#pragma once

#include <array>
#include <string_view>

#include "engine/field_codec.h"
#include "engine/math.h"

namespace engine {

// Positions are in the system's simulation space: for `world`, the same space as SceneObject::position()
// (canvas units, y down, for UI objects); for `local`, relative to the system's object, so the particles
// follow it when it moves.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};   // units per second
    Color color{};     // current colour (start colour, faded over its life when the system fades)
    float size = 0;    // side of the drawn square, units
    float lifetime = 0;       // seconds left
    float startLifetime = 0;  // seconds it was born with
};

// circle: from a random point of a disc, outwards in every direction; cone: from the centre (or a disc)
// along the object's up direction, spread over `spreadAngle` degrees.
enum class ParticleShape { circle, cone };
constexpr auto EnumNames(ParticleShape) { return std::array<std::string_view, 2>{"circle", "cone"}; }

enum class SimulationSpace { local, world };
constexpr auto EnumNames(SimulationSpace) { return std::array<std::string_view, 2>{"local", "world"}; }

// `count` particles at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};
inline void Describe(RecordBuilder<ParticleBurst>& r) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
}

}  // namespace engine
