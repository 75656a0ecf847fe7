/*
 * Moves the camera with its creature, shakes it and fits its view to the screen, then compares
 * poses, fields of view and counts of events. LevelCamera tests begin with a creature already
 * announced through Level::OnCreatePlayer, which is how the controller learns whom to follow.
 * CameraScaling tests have no level camera; they resize the screen first and spawn their own
 * cameras afterwards.
 */
#include "engine/render/camera.h"
#include "core/camera/camera_controller.h"
#include "core/camera/camera_shaker.h"
#include "core/camera/scaling/camera_scaler.h"
#include "core/level/level.h"
#include "engine/input/screen.h"
#include "game_support/matchers.h"
#include "support/engine_test.h"

namespace game {

class LevelCamera : public EngineTest {
protected:
    LevelCamera() {
        camera.SetOffsetLocation({{0, 10, -5}, {60, 0, 0}});
        // The members are initialized before this body runs, so the camera already exists and can
        // hear the event.
        Level::OnCreatePlayer.Raise(creature);
    }

    CameraController& camera = Spawn<CameraController>(R"({"extends": "level/camera"})");
    SceneObject& creature = Spawn(R"({"position": [30, 0, 0]})");
};

using CameraScaling = EngineTest;

TEST_F(LevelCamera, GlidesToItsOffsetAndSaysSoOnce) {
    int settlings = 0;
    CameraController::OnNeedRecalculateOcclusionField.Add(this, [&] { ++settlings; });
    camera.SnapToPlayer(true);
    // The glide starts 10 above its goal: the creature at (30, 0, 0) plus the offset (0, 10, -5)
    // gives (30, 10, -5).
    EXPECT_THAT(camera.Owner().Position(), IsAt(30, 20, -5));
    StepSeconds(2.f);
    EXPECT_THAT(camera.Owner().Position(), IsAt(30, 10, -5));
    EXPECT_EQ(settlings, 1);
    EXPECT_TRUE(camera.IsObjectInCameraBounds(creature.Position(), 0.f));
    EXPECT_FALSE(camera.IsObjectInCameraBounds(ZERO, 0.1f));
}

TEST_F(LevelCamera, FollowsHeightAgainForEachNewCreature) {
    camera.SnapToPlayer(false);
    CameraController::IsYFollowEnabled = false;
    creature.SetPosition({31, 4, 0});
    StepSeconds(1.f);
    EXPECT_NEAR(camera.Owner().Position().y, 10.f, 0.01f);

    // Announcing a creature, even the same one, turns the following of height on again. The camera
    // then rises to 4 + 10 = 14, while before it stayed at 10.
    Level::OnCreatePlayer.Raise(creature);
    StepSeconds(1.f);
    EXPECT_THAT(camera.Owner().Position(), IsAt(31, 14, -5));
}

TEST_F(LevelCamera, ComesBackToItsAnglesAfterShakesThatOverlap) {
    StepSeconds(1.f);
    camera.Shake({Vector3(10), 0.5f});
    StepSeconds(0.1f);
    EXPECT_GT(Angle(camera.Owner().Rotation(), FromEuler(60, 0, 0)), 1.f);
    // The second shake begins while the first still holds the camera off its angles. Had it taken
    // those for the angles to return to, the camera would stay tilted.
    camera.Shake({Vector3(10), 0.5f});
    StepSeconds(1.f);
    EXPECT_LT(Angle(camera.Owner().Rotation(), FromEuler(60, 0, 0)), 0.1f);
}

TEST_F(LevelCamera, IsShakenByARestingBodyOnlyUnderAnIdWithoutTheSpeedCheck) {
    auto& shaker = Spawn<CameraShaker>(
        R"({"Body": {"useGravity": false}, "CameraShaker": {"rigidbody": ".", "additionalShakeInfo": [
        {"id": 2, "isCheckingVelocity": false, "isOverridingShake": true, "overrideInfo": {"shakeDuration": 3}}]}})");
    std::vector<float> durations;
    CameraShaker::OnNeedShake.Add(
        this, [&](const ShakeInfo* info) { durations.push_back(info ? info->shakeDuration : 0.f); });
    // The body has no gravity and rests, so ids 0 and 7, which have no entry of their own, fail
    // the speed check. Id 2 waives it and brings its own duration, which leaves a single event of
    // 3 s.
    for (int id : {0, 2, 7}) shaker.Shake(id);
    EXPECT_THAT(durations, testing::ElementsAre(3.f));
}

