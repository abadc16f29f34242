// The particle system: how many particles a rate, a cycle and bursts make, lifetimes, gravity, the two
// simulation spaces, rewriting live particles, and drawing them where they are.
#include <array>

#include "engine/particles/particle_system.h"
#include "engine/random.h"
#include "engine/render/offscreen_fixture.h"
#include "engine/render/text_rasterizer.h"
#include "engine/render/texture_cache.h"
#include "engine/world.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Builds a particle system that makes nothing by itself, so that each test switches on only what
// it counts.
class ParticleTest : public testing_support::EngineTest {
protected:
    ParticleSystem* MakeSystem() {
        SceneObject* o = World::Get().CreateObject("Sparks");
        o->localOffset = {100, 200, 0};
        auto* ps = o->AddComponent<ParticleSystem>();
        // Far longer than any run in these tests, so counts show emission alone unless a test sets
        // a shorter lifetime.
        ps->startLifetime = 100;
        ps->emissionRate = 0;
        return ps;
    }
};

TEST_F(ParticleTest, EmissionCountsOverTime) {
    struct Case {
        const char* what;
        float rate;
        bool looping;
        float duration;
        std::vector<ParticleBurst> bursts;
        int maxParticles;
        float run;
        int expected;
    };
    // Each expected count follows from the numbers beside it. With a cycle of 1 second and bursts
    // of 5 at 0 and 3 at 0.5, a run of 1.2 seconds gives 5 + 3 + 5 = 13, as the next burst is due
    // at 1.5. A rate of 10 over a single cycle of 0.5 gives 5, however long the run goes on.
    const Case cases[] = {
        {"steady rate", 10, true, 5, {}, 1000, 1.0f, 10},
        {"faster rate, half a second", 30, true, 5, {}, 1000, 0.5f, 15},
        {"one cycle only", 10, false, 0.5f, {}, 1000, 2.0f, 5},
        {"bursts repeat each cycle", 0, true, 1, {{0, 5}, {0.5f, 3}}, 1000, 1.2f, 13},
        {"burst in a single cycle", 0, false, 1, {{0, 5}, {0.5f, 3}}, 1000, 3.0f, 8},
        {"full buffer holds emission back", 100, true, 5, {}, 4, 1.0f, 4},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        ParticleSystem* ps = MakeSystem();
        // All settings are changed after the component was added but before the first frame, so
        // emission counts with them from the start.
        ps->emissionRate = c.rate;
        ps->looping = c.looping;
        ps->duration = c.duration;
        ps->bursts = c.bursts;
        ps->maxParticles = c.maxParticles;
        Run(c.run);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    }
}

TEST_F(ParticleTest, PlayStopClearAndEmit) {
    ParticleSystem* ps = MakeSystem();
    // Set after AddComponent and still respected, so whether to start by itself is not settled
    // while the component is being added.
    ps->playOnCreate = false;
    ps->emissionRate = 10;
    Run(1.0f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3) << "emitting by hand works while stopped";
    // The 3 particles emitted by hand stay, and one second at a rate of 10 brings the count to 13.
    ps->Play();
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 13);
    ps->Stop();
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 13) << "stopping ends emission, not the particles";
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = MakeSystem();
    ps->looping = false;
    ps->duration = 0.1f;
    ps->startLifetime = 0.5f;
    ps->bursts = {{0, 3}};
    // The cycle ended at 0.1, but the burst of 3 lives until 0.5, so at 0.4 the system still
    // counts as playing. At 0.6 the particles are gone and so is the playing state.
    Run(0.4f);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_TRUE(ps->isPlaying());
    Run(0.2f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying()) << "a single cycle is over once its last particle is gone";
}

