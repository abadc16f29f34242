// particleAttractorMove: pulls the live particles of the particle system on its object towards a target
// at a steady speed (coins flying into the counter, sparkles into a chest). Works for systems that
// simulate in world space and in local space alike: the target is taken into the system's own space.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/particles/particle_system.h"

namespace anim {

class particleAttractorMove : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> ps;     // the system on this object, taken on the first frame
    std::vector<engine::Particle> m_Particles;      // live particles read this frame
    engine::Handle<engine::SceneObject> target;      // where the particles are pulled
    float speed = 5;                                // world units per second
    int numParticlesAlive = 0;

    void Start() override;
    void Update() override;
};

}  // namespace anim
