// The particle pull: a particle one unit away reaches the target in 0.2 s at speed 5 and stays there,
// in world-space and local-space systems.
#include "anim/particle_attractor_move.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "support/engine_fixture.h"

namespace {
using engine::SceneObject;
using engine::Particle;
using engine::SimulationSpace;
using engine::Vec3;

// Plants a hand-made particle in an engine particle system, lets frames run, then reads it back to
// see where the attractor moved it. The parameterised fixture repeats the pull in both simulation
// spaces, while the plain one holds the case without a target. Each test steps one frame before
// placing its particle, so the components are set up when the timing starts.
class ParticleAttractor : public testing_support::EngineTest, public testing::WithParamInterface<SimulationSpace> {};
class ParticleAttractorAlone : public testing_support::EngineTest {};

TEST_P(ParticleAttractor, PullsALiveParticleOntoTheTarget) {
    SceneObject* emitter = engine::World::Get().CreateObject("Coins");
    emitter->localOffset = {100, 40, 0};
    emitter->SetShown(false);
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    system->playOnCreate = false;
    system->simulationSpace = GetParam();
    system->maxParticles = 8;
    SceneObject* goal = engine::World::Get().CreateObject("Counter");
    goal->localOffset = {100, 41, 0};
    auto* pull = emitter->AddComponent<anim::particleAttractorMove>();
    // No speed is set, so the distances below rest on the component's default of 5 units per
    // second.
    pull->target = goal;
    emitter->SetShown(true);
    Step(1);

    // One particle at the emitter, one unit from the target, not moving by itself.
    const Vec3 start = GetParam() == SimulationSpace::world ? Vec3{100, 40, 0} : Vec3{};
    Particle p;
    p.position = start;
    // Ten seconds outlasts the 0.7 s run below, so the particle can't expire midway.
    p.lifetime = p.startLifetime = 10;
    p.size = 4;
    system->SetParticles(std::span<const Particle>(&p, 1));
    const Vec3 reached = start + Vec3{0, 1, 0};
    Particle now[8];

    Run(0.1f);
    ASSERT_EQ(system->GetParticles(now), 1);
    // Constant speed gives 5 × 0.1 = 0.5 units; closing a twelfth of the remaining gap on each of
    // six frames would give only about 0.41.
    EXPECT_NEAR(now[0].position.y, start.y + 0.5f, 1e-3f);
    Run(0.1f);
    system->GetParticles(now);
    EXPECT_NEAR(now[0].position.y, reached.y, 1e-4f);
    EXPECT_NEAR(now[0].position.x, reached.x, 1e-4f);
    // Another 0.5 s at speed 5 would carry it 2.5 units further, so an overshoot would show.
    Run(0.5f);
    system->GetParticles(now);
    EXPECT_NEAR(now[0].position.y, reached.y, 1e-4f) << "stays on the target";
    EXPECT_EQ(pull->numParticlesAlive, 1);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleAttractor, testing::Values(SimulationSpace::world, SimulationSpace::local),
                         [](const auto& info) { return info.param == SimulationSpace::world ? "World" : "Local"; });

TEST_F(ParticleAttractorAlone, WithoutTargetLeavesParticlesAlone) {
    SceneObject* emitter = engine::World::Get().CreateObject("Coins");
    auto* system = emitter->AddComponent<engine::ParticleSystem>();
    system->playOnCreate = false;
    emitter->AddComponent<anim::particleAttractorMove>();
    Step(1);
    Particle p;
    // Away from the origin, so a pull towards a zero position would show.
    p.position = {3, 3, 0};
    p.lifetime = p.startLifetime = 10;
    system->SetParticles(std::span<const Particle>(&p, 1));
    Run(0.5f);
    Particle now[1];
    ASSERT_EQ(system->GetParticles(now), 1);
    EXPECT_EQ(now[0].position, (Vec3{3, 3, 0}));
}

}  // namespace
