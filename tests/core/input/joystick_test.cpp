/*
 * Posts pointer events and checks what the joystick, the drag controller and the tap controller
 * make of them. Posted events take effect in the next Step, so each press or move is followed by
 * one before anything is read. The joystick is read directly, while drags and taps arrive through
 * static events that the tests subscribe to.
 */
#include "core/input/drag_controller.h"
#include "core/input/floating_joystick.h"
#include "core/input/tap_controller.h"
#include "core/level/level.h"
#include "core/math/location.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game_support/matchers.h"
#include "support/engine_test.h"

namespace game {

class TouchInput : public EngineTest {
protected:
    static constexpr Vector2 PRESS{200.f, 500.f};
    static constexpr float RADIUS = 65.f;  // of the shipped ring, in pixels

    SceneObject& AddToCanvas(std::string_view json) {
        SceneObject& element = Spawn(json, &Spawn(R"({"extends": "theme/canvas", "EventSystem": {}})"));
        Step();
        return element;
    }
    void PressJoystick(std::string_view settings = "{}") {
        joystick = AddToCanvas(Format(R"({{"extends": "hud/joystick", "FloatingJoystick": {0}}})", settings))
                       .GetComponent<Joystick>();
        // Taken before the press moves the ring, because the release has to bring it back to
        // exactly this place.
        restingPlace = RingCenter();
        Input::PostPointerDown(PRESS);
        Step();
    }
    // The offset is in ring radii and counts from the press, not from the ring's present center or
    // the last finger position: {3, 0} puts the finger at x = 200 + 3 * 65 = 395.
    void MoveTo(Vector2 radii) {
        Input::PostPointerMove(PRESS + radii * RADIUS);
        Step();
    }
    Vector3 Direction() const { return {joystick->Direction(), 0.f}; }
    Vector3 RingCenter() const { return joystick->Owner().Find("Ring")->Position(); }

    Handle<Joystick> joystick;
    Vector3 restingPlace;
};

TEST_F(TouchInput, TheRingJumpsToThePressAndIsDraggedAlong) {
    PressJoystick(R"({"deadZone": 0.3})");
    EXPECT_THAT(RingCenter(), IsAt(200, 500, 0));
    MoveTo({0.25f, 0});
    EXPECT_THAT(Direction(), IsAt(0, 0, 0));
    MoveTo({0, -0.5f});
    // Outside the dead zone the deflection is passed on as it is. Stretching the range from 0.3 to
    // 1 over the whole scale would give about -0.29 here.
    EXPECT_THAT(Direction(), IsAt(0, -0.5f, 0));
    MoveTo({3, 0});
    EXPECT_THAT(Direction(), IsAt(1, 0, 0));
    // The direction is cut to length 1, and the ring follows by the excess of 3 - 1 = 2 radii,
    // which leaves the finger on its rim.
    EXPECT_THAT(RingCenter(), IsAt(200 + 2 * RADIUS, 500, 0));

    Input::PostPointerUp();
    Step();
    EXPECT_THAT(Direction(), IsAt(0, 0, 0));
    EXPECT_EQ(RingCenter(), restingPlace);
}

TEST_F(TouchInput, ASnappedStickHasEightDirections) {
    PressJoystick(R"({"snapX": true, "snapY": true, "isCenterStatic": true})");
    // The angle picks the nearest of eight directions: {0.3, 0.95} is about 17.5 degrees off the
    // vertical, less than half of a 45 degree step, and so counts as straight up. A diagonal gives
    // 1 on both axes and is not shortened to length 1.
    for (const auto& [finger, direction] : {std::pair<Vector2, Vector2>{{0.3f, 0.95f}, {0, 1}},
                                            {{0.7f, 0.7f}, {1, 1}},
                                            {{-2, 0.5f}, {-1, 0}},
                                            {{-0.1f, -3}, {0, -1}}}) {
        MoveTo(finger);
        EXPECT_THAT(Direction(), IsAt(direction.x, direction.y, 0));
    }
    // Two of the moves went far beyond the rim, but a static center does not follow them.
    EXPECT_THAT(RingCenter(), IsAt(200, 500, 0));
}

TEST_F(TouchInput, ARespawnLetsGoOfAHeldFinger) {
    PressJoystick();
    MoveTo({1, 0});
    Level::OnRestart.Raise();
    // The finger is still down and moving, yet it must not steer the new life until it is pressed
    // again.
    MoveTo({0, 1});
    EXPECT_THAT(Direction(), IsAt(0, 0, 0));
}

TEST_F(TouchInput, DragsArePublishedInFractionsOfTheScreen) {
    AddToCanvas(
        R"({"UiImage": {}, "DragController": {"usualSensor": [10, 1], "minDragForActive": 0.01, "defaultZOffset": 2}})");
    std::vector<Vector3> deltas;
    DragController::OnProcessDrag.Add(this, [&](Vector2, Vector2 delta) { deltas.emplace_back(delta, 0.f); });
    Input::PostPointerDown({100, 100});
    // The first move repeats the place of the press, so the finger has not yet covered any
    // distance.
    for (float x : {100.f, 154.f, 156.f}) {
        Input::PostPointerMove({x, 100});
        Step();
    }
    EXPECT_THAT(deltas, testing::ElementsAre(IsAt(2, 0, 0), IsAt(1, 0, 0)));
}

TEST_F(TouchInput, UnderTheFingerADragIsMeasuredOnTheGround) {
    AddToCanvas(R"({"UiImage": {}, "DragController": {"mainCamera": "Eye", "layerMask": "all"}, "children": {
        "Eye": {"Camera": {"isOrthographic": true, "orthographicSize": 9.6}}}})");
    SceneObject& eye = Scenes::FindFirst<DragController>()->Owner().GetComponentInChildren<Camera>()->Owner();
    // Freed from the canvas, the camera has no parent whose position or scale could alter the
    // local location given next.
    eye.SetParent(nullptr);
    Location({0, 20, -20}, {45, 0, 0}).ApplyLocalLocationImmediately(eye);
    Spawn(R"({"scale": [100, 1, 100], "BoxCollider": {}})");
    DragController::UseUnderFingerDrag = true;
    Vector3 step;
    DragController::OnProcessDrag.Add(this, [&](Vector2, Vector2 delta) { step = {delta, 0.f}; });

    Input::PostPointerDown({100, 500});
    for (float x : {100.f, 150.f, 250.f}) {
        Input::PostPointerMove({x, 500});
        Step();
    }
    // Half the view's height is 9.6 units, so 960 pixels show 19.2 units, or 0.02 a pixel. The
    // last move of 100 pixels is therefore 2 units on the ground; the camera is tilted only
    // forwards, which leaves sideways distances unshortened.
    EXPECT_THAT(step, IsAt(2, 0, 0));
}

TEST_F(TouchInput, ATapIsPublishedAsDownUpAndClick) {
    AddToCanvas(R"({"UiImage": {}, "TapController": {}})");
    std::string story;
    TapController::OnDown.Add(this, [&] { story += "down "; });
    TapController::OnUp.Add(this, [&] { story += "up "; });
    TapController::OnClick.Add(this, [&] { story += "click"; });
    Input::PostPointerDown(PRESS);
    Step();
    Input::PostPointerUp();
    Step();
    // A single string checks the order as well as the number of the events: the click comes once,
    // after the finger is up.
    EXPECT_EQ(story, "down up click");
}

}  // namespace game
