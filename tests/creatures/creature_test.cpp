/*
 * Tests how creatures move, turn, dash, jump and animate, and how their templates are checked.
 * Most tests enter an arena, steer or command a creature and measure its travel or the time until
 * something happens. A few need less: one tests the turn calculation alone, another a bare
 * creature ticked by an update manager. Speeds are compared over whole seconds because some kinds
 * move in bursts, so single frames say little.
 */
#include "creatures/creature/creature.h"
#include "core/update/update_manager.h"
#include "creatures/creature/turn_parameter.h"
#include "creatures/dashing/spline_impulse_movement.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/data/faults.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"
#include "engine/spline/spline.h"
#include "game_support/arena_test.h"
#include "world/chunks/components/new_dynamic_chunk_component.h"

namespace game {

using CreatureTest = ArenaTest;

TEST(TurnParameter, FollowsLargeTurnsSlowlyAndDoesNotWrap) {
    // Starts from one heading and returns the result of a single frame towards another.
    const auto after = [](float fromHeading, float toHeading) {
        TurnParameter turn;
        FromJsonOver(R"({"animationBlendSpeed": 100})", turn);
        turn.Reset(AngleAxis(fromHeading, UP) * FORWARD);
        return turn.Follow(AngleAxis(toHeading, UP) * FORWARD, 1.f / 60.f);
    };
    EXPECT_NEAR(after(0, 90), 0.368f, 0.001f);
    EXPECT_NEAR(after(0, 1), 1.f, 0.001f);
    // The short way from 179 to -179 is +2 degrees, but plain subtraction gives -358, so the
    // result is negative.
    EXPECT_LT(after(179, -179), 0.f);
}

TEST_F(CreatureTest, EveryKindOfPlayerTravelsAtAboutItsSpeedAndStopsWhenLocked) {
    for (const char* kind : {"player", "walker", "dasher", "frog", "dragon", "wood_carrier", "farmer", "crowd"}) {
        SCOPED_TRACE(kind);
        Enter(kind);
        HoldStick({1, 0});
        // The first second lets the creature turn and get up to speed, and only the next two are
        // measured. The average may differ from 5 by 1, which leaves room for kinds that surge and
        // rest.
        StepSeconds(1.f);
        const Vector3 start = Here();
        StepSeconds(2.f);
        EXPECT_NEAR((Here().x - start.x) / 2.f, 5.f, 1.f);
        EXPECT_NEAR(Here().z, start.z, 0.3f);
        EXPECT_NEAR(Here().y, 0.f, 0.01f);

        GetPlayer().ChangeMovementState(false);
        // A few frames are allowed for coming to rest; after that the position has to hold for a
        // full second.
        Step(3);
        const Vector3 stop = Here();
        StepSeconds(1.f);
        EXPECT_NEAR(Distance(Here(), stop), 0.f, 0.01f);
    }
}

TEST_F(CreatureTest, ShortSteeringIdlesStraightOnAndAKeptDirectionRunsOut) {
    auto& creature = Spawn<Creature>(R"({"Creature": {"speed": 6, "idleSpeed": 3, "rotationSpeed": 600}})");
    Spawn(R"({"UpdateManager": {}})");
    creature.AddCurrentObjectToUpdate();
    Step();
    // A steering vector of length 0.09 is too short to count. The creature neither turns nor uses
    // its full speed, and has advanced one frame's worth of idle speed 3 along +Z.
    creature.ChangeDirection(RIGHT * 0.09f);
    EXPECT_NEAR(creature.Owner().Position().z, 3 * FRAME, 1e-4f);
    EXPECT_NEAR(creature.Owner().Forward().z, 1.f, 1e-4f);

    // With no time to run, the kept direction turns the creature to +X but brings no travel that
    // way. Five frames add only 6 * FRAME along Z, as much as one frame at speed 6.
    creature.KeepMovingInDirection(RIGHT, 0.f);
    Step(5);
    EXPECT_NEAR(creature.Owner().Position().z, 9 * FRAME, 1e-4f);
    EXPECT_NEAR(creature.Owner().Position().x, 0.f, 1e-4f);
    EXPECT_NEAR(creature.Owner().Forward().x, 1.f, 1e-4f);
}

TEST_F(CreatureTest, AnimationCallbacksWaitForTheirClipsAndAreNeverLost) {
    Enter("walker");
    // Measures simulated time from the request to its callback. The optional action runs after the
    // request and before any frame, so a result of zero means the callback came without time
    // passing.
    const auto secondsUntilCallback = [&](InteractionAnimation kind, const Action& meanwhile = {}) {
        bool isCalled = false;
        const float start = Time::Now();
        Hero().ShowInteractAnimation(kind, [&] { isCalled = true; });
        if (meanwhile) meanwhile();
        EXPECT_TRUE(StepUntil([&] { return isCalled; }, 2.f));
        return Time::Now() - start;
    };
    EXPECT_NEAR(secondsUntilCallback(InteractionAnimation::Attack), 0.4f, 0.15f);
    EXPECT_NEAR(secondsUntilCallback(InteractionAnimation::TakeDamage), 0.45f, 0.15f);
    EXPECT_EQ(secondsUntilCallback(InteractionAnimation::None), 0.f);

    const auto& other =
        Spawn<NewDynamicChunkComponent>(R"({"NewDynamicChunkComponent": {"animatorController": "plans/hopper"}})");
    // Swapping the controller cuts the clip short. The waiting callback is called at that moment
    // instead of being lost with the clip.
    EXPECT_EQ(secondsUntilCallback(InteractionAnimation::TakeDamage, [&] { Hero().OverrideDynamicComponents(other); }),
              0.f);
    Step(3);
    EXPECT_NEAR(secondsUntilCallback(InteractionAnimation::Attack), 0.4f, 0.15f) << "with the new controller";

    // This controller knows only "Movement", so an attack has no clip to wait for and the callback
    // comes at once.
    const auto& bare = Spawn<NewDynamicChunkComponent>(R"({"NewDynamicChunkComponent": {"animatorController":
        {"clips": {"Movement": {}}, "states": {"Movement": {}}}}})");
    Hero().OverrideDynamicComponents(bare);
    EXPECT_EQ(secondsUntilCallback(InteractionAnimation::Attack), 0.f) << "without the behaviour";
}

