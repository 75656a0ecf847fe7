/*
 * Spawns scene components from JSON and checks how they behave once the simulation runs. Each test
 * builds its own small scene and drives it through moves, events, static calls or enable switches.
 * It then lets frames or seconds pass and compares positions, counters or collected strings. Time
 * matters throughout: what a component did is read only after the steps that give it the chance to
 * act. Two tests also pass a template folder to the content checker, to show that a setup is
 * reported there as a fault.
 */
#include "core/components/font_manager.h"
#include "core/components/local_collider.h"
#include "core/components/local_trigger.h"
#include "core/components/temporary_object.h"
#include "core/components/walking_tracer.h"
#include "core/haptics/haptics_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/font.h"
#include "game_support/matchers.h"
#include "harness/check/content_check.h"
#include "publisher/sdk/quor_kit.h"
#include "support/engine_test.h"

namespace game {

using SharedComponents = EngineTest;

TEST_F(SharedComponents, TheMainFontFallsBackOnTheFontOfThePlayersLanguageAlone) {
    const std::string language = EnumName(QuorKit::getCurrentLanguage());
    // Afrikaans stands for a language that is not in use, so the data below proves nothing on a
    // device set to it; the assertion ends the test there.
    ASSERT_NE(language, "Afrikaans");
    Spawn(fmt::format(R"({{"FontManager": {{"mainFont": "main", "overridenFontsInfo": [
        {{"systemLanguage": "Afrikaans", "fontPath": "main"}}, {{"systemLanguage": "{}", "fontPath": "Assets/Resources/body.asset"}}]}}}})",
                      language));
    // Of the two entries only the one for the current language may be added, hence exactly one
    // fallback. The asset path in that entry leads to the same font as the short name "body".
    Font& main = *Resources::Load<Font>("main");
    ASSERT_EQ(main.fallbacks.size(), 1u);
    EXPECT_EQ(static_cast<Font*>(main.fallbacks[0]), Resources::Load<Font>("body"));

    // The main font is the same loaded resource as before and still carries the fallback from the
    // first manager. With no entry for the current language, the second manager has to leave the
    // list empty.
    Spawn(
        R"({"FontManager": {"mainFont": "main", "overridenFontsInfo": [{"systemLanguage": "Afrikaans", "fontPath": "body"}]}})");
    EXPECT_THAT(main.fallbacks, testing::IsEmpty());
}

TEST_F(SharedComponents, ALocalTriggerNamesBothColliders) {
    auto& trigger =
        Spawn<LocalTrigger>(R"({"name": "Gate", "SphereCollider": {"isTrigger": true}, "LocalTrigger": {}})");
    std::vector<std::string> contacts;
    // The trigger's own collider comes first and the visitor second, so swapping the parameters
    // would record "Gate in Guest".
    trigger.OnEnterTrigger.Add(this, [&](Collider& own, Collider& other) {
        contacts.push_back(other.Owner().Name() + " in " + own.Owner().Name());
    });
    trigger.OnExitTrigger.Add(this, [&] { contacts.emplace_back("out"); });

    SceneObject& guest = Spawn(R"({"name": "Guest", "SphereCollider": {}})");
    Step(3);
    guest.SetPosition({9, 0, 0});
    Step(3);
    // The guest returns to the spot where it was first noticed. A third entry would appear in the
    // list if the disabled component still reported contacts.
    trigger.Disable();
    guest.SetPosition(ZERO);
    Step(3);
    EXPECT_THAT(contacts, testing::ElementsAre("Guest in Gate", "out"));
}

TEST_F(SharedComponents, FollowersKeepTheirRelationOnTheChosenAxes) {
    // Both followers start at an offset of (0, 1, 2). "Turning" lets its offset turn with the
    // leader: a yaw of 90 makes it (2, 1, 0), which gives x 7 and z 5 while y stays 1. "Rigid"
    // adds the unturned offset, which gives y 6 and z 7 while x stays 0.
    SceneObject& root = Spawn(R"({"children": {
        "Leader": {},
        "Turning": {"position": [0, 1, 2], "LocalPositionFollower": {"followTransform": "Leader", "isFollowByX": true, "isFollowByZ": true}},
        "Rigid": {"position": [0, 1, 2], "LocalPositionFollower": {"followTransform": "Leader", "transformType": "TransformDirection", "isFollowByY": true, "isFollowByZ": true}}
    }})");
    // One frame passes with the leader still at the origin, because the expected positions are
    // based on the offsets from that pose.
    Step();
    root.Find("Leader")->SetPositionAndRotation({5, 5, 5}, FromEuler(0, 90, 0));
    Step();
    EXPECT_THAT(root.Find("Turning")->Position(), IsAt(7, 1, 5));
    EXPECT_THAT(root.Find("Rigid")->Position(), IsAt(0, 6, 7));
}

TEST_F(SharedComponents, ATemporaryObjectCountsFromItsLastEnabling) {
    // The object disappears during the test, so it is held by a handle, which turns false once its
    // target is gone; a plain reference would dangle.
    const Handle<TemporaryObject> temporary = Spawn<TemporaryObject>(R"({"TemporaryObject": {"lifeDuration": 1}})");
    StepSeconds(0.8f);
    temporary->SetEnabled(false);
    temporary->SetEnabled(true);
    // By now 1.6 seconds have passed in total, more than the lifetime of 1, but only 0.8 since the
    // re-enabling. The next 0.3 bring that to 1.1 and end it.
    StepSeconds(0.8f);
    EXPECT_TRUE(temporary);
    StepSeconds(0.3f);
    EXPECT_FALSE(temporary);
}

