/*
 * Checks the small components that decorate objects: effects that start late, spins, growth,
 * bursts on destruction, and animator parameters and clips that change with time. Each test spawns
 * its objects from JSON, steps simulated time and compares what it finds with the delays and
 * lengths written there. Where the JSON gives a range, both ends are equal, which takes chance out
 * of the result. Times are checked a little before and after the moment, or with a tolerance,
 * because changes fall on whole frames.
 */
#include <set>

#include "creatures/animation/change_animation_speed_machine.h"
#include "creatures/animation/change_animation_with_delay.h"
#include "creatures/animation/change_int_with_delay.h"
#include "creatures/animation/random_delay_before_start.h"
#include "creatures/animation/take_damage_animation_state.h"
#include "creatures/effects/effect_generate_info.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/effects/rotate_over_lifetime.h"
#include "creatures/effects/scale_over_lifetime.h"
#include "creatures/effects/spawn_particle_on_destroy.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model_renderer.h"
#include "support/engine_test.h"

namespace game {

using DecorationTest = EngineTest;

TEST_F(DecorationTest, DelayedRecipeHandsOverAStoppedEffectThatPlaysAndGoes) {
    const EffectGenerateInfo recipe{
        .effect = Spawn<EffectHandler>(R"({"extends": "effects/hit"})"), .parent = {}, .delay = 0.5f};
    const Handle<EffectHandler> effect = recipe.CreateAndPlayEffect(RIGHT);
    // The delay of 0.5 is checked from both sides: nothing plays at 0.4, and at 0.55 the effect
    // does.
    StepSeconds(0.4f);
    EXPECT_FALSE(effect->IsPlaying());
    StepSeconds(0.15f);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->Owner().Position(), RIGHT);
    StepSeconds(3.1f);
    // The handle turns empty because the effect's object is gone once it has played out.
    EXPECT_FALSE(effect);
    // A recipe without an effect gives null, so callers have to expect that.
    EXPECT_EQ(EffectGenerateInfo().CreateAndPlayEffect(), nullptr);
}

TEST_F(DecorationTest, SpinsWholeTurnsGrowsAndLeavesABurst) {
    SceneObject& object = Spawn(R"({
        "RotateOverLifetime": {"isRotateOnStart": true, "rotateCount": 2, "rotateAngles": [[0, 90, 0], [0, 90, 0]], "rotateAnimation": {"duration": 1}},
        "ScaleOverLifetime": {"isScaleOnStart": true, "endScale": [2, 2]},
        "SpawnParticleOnDestroy": {"onDestroyParticleTemplate": "@effects/hit", "destroyChance": 1}})");
    float turned = 0.f;
    for (int frame = 0; frame < 70; ++frame) {
        const float before = object.EulerAngles().y;
        Step();
        // An angle read at the end could not tell whole turns apart, so the turn of each frame is
        // added up. DeltaAngle takes the shorter way round, which is right as long as one frame
        // turns less than 180 degrees.
        turned += DeltaAngle(before, object.EulerAngles().y);
    }
    // Two whole turns and the 90 degrees from rotateAngles: 2 * 360 + 90 = 810.
    EXPECT_NEAR(turned, 810.f, 0.1f);
    EXPECT_EQ(object.LocalScale(), Vector3(2.f));

    Destroy(object);
    // The burst is looked for two frames after the destruction; a destroyChance of 1 makes it
    // certain to come.
    Step(2);
    EXPECT_TRUE(Scenes::FindFirst<EffectHandler>());
}

TEST_F(DecorationTest, ParameterAndClipsAlternate) {
    SceneObject& object = Spawn(R"({
        "Animator": {"controller": "plans/blob"},
        "ChangeIntWithDelay": {"animator": ".", "changeIntWithDelayInfo": ["Mood", 1, 3, 0, [0.05, 0.05], [0.05, 0.05]]},
        "ClipPlayer": {"clips": {"idle": {"loop": true}, "peck": {"loop": true}}},
        "ChangeAnimationWithDelay": {"animationClip": ".", "changeAnimationWithDelayInfo": ["idle", "peck", [0.3, 0.3], [0.1, 0.1]]}})");
    std::set<int> moods;
    int peckingFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        moods.insert(object.GetComponent<Animator>()->GetInteger("Mood"));
        peckingFrames += object.GetComponent<ClipPlayer>()->IsPlaying("peck");
    }
    // The set shows which values occurred, not their order: 1 to 3, and the 0 in between.
    EXPECT_THAT(moods, testing::ElementsAre(0, 1, 2, 3));
    // Idle lasts 0.3 and peck 0.1, so peck fills a quarter of the time: 100 of 400 frames. The
    // tolerance covers changes that fall between frames and a cycle cut short at the end.
    EXPECT_NEAR(peckingFrames, 100, 15);
}

