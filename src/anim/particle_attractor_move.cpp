// The pull of live particles towards a target.
#include "anim/particle_attractor_move.h"

#include <algorithm>
#include <span>

#include "anim/move_towards.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/time.h"

namespace anim {

void particleAttractorMove::Start() {
    // The system on this object; a scene that names another one keeps it when this object has none.
    if (auto* own = sceneObject().FindComponent<engine::ParticleSystem>()) ps = own;
}

void particleAttractorMove::Update() {
    engine::ParticleSystem* system = ps.get();
    engine::SceneObject* goal = target.get();
    if (!system || !goal) return;
    // The buffer is sized once to the system's capacity, not every frame.
    if (m_Particles.size() != static_cast<std::size_t>(system->maxParticles))
        m_Particles.resize(static_cast<std::size_t>(std::max(system->maxParticles, 0)));
    numParticlesAlive = system->GetParticles(m_Particles);
    engine::Vec3 to = goal->position();
    if (system->simulationSpace == engine::SimulationSpace::local) to = to - system->sceneObject().position();
    const float step = speed * engine::Time::frameTime();
    for (int i = 0; i < numParticlesAlive; ++i) m_Particles[i].position = MoveTowards(m_Particles[i].position, to, step);
    system->SetParticles(std::span<const engine::Particle>(m_Particles.data(), static_cast<std::size_t>(numParticlesAlive)));
}

STYLEDUEL_COMPONENT(particleAttractorMove) {
    t.Field("ps", &particleAttractorMove::ps);
    t.Field("target", &particleAttractorMove::target);
    t.Field("speed", &particleAttractorMove::speed);
    t.Field("numParticlesAlive", &particleAttractorMove::numParticlesAlive);
}

}  // namespace anim