TEST_F(CameraScaling, WidensTheViewOnTallScreensWithoutCompounding) {
    struct Case {
        Vector2Int screen;
        std::string_view mode;
        float fieldOfView;
    };
    // The numbers fit a 9:16 norm: 0.5625 / (1080 / 2340) = 1.21875, and 60 * 1.21875 = 73.1,
    // while 60 * (1 + log2(1.21875)) = 77.1. At 3:4 the screen is wider than the norm and the view
    // stays at 60.
    for (const Case& c : {Case{{1080, 2340}, "LinearScaling", 73.1f},
                          {{1080, 2340}, "LogarithmScaling", 77.1f},
                          {{768, 1024}, "LogarithmScaling", 60.f},
                          {{1080, 2340}, "None", 60.f}}) {
        Screen::Resize(c.screen.x, c.screen.y);
        auto& scaler = Spawn<CameraScaler>(Format(
            R"({{"Camera": {{"fieldOfView": 60}}, "CameraScaler": {{"mainCameras": [["."]], "scalingMode": "{0}"}}}})",
            c.mode));
        scaler.SetScaleMultiplier(3.f);
        scaler.SetScaleMultiplier(0.5f);
        // Doubling undoes the last multiplier of 0.5. If the multipliers compounded, 3 * 0.5 would
        // leave a view three times too wide.
        EXPECT_NEAR(scaler.Owner().GetComponent<Camera>()->fieldOfView * 2.f, c.fieldOfView, 0.05f) << c.mode;
    }
}

TEST_F(LevelCamera, IsFittedAndMeasuredAgainWhenTheWindowIsResized) {
    // The camera has to settle first, or its arrival would be counted as a settling of the resize.
    StepSeconds(3.f);
    CameraScaler::Instance().SetScaleMultiplier(1.2f);
    const float before = camera.GetCamera().fieldOfView;
    int settlings = 0;
    CameraController::OnNeedRecalculateOcclusionField.Add(this, [&] { ++settlings; });

    Screen::Resize(400, 960);
    Step(5);
    EXPECT_GT(camera.GetCamera().fieldOfView, before + 1.f);
    EXPECT_EQ(settlings, 1);
    Screen::Resize(540, 960);
    // No step comes before this check, so the view is fitted within the resize itself; the new
    // measurement above needed a few frames.
    EXPECT_NEAR(camera.GetCamera().fieldOfView, before, 0.01f);
}

TEST_F(CameraScaling, FitsFlatViewsAndObjectsToATablet) {
    Screen::Resize(1536, 2048);
    Spawn(R"({"Canvas": {}, "TabletCanvasScaler": {}})");
    auto& camera = Spawn<Camera>(R"({
        "Camera": {"isOrthographic": true, "orthographicSize": 10}, "TabletCameraScaler": {"camera": "."},
        "EnableDepthBuffer": {}, "ObjectScalerByResolution": {}})");
    Step();
    EXPECT_NEAR(camera.orthographicSize, 8.646f, 0.01f);
    // The object takes its scale from the same screen: 0.75 in each direction at 1536 by 2048.
    EXPECT_THAT(camera.Owner().LocalScale(), IsAt(0.75f, 0.75f, 0.75f));
    EXPECT_TRUE(camera.isDepthEnabled);
}

}  // namespace game