TEST_F(ParticleTest, GravityDirectionAndFade) {
    ParticleSystem* ps = MakeSystem();
    ps->playOnCreate = false;
    ps->startSpeed = 60;
    ps->spreadAngle = 0;
    ps->gravity = {0, 100, 0};
    ps->startLifetime = 2;
    ps->colorOverLifetime = true;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {1, 0, 0, 0};
    ps->sceneObject().localEuler = {0, 0, 90};
    Step(1);
    ps->Emit(1);
    // After one second the speed of 60 has carried the particle 60 to the right, and gravity has
    // given it a downward speed of 100 and a fall of about 100 / 2 = 50. The fall is added up
    // frame by frame, hence the wider tolerance. The object stands at (100, 200), so these
    // positions are relative to it.
    Run(1.0f);
    std::array<Particle, 4> live{};
    ASSERT_EQ(ps->GetParticles(live), 1);
    // Turned a quarter, the cone points right; gravity pulls down the canvas.
    EXPECT_NEAR(live[0].velocity.x, 60, 1e-3f);
    EXPECT_NEAR(live[0].velocity.y, 100, 1e-2f);
    EXPECT_NEAR(live[0].position.x, 60, 0.1f);
    EXPECT_NEAR(live[0].position.y, 50, 1.0f);
    EXPECT_NEAR(live[0].color.a, 0.5f, 0.02f) << "half its life, half faded";
}

TEST_F(ParticleTest, SimulationSpaces) {
    struct Case { SimulationSpace space; Vec3 stored; };
    for (Case c : {Case{SimulationSpace::world, {100, 200, 0}}, Case{SimulationSpace::local, {0, 0, 0}}}) {
        Engine::Reset();
        ParticleSystem* ps = MakeSystem();
        ps->startSpeed = 0;
        ps->simulationSpace = c.space;
        Step(1);
        ps->Emit(1);
        // Moved after the particle was made: in world space it keeps the place where it was born,
        // in local space its stored position stays zero and it travels with the object. A start
        // speed of 0 rules out any other movement.
        ps->sceneObject().localOffset = {500, 500, 0};
        Step(1);
        std::array<Particle, 1> live{};
        ASSERT_EQ(ps->GetParticles(live), 1);
        EXPECT_EQ(live[0].position, c.stored) << static_cast<int>(c.space);
    }
}

TEST_F(ParticleTest, LiveParticlesCanBeRewritten) {
    ParticleSystem* ps = MakeSystem();
    ps->startSpeed = 0;
    ps->maxParticles = 8;
    Step(1);
    ps->Emit(5);
    std::array<Particle, 8> live{};
    int n = ps->GetParticles(live);
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) live[i].position = {float(i), 7, 0};
    // Writing back fewer particles than were read drops the rest, so the count falls from 5 to 3.
    ps->SetParticles(std::span(live).first(3));
    Step(1);
    std::array<Particle, 8> back{};
    ASSERT_EQ(ps->GetParticles(back), 3);
    EXPECT_EQ(back[2].position, (Vec3{2, 7, 0}));
    // Passes all eight entries, of which the last three were never filled. The count is read
    // before a frame runs, so it shows what was accepted, not what survives an update.
    ps->SetParticles(live);
    EXPECT_EQ(ps->particleCount(), 8) << "never more than the buffer holds";
}

using ParticleDrawTest = engine::testing::OffscreenEngineTest;

TEST_F(ParticleDrawTest, DrawsEachParticleAsATintedSquareWhereItIs) {
    SceneObject* o = World::Get().CreateObject("Sparks");
    o->localOffset = {16, 12, 0};
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnCreate = false;
    ps->startSpeed = 0;
    ps->startSize = 8;
    ps->startColor = {0, 0, 1, 1};
    // No frame runs before drawing, so an emitted particle must be drawable at once.
    ps->Emit(1);
    TextureCache textures(*renderer_);
    auto text = backend::CreateTextRasterizer(*renderer_, [](std::string_view path) { return Resources::Resolve(path); });
    DrawContext context{*renderer_, textures, *text, 2.0f, {0, 0}};
    renderer_->BeginFrame({0, 0, 0, 1});
    ps->Draw(context);
    Image frame = renderer_->ReadPixels();
    // Canvas (12..20, 8..16) at scale 2 covers pixels (24..40, 16..32).
    EXPECT_EQ(CountIn(frame, engine::testing::kBlue, 24, 16, 40, 32), 16 * 16);
    // The same count over the whole frame as within the square shows that nothing was drawn
    // anywhere else.
    EXPECT_EQ(CountIn(frame, engine::testing::kBlue, 0, 0, kFrame.w, kFrame.h), 16 * 16);
}

}  // namespace
