/*
 * Checks how many particles an emitter makes over time and over distance, that it leaves the
 * shared random stream untouched, and which textures an effect will need.
 */
#include "engine/assets/assets.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "platform/random.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ARoundEndsWhenItsDurationSaysAndLeavesTheSharedStreamAlone) {
    const auto emitter =
        Build("node Fx\n  ParticleEmitter delay=0.5 burst=5 rate=20 duration=1 life=2")->Get<ParticleEmitter>();
    Random::Seed(7);
    RunSeconds(0.4);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    RunSeconds(1.6);
    // After the delay come 5 at once and 20 over one second, and with a life of 2 seconds none has
    // died yet.
    EXPECT_NEAR(emitter->ParticleCount(), 25, 1);
    RunSeconds(emitter->Duration() - 2 + 0.05);
    EXPECT_FALSE(emitter->IsPlaying());

    // Equal to the first value after the same seed, so the emitter drew none from the shared
    // stream.
    const float next = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(next, Random::Value());
}

TEST_F(ParticleTest, ATrailBelowAnEmitterPlaysWithItAndCountsInItsOwnUnits) {
    const Ref<Node> star = Build(R"(
node Star scale=0.01
  ParticleEmitter playOnEnable=false
  node Trail
    ParticleEmitter playOnEnable=false ratePerDistance=0.1 loop=true
)");
    star->Get<ParticleEmitter>()->Play();
    // This jump happens before the first frame and must leave no trail. The next move is 205 of
    // the star's own units, and a tenth of that makes 20 whole particles.
    star->SetPosition({50, 0});
    RunFrames();
    star->SetPosition({50, 2.05f});
    RunFrames();
    EXPECT_EQ(star->Find("Trail")->Get<ParticleEmitter>()->ParticleCount(), 20);
}

TEST_F(ParticleTest, TheBurstsPicturesAreFoundUnderSleepingNodesOnceEach) {
    MountContent();
    const Ref<Node> effect = Build(R"(
node Effect
  ParticleEmitter sprites=[Kit/Star Kit/Dot]
  node Later active=false
    ParticleEmitter sprites=[Kit/Dot Kit/Ring] playOnEnable=false
)");
    std::vector<std::shared_ptr<Texture>> expected;
    for (const char* name : {"Kit/Star", "Kit/Dot", "Kit/Ring"})
        expected.push_back(Assets::Find<Sprite>(name)->texture);
    // Pictures come in the order they are met; Dot is listed twice but found once.
    EXPECT_EQ(ParticlePictures(*effect), expected);
}

}  // namespace
}  // namespace nuvora