TEST_F(DecorationTest, ACreatureAddsAClipToItsBodyPlanAndKeepsThePlansOwn) {
    // A model that no camera sees is not posed, and the arm angles below would stay at rest.
    Spawn(R"({"position": [0, 1, -8], "Camera": {"isMain": true}})");
    Animator& animator =
        Spawn<Animator>(R"({"ModelRenderer": {"model": "creatures/monkey"}, "Animator": {"controller": {
        "extends": "plans/two_legged",
        "clips": {"wave": {"length": 1, "tracks": {"arm_r": {"roll": [0, 120, 90, 120, 0]}}}},
        "states": {"Greet": {"clip": "wave", "layered": true, "next": "rest"}}}}})");
    const ModelRenderer& waver = *animator.Owner().GetComponent<ModelRenderer>();
    // Gives the size of a bone's turn from its rest pose, without axis or direction.
    const auto degrees = [&](std::string_view bone) {
        return glm::degrees(glm::angle(waver.Pose()[static_cast<size_t>(waver.Data().FindBone(bone))].rotation));
    };
    Step(3);
    animator.SetTrigger("Greet");
    StepSeconds(0.3f);
    EXPECT_EQ(animator.CurrentState().name, AnimationId("Greet"));
    EXPECT_GT(degrees("arm_r"), 60.f);
    // The clip has a track for the right arm only, so the layered state must leave the left one
    // nearly as it was.
    EXPECT_LT(degrees("arm_l"), 30.f);

    StepSeconds(1.f);
    // Neither Movement nor Bite stands in the JSON above. Both come from the extended plan, so
    // reaching them shows that adding a state has not replaced the plan's own.
    EXPECT_EQ(animator.CurrentState().name, AnimationId("Movement"));
    animator.SetTrigger("Bite");
    Step(2);
    EXPECT_EQ(animator.CurrentState().name, AnimationId("Bite"));
}

TEST_F(DecorationTest, StateStartsLateOnlyOnceAndDrivesItsParameter) {
    auto& animator =
        Spawn<Animator>(R"({"Animator": {"controller": {"clips": {"Movement": {"length": 1}}, "states": {"Movement": {
        "behaviours": {"RandomDelayBeforeStart": {"delay": [0.5, 0.5]}, "ChangeAnimationSpeedMachine": {"animationSpeedOverTime": "linear"}}}}}}})");
    StepSeconds(1.f);
    // Of the one second, 0.5 went by in the delay, so the clip of length 1 is halfway and the
    // linear curve gives 0.5.
    EXPECT_NEAR(animator.GetFloat("AttackSpeed"), 0.5f, 0.08f);
    animator.Play("Movement");
    StepSeconds(0.25f);
    // Played again without a delay, the state is a quarter through. If the delay came back, the
    // value would not have moved on yet.
    EXPECT_NEAR(animator.GetFloat("AttackSpeed"), 0.25f, 0.05f);
}

TEST_F(DecorationTest, HitStateReportsItsEnd) {
    auto& animator = Spawn<Animator>(R"({"Animator": {"controller": {
        "clips": {"Movement": {"loop": true}, "Damage": {"length": 0.5}},
        "states": {"Movement": {}, "Damage": {"next": "Movement", "behaviours": {"TakeDamageAnimationState": {}}}}}}})");
    int ends = 0;
    animator.GetBehaviour<TakeDamageAnimationState>()->OnExit.Add(this, [&] { ++ends; });
    animator.SetTrigger("Damage");
    StepSeconds(0.3f);
    // The Damage clip lasts 0.5, so at 0.3 the state has not been left yet.
    EXPECT_EQ(ends, 0);
    StepSeconds(0.7f);
    EXPECT_EQ(ends, 1);
}

}  // namespace game
