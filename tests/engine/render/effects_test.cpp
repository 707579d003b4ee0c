/*
 * Checks how long particles and weapon trails live and where they are drawn. Tests spawn a system
 * from JSON, let time pass with Step or Wait, then ask for its particle count or its state. Where
 * position matters, the renderer fills a sprite batch and the bounds of its vertices are compared.
 */
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_batch.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class EffectsTest : public EngineTest {
protected:
    // The fields are spliced between the braces of the component, so they are JSON members without
    // braces of their own.
    Ref<ParticleSystem> Particles(const std::string& fields) {
        return Spawn(R"({"ParticleSystem": {)" + fields + "}}")->Get<ParticleSystem>();
    }

    // With no sprites the bounds stay empty, which the trail test relies on.
    static Bounds Drawn(const Renderer& renderer) {
        SpriteBatch batch({.eye = {0, 0, -100}, .orthographic = true});
        renderer.AddSprites(batch);
        Bounds bounds;
        for (const SpriteVertex& vertex : batch.Vertices()) bounds.Include(vertex.position);
        return bounds;
    }
};

TEST_F(EffectsTest, ABurstFiresOnceAndRemovesItsObjectWhenTheLastParticleIsGone) {
    // The first seven live until 0.5 and the delayed two from 0.3 to 0.8, so the looks at 0.2, 0.7
    // and 0.9 find seven, two and no object at all.
    const auto burst = Particles(R"("destroyWhenDone": true, "emitters": [{"burst": 7, "life": 0.5},
                                                                         {"burst": 2, "life": 0.5, "delay": 0.3}])");
    Wait(0.2);
    EXPECT_EQ(burst->ParticleCount(), 7);
    Wait(0.5);
    EXPECT_EQ(burst->ParticleCount(), 2);
    Wait(0.2);
    EXPECT_FALSE(burst);
}

TEST_F(EffectsTest, AStoppedLoopLivesUntilItsParticlesDieAndCanPlayAgain) {
    const auto smoke = Particles(R"("loop": true, "emitters": [{"rate": 20, "life": 1}])");
    Wait(3);
    // A steady loop holds rate times life, 20 * 1 particles. Half a second after a fresh start it
    // has 10.
    EXPECT_NEAR(smoke->ParticleCount(), 20, 1);
    smoke->Stop();
    Wait(0.5);
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_TRUE(smoke->IsAlive());
    Wait(0.6);
    EXPECT_FALSE(smoke->IsAlive());
    smoke->Play();
    Wait(0.5);
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
}

TEST_F(EffectsTest, PlayingAndBeingAliveTakeInTheSystemsBelow) {
    const auto parent = Spawn(R"({"ParticleSystem": {"autoPlay": false}, "children": {"Child": {
        "ParticleSystem": {"autoPlay": false, "emitters": [{"burst": 1, "life": 1}]}}}})")
                            ->Get<ParticleSystem>();
    EXPECT_FALSE(parent->IsAlive());
    // The parent has no emitters, so what is alive here can only be the child's particle.
    parent->Play();
    Wait(0.5);
    EXPECT_TRUE(parent->IsAlive());
    parent->Clear();
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(EffectsTest, APauseHoldsParticlesUnlessTheyRunOnUnscaledTime) {
    const auto held = Particles(R"("emitters": [{"burst": 3}])");
    const auto running = Particles(R"("unscaledTime": true, "emitters": [{"burst": 3}])");
    Step();
    Clock::SetScale(0);
    Wait(1);
    EXPECT_EQ(held->ParticleCount(), 3);
    // Wait goes on while the scale is 0, so the unscaled burst lives out its time and the held one
    // does not age.
    EXPECT_FALSE(running->IsAlive());
}

TEST_F(EffectsTest, ParticlesStayWhereTheyWereEmittedUnlessLocal) {
    const auto left = Particles(R"("emitters": [{"burst": 1}])");
    const auto carried = Particles(R"("emitters": [{"burst": 1, "local": true}])");
    // The bursts must be emitted at the origin before the systems move to x 5.
    Step();
    for (const auto& system : {left, carried}) system->Self().SetPosition({5, 0, 0});
    EXPECT_NEAR(Drawn(*left).Center().x, 0, 1e-3);
    EXPECT_NEAR(Drawn(*carried).Center().x, 5, 1e-3);
}

TEST_F(EffectsTest, AWeaponTrailCoversOnlyWhatWasSweptWhileItEmitted) {
    const auto trail = Spawn(R"({"WeaponTrail": {"lifeTime": 0.5}})")->Get<WeaponTrail>();
    // Moves before each step, so the trail sees the positions after the move: 1 to 4, then 5 to 8
    // while emitting, then 9 to 12.
    const auto sweep = [&](bool emit) {
        trail->emit = emit;
        for (int i = 0; i < 4; ++i) {
            trail->Self().Move(kRight);
            Step();
        }
    };
    sweep(false);
    EXPECT_TRUE(Drawn(*trail).IsEmpty());
    sweep(true);
    sweep(false);
    // The stretch from 4 to 5 is left out, because emission was still off at 4.
    EXPECT_NEAR(Drawn(*trail).min.x, 5, 0.01);
    EXPECT_NEAR(Drawn(*trail).max.x, 8, 0.01);
    Wait(0.6);
    EXPECT_TRUE(Drawn(*trail).IsEmpty());
}

}  // namespace
}  // namespace Tavrisk