TEST_F(SharedComponents, FootprintsAreReusedAndGoWithTheirMaker) {
    AddContent("templates/print.json", R"({"rotation": [90, 0, 0], "SpriteRenderer": {}})");
    auto& tracer = Spawn<WalkingTracer>(R"({"rotation": [0, 90, 0], "WalkingTracer": {"footPrintTemplate": "@print",
        "footTransforms": {"BackLeft": "."}, "transformWithRotation": ".", "maxPlacedFootPrints": 4}})");
    for (int step = 0; step < 9; ++step) SendClipEvent(tracer.Owner(), {.name = "CastFootPrint", .number = 2});

    // Nine prints under a limit of four leave four visible and one inactive, so five copies served
    // all nine.
    EXPECT_EQ(Scenes::FindAll<SpriteRenderer>().size(), 4u);
    EXPECT_EQ(Scenes::FindAll<SpriteRenderer>(Include::Inactive).size(), 5u);
    // The template's pitch of 90 lays the sprite flat with its up axis pointing forward, and the
    // maker's yaw of 90 then turns that axis to +X.
    EXPECT_THAT(Scenes::FindFirst<SpriteRenderer>()->Owner().Up(), IsAt(1, 0, 0));
    DestroyOwner(&tracer);
    Step(2);
    EXPECT_THAT(Scenes::FindAll<SpriteRenderer>(Include::Inactive), testing::IsEmpty());
}

TEST_F(SharedComponents, VibrationsKeepTheirGapAndObeyTheSwitch) {
    Spawn(R"({"HapticsManager": {"minDelayBetweenTaptic": 0.1}})");
    // The second request comes 0.05 seconds after the first, inside the gap of 0.1, and is dropped
    // rather than postponed. Counts are absolute, so the test relies on PlayCount starting from
    // zero.
    HapticsManager::Haptic(HapticPreset::Success);
    StepSeconds(0.05f);
    HapticsManager::Haptic(HapticPreset::Success);
    EXPECT_EQ(Haptics::PlayCount(), 1);

    // Half a second of a loop at 0.2 adds two plays, at 0.2 and 0.4, and none at its start, which
    // still falls inside the gap.
    HapticsManager::HapticLoop(HapticPreset::Selection, 0.2f, this);
    StepSeconds(0.5f);
    EXPECT_EQ(Haptics::PlayCount(), 3);
    // Switching haptics off mutes the loop without ending it. Two beats pass silently in 0.4
    // seconds, and the next one after switching on again makes the fourth play.
    HapticsManager::SetIsHapticEnable(false);
    StepSeconds(0.4f);
    HapticsManager::SetIsHapticEnable(true);
    StepSeconds(0.2f);
    HapticsManager::StopHapticLoop(this);
    StepSeconds(1.f);
    EXPECT_EQ(Haptics::PlayCount(), 4);
}

TEST_F(SharedComponents, AHapticButtonVibratesWhenItIsClickedAndIsRefusedWithoutAButton) {
    Spawn<Button>(R"({"UiImage": {}, "Button": {}, "HapticButton": {}})").OnClick.Raise();
    EXPECT_EQ(Haptics::PlayCount(), 1);

    AddContent("templates/mute/plate.json", R"({"UiImage": {}, "HapticButton": {}})");
    EXPECT_THAT(harness::CheckContent("templates/mute").faults,
                testing::ElementsAre(testing::EndsWith("HapticButton: a Button is needed on its object")));
    TakeErrors();
}

TEST_F(SharedComponents, ALocalColliderReportsWhatLandsOnItWhileItIsOn) {
    auto& floor = Spawn<LocalCollider>(R"({"BoxCollider": {}, "LocalCollider": {}})");
    int landings = 0;
    floor.OnEnterCollision.Add(this, [&] { ++landings; });
    // Each ball gets a second to fall and is then destroyed, so the following drop meets an empty
    // floor and counts on its own.
    const auto dropBall = [&] {
        SceneObject& ball = Spawn(R"({"position": [0, 1.2, 0], "SphereCollider": {}, "Body": {}})");
        StepSeconds(1.f);
        Destroy(ball);
    };

    floor.Disable();
    dropBall();
    EXPECT_EQ(landings, 0);
    floor.Enable();
    dropBall();
    EXPECT_EQ(landings, 1);
}

TEST_F(SharedComponents, ClipSpeedsAreSetByNameAndUnknownNamesSkipped) {
    // The unknown "soar" stands first to show that skipping it does not keep "flap" from being
    // set. At speed 2 the clip of one second lasts 0.5, so it still plays at 0.4 and has ended at
    // 0.6.
    auto& clips = Spawn<ClipPlayer>(R"({"ClipPlayer": {"clips": {"flap": {"length": 1}}},
        "ChangeAnimationSpeed": {"animationNames": [["soar", 9], ["flap", 2]]}})");
    clips.Play("flap");
    StepSeconds(0.4f);
    EXPECT_TRUE(clips.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(clips.IsPlaying());

    // The same pair of components that runs without trouble above is a fault when checked as
    // content.
    AddContent("templates/wings/bird.json", R"({"ClipPlayer": {"clips": {"flap": {"length": 1}}},
        "ChangeAnimationSpeed": {"animationNames": [["soar", 9], ["flap", 2]]}})");
    EXPECT_THAT(harness::CheckContent("templates/wings").faults,
                testing::ElementsAre(testing::EndsWith("the ClipPlayer has no clip \"soar\"")));
    TakeErrors();
}

}  // namespace game