TEST_F(CreatureTest, DasherSurgesAgainAfterADashIsCutShort) {
    Enter("dasher");
    HoldStick({0, 1});
    // The threshold lies above the average travelling speed of about 5, so only the dash itself
    // passes it.
    const auto isSurging = [&] { return Length(Hero().Rigidbody()->Velocity()) > 6.f; };
    ASSERT_TRUE(StepUntil(isSurging, 2.f));
    // Cuts the dash off midway. If any state of the dash stayed behind, the second surge would not
    // come within its second.
    Hero().ResetAnimation();
    ASSERT_TRUE(StepUntil([&] { return !isSurging(); }, 1.f));
    EXPECT_TRUE(StepUntil(isSurging, 1.f));
}

TEST_F(CreatureTest, JumperAdvancesAlongItsPathOnlyInLeapsAndOnlyWhileShown) {
    Enter("player");
    // The path begins exactly where the jumper is dropped and runs 8 units along Z.
    auto& path = Spawn<Spline>(R"({"position": [2, 0, 0], "Spline": {"points": [[0, 0, 0], [0, 0, 8]]}})");
    EnemyCreature& jumper = DropEnemy("spline_jumper", {2, 0, 0});
    // The cast is unchecked and holds only while the "spline_jumper" template is built on
    // SplineImpulseMovement.
    static_cast<SplineImpulseMovement&>(jumper.GetCreature()).SetSpline(&path);

    int movingFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const Vector3 before = jumper.Owner().Position();
        Step();
        movingFrames += jumper.Owner().Position() != before;
    }
    // More than 20 moving frames show that it leaps at all, and fewer than 90 of 150 that it rests
    // between leaps.
    EXPECT_THAT(movingFrames, testing::AllOf(testing::Gt(20), testing::Lt(90)));

    // While hidden it may not move at all, hence the exact comparison after two seconds, time
    // enough for leaps if it were shown.
    jumper.ToggleRenderers(false);
    const Vector3 hiddenAt = jumper.Owner().Position();
    StepSeconds(2.f);
    EXPECT_EQ(jumper.Owner().Position(), hiddenAt);
}

TEST_F(CreatureTest, TemplatesThatCouldNeverPlayTheirPartAreFaulty) {
    Enter("walker");
    struct Case {
        const char* folder;
        const char* kind;
        const char* fields;
        const char* fault;  // none: the template is sound
    };
    // Sound templates stand beside altered copies of themselves, which shows that the one changed
    // field causes the fault.
    for (const Case& item : {
             Case{"creatures/players/", "dasher", "", nullptr},
             {"creatures/players/", "dasher", R"("ImpulseMovingCreature": {"isMoveByExternalControllers": true})",
              "forbids every dash"},
             {"creatures/players/", "dasher", R"("ImpulseMovingCreature": {"isAnimationAvailable": false})",
              "stands still"},
             {"creatures/players/", "crowd", "", nullptr},
             {"creatures/players/", "crowd", R"("Player": {"headColliders": ["."]})", "no headColliders"},
             {"creatures/players/", "crowd",
              R"("Creature": {"hasHealthBar": true, "healthBarTemplate": "@hud/health_bar"})", "must be constant"},
             {"creatures/enemies/", "flocking_food", "", nullptr},
             {"creatures/enemies/", "flocking_food", R"("Creature": {"movementType": "None"})",
              "only a Transform mover"},
         }) {
        SCOPED_TRACE(std::string(item.kind) + " " + item.fields);
        SceneObject& object = Spawn(Describe(item.folder, item.kind, {30, 0, 30}, item.fields, "creatures/dino"));
        Faults faults(item.kind);
        // Components on child objects are validated too, not just those on the root. The collector
        // itself is not read; its findings are fetched through TakeErrors.
        object.ForEachInTree([&](const SceneObject& part) {
            for (const auto& component : part.Components()) component->Validate(faults);
        });
        // Fetching the errors also clears them, or a sound case that follows a faulty one would
        // fail. Exactly one error is accepted for each faulty template.
        const std::vector<std::string> errors = TakeErrors();
        if (!item.fault) {
            EXPECT_THAT(errors, testing::IsEmpty());
        } else {
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(item.fault)));
        }
        Destroy(&object);
    }
}

}  // namespace game
