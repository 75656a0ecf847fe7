/*
 * Runs particle systems and a trail frame by frame and checks how many particles live, where they
 * are and what gets drawn. Each system comes from a JSON recipe with one layer, and the fixture
 * adds a camera so that the rendering statistics have something to count. The expected numbers
 * follow from the recipe: a steady stream holds its rate times its life, and a burst holds its
 * count until its life is over.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/rendering.h"
#include "support/engine_test.h"

namespace engine {

class ParticleTest : public EngineTest {
protected:
    ParticleTest() { Spawn(R"({"position": [0, 0, -20], "Camera": {}})"); }

    ParticleSystem& SpawnSystem(std::string_view layer, std::string_view keys = "", SceneObject* parent = nullptr) {
        // The doubled braces are literal ones for fmt. Keys are put in just before "recipe", so
        // they must end in a comma unless they are empty.
        return Spawn<ParticleSystem>(
            fmt::format(R"({{"ParticleSystem": {{{} "recipe": {{"layers": [{}]}}}}}})", keys, layer), parent);
    }
};

TEST_F(ParticleTest, ABurstTakesThePlaceAndColourGivenAfterItsCreationAndThenEnds) {
    Random::Seed(5);
    ParticleSystem& burst = SpawnSystem(R"({"count": 12, "life": 0.5})");
    burst.Play();
    // Set after Play yet still used, since the particles are born in a later step and not in Play
    // itself.
    burst.Owner().SetPosition(UP);
    burst.startColor = {1, 0, 0, 1};
    Step(2);

    ASSERT_EQ(burst.Particles().size(), 12u);
    EXPECT_EQ(burst.Particles()[0].position, UP);
    EXPECT_EQ(burst.Particles()[0].color, burst.startColor);
    // Twelve particles of two triangles each.
    EXPECT_EQ(Rendering::Stats().triangles, 24);

    StepSeconds(0.55f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(Rendering::Stats().drawCalls, 0);
    const float drawn = Random::Value();
    Random::Seed(5);
    // The seed is set again, so this is the first value after it; equality means that the effect
    // drew none in between.
    EXPECT_EQ(drawn, Random::Value()) << "effects leave the game's random numbers alone";
}

TEST_F(ParticleTest, LoopsPlayStopAndClearWithTheirChildren) {
    constexpr std::string_view LOOP = R"("isLooping": true, "playOnEnable": false,)";
    ParticleSystem& parent = SpawnSystem(R"({"rate": 20, "life": 0.5})", LOOP);
    ParticleSystem& child = SpawnSystem(R"({"rate": 20, "life": 0.5})", LOOP, &parent.Owner());
    Step(10);
    EXPECT_FALSE(child.IsPlaying());

    parent.Play();
    StepSeconds(2.5f);
    // 20 particles a second that live for half a second make 10 at a time.
    EXPECT_NEAR(child.Particles().size(), 10, 1);
    // Parent and child are drawn together in a single call.
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);

    parent.Stop();
    StepSeconds(0.25f);
    // Stop ends the births but lets living particles age, so after half a life about half of them
    // remain. Clear ends the rest at once.
    EXPECT_NEAR(child.Particles().size(), 5, 1);
    parent.Clear();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleTest, ActivationStartsItAfreshButShowingItDoesNot) {
    ParticleSystem& burst = SpawnSystem(R"({"count": 3, "life": 5})");
    Step(2);
    burst.SetEnabled(false);
    Step();
    EXPECT_EQ(Rendering::Stats().drawCalls, 0);
    burst.SetEnabled(true);
    Step();
    // Switching the component off hides the burst without ending it; a restart would show up as
    // another three particles.
    EXPECT_EQ(burst.Particles().size(), 3u);

    burst.Owner().SetActive(false);
    EXPECT_FALSE(burst.IsPlaying());
    burst.Owner().SetActive(true);
    // Making the object active again starts the burst anew without a call to Play, as it did when
    // it was spawned.
    Step();
    EXPECT_EQ(burst.Particles().size(), 3u);
}

TEST_F(ParticleTest, APlacedBoxBearsItsLayerThereAsDenselyAsTheRecipesBox) {
    ParticleSystem& weather =
        SpawnSystem(R"({"rate": 200, "life": 1, "form": "Box", "box": [2, 1, 2], "offset": [0, 0.5, 0]})",
                    R"("isLooping": true, "prewarm": true,)");
    const auto expectWithin = [this, &weather](const ParticleBox& box, float count) {
        // Longer than the life of one second, so no particle born in the previous box is left to
        // be measured.
        StepSeconds(1.2f);
        EXPECT_NEAR(static_cast<float>(weather.Particles().size()), count, 0.1f * count);
        // Starts from a particle and not from the origin, which would otherwise stretch the
        // bounds.
        Bounds bounds{weather.Particles()[0].position, ZERO};
        for (const Particle& particle : weather.Particles()) bounds.Encapsulate(particle.position);
        EXPECT_NEAR(bounds.center.x, box.center.x, 0.1f);
        EXPECT_NEAR(bounds.center.z, box.center.z, 0.1f);
        EXPECT_NEAR(bounds.Size().x, box.size.x, 0.1f);
        EXPECT_NEAR(bounds.Size().z, box.size.z, 0.1f);
    };
    expectWithin(weather.Box(0), 200.f);

    const ParticleBox wider{{1.5f, 0.5f, -0.5f}, {4.f, 1.f, 3.f}};
    weather.PlaceBox(0, wider);
    EXPECT_EQ(weather.Box(0).center, wider.center);
    // The recipe's box holds 2 × 1 × 2 = 4 cubic units and this one 4 × 1 × 3 = 12, so equal
    // density takes three times the 200 particles.
    expectWithin(wider, 600.f);

    weather.ResetBoxes();
    expectWithin({{0.f, 0.5f, 0.f}, {2.f, 1.f, 2.f}}, 200.f);
}

TEST_F(ParticleTest, ATrailCoversTheWayOfItsLastMoments) {
    TrailRenderer& trail = Spawn<TrailRenderer>(R"({"TrailRenderer": {"time": 0.5, "width": 0.01}})");
    for (int frame = 0; frame < 60; ++frame) {
        trail.Owner().SetPosition(UP * 0.1f * static_cast<float>(frame));
        Step();
    }
    // 0.1 units a frame is 6 a second, so the last half second covers 3 units.
    EXPECT_NEAR(trail.WorldBounds().Size().y, 3.0f, 0.3f);
    EXPECT_GT(Rendering::Stats().triangles, 10);

    // The object now rests for longer than the trail's time, so the old points must expire and the
    // trail shrink to nearly nothing.
    StepSeconds(0.6f);
    EXPECT_LT(trail.WorldBounds().Size().y, 0.1f);
}

}  // namespace engine
