/*
 * Walks a player into trees, rocks, stones, canyons, delivery sites and fields, and checks both
 * the effect of each place and that control comes back afterwards. Most tests follow one path:
 * Enter starts an arena with a kind of player, Place puts a controller ahead on the z axis and
 * keeps it updated, and WalkUntil holds the stick until a condition is met. Enter has to come
 * first, since Place initialises the controller with the current player. Tests of tiles laid anew
 * call Initialize once more on the same controller and expect it to start afresh.
 */
#include "core/camera/camera_controller.h"
#include "core/level/level_manager.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/physics/body.h"
#include "game_support/arena_test.h"
#include "harness/bot/peek.h"
#include "world/controllers/base_ground_controller.h"
#include "world/controllers/breaking/breaking_rock_controller.h"
#include "world/controllers/breaking/breaking_tree_constroller.h"
#include "world/controllers/canyon/canyon_controller.h"
#include "world/controllers/climbing/stone_jump_controller.h"
#include "world/controllers/climbing/tree_controller.h"
#include "world/controllers/farming/farm_arrow.h"
#include "world/controllers/farming/farm_land.h"
#include "world/controllers/farming/farm_land_controller.h"
#include "world/controllers/wood/chopping_tree_controller.h"
#include "world/controllers/wood/delivery_controller.h"

namespace game {

// Stands in for the chunk that would normally drive a ground controller, so that one place can be
// tried alone in an arena.
class GroundControllersTest : public ArenaTest {
protected:
    // Puts the place ahead of the player and does for it what a tile does, which initialises it more than once.
    template <class T>
    T& Place(std::string_view kind, std::string_view fields = "", float distance = 3.f) {
        SceneObject& object = Spawn(Describe("world/controllers/", kind, FORWARD * distance, fields));
        // Takes the last component that matches T, which matters when T is a base class and an
        // object may hold more than one match.
        T& controller = *object.GetComponents<T>().back();
        controller.Initialize(GetPlayer());
        controller.Initialize(GetPlayer());
        controller.StartRoutine(TickEachFrame(controller));
        for (const Handle<EnemyCreature>& fruit : controller.EnemyCreatureInside()) Register(*fruit);
        return controller;
    }

    // Gives up after 4 seconds and returns false. The stick stays held afterwards in either case,
    // so a test that needs the player to stand still has to reset it with HoldStick({0, 0}).
    bool WalkUntil(const std::function<bool()>& condition, Vector2 direction = {0, 1}) {
        HoldStick(direction);
        return StepUntil(condition, 4.f);
    }
    // Both conditions are needed, as a place can take the controls away, hide the player from
    // enemies, or do both.
    bool IsFree() { return Hero().IsMoveAndRotateEnabled() && !GetPlayer().IsInvisible(); }

    static constexpr const char* TREE = R"("let": {"model": "props/palm", "fruit": "props/meat"})";

private:
    // Updates once before the first wait and then once a frame without end. The current player is
    // looked up each time, not kept from the start.
    static Routine TickEachFrame(BaseGroundController& controller) {
        for (;; co_await NextFrame{}) controller.UpdateController(Player::Current()->HeadPosition());
    }
};

TEST_F(GroundControllersTest, PlayerClimbsATreeEatsItsFruitAndComesDownOnANewDirection) {
    Enter("walker");
    auto& tree = Place<TreeController>("fruit_tree", TREE);
    ASSERT_TRUE(WalkUntil([&] { return tree.CurrentTreeState() == TreeController::TreeState::Climbed; }));
    StepSeconds(1.f);
    EXPECT_NEAR(Here().y, 2.8f, 0.05f);
    EXPECT_TRUE(GetPlayer().IsInvisible());
    EXPECT_EQ(Eaten(), 3);

    // The stick now points back along z, so the player should land facing that way, with the
    // forward z close to -1.
    ASSERT_TRUE(WalkUntil([&] { return IsFree(); }, {0, -1}));
    EXPECT_NEAR(Here().y, 0.f, 0.01f);
    EXPECT_LT(Hero().Owner().Forward().z, -0.9f);
    EXPECT_TRUE(*CameraController::IsYFollowEnabled);
}

TEST_F(GroundControllersTest, ShakenFruitFallsAndHangsAgainWhenTheTileIsLaidAnew) {
    Enter("walker", R"("Player": {"canShakeTrees": true})");
    auto& tree = Place<TreeController>("fruit_tree", TREE);
    const SceneObject& fruit = tree.EnemyCreatureInside().back()->Owner();
    // Kept from before the shake, because the later check compares the fruit with the place where
    // it first hung.
    const Vector3 hanging = fruit.Position();
    ASSERT_TRUE(WalkUntil([&] { return tree.CurrentTreeState() == TreeController::TreeState::Shaken; }));
    // WalkUntil leaves the stick held, and the player would otherwise keep pushing on while the
    // fruit falls.
    HoldStick({0, 0});
    StepSeconds(1.f);
    EXPECT_TRUE(IsFree());
    EXPECT_LT(fruit.Position().y, 0.1f);

    // Laying the tile anew comes down to another Initialize, which has to bring the fallen fruit
    // back up.
    tree.Initialize(GetPlayer());
    StepSeconds(0.5f);
    EXPECT_NEAR(Distance(fruit.Position(), hanging), 0.f, 0.01f);
}

TEST_F(GroundControllersTest, OnlyStrongPlayersGetThroughTreesAndRocksWhichAreThenWholeAgain) {
    const std::pair<const char*, const char*> places[] = {
        {"breaking_tree", TREE},
        {"breaking_tree", R"("let": {"model": "props/palm", "windUp": true, "drops": 2})"},
        {"smashed_fruit_tree", TREE},
        {"breaking_rock", ""}};
    for (const auto& [kind, fields] : places) {
        SCOPED_TRACE(kind);
        Enter("walker", R"("Player": {"canBreakTrees": true, "canBreakStones": true})");
        int breaks = 0;
        Object listener;
        // Trees and rocks report through different events, so both feed the same counter and the
        // loop can treat the places alike.
        BreakingTreeConstroller::OnTreeBreaking.Add(&listener, [&] { ++breaks; });
        BreakingRockController::OnRockBreaking.Add(&listener, [&] { ++breaks; });
        SceneObject& place = Place<BaseGroundController>(kind, fields).Owner();
        // The place stands at z 3, so reaching z 5 means the player got through and was not merely
        // stopped in front of it.
        EXPECT_TRUE(WalkUntil([&] { return Here().z > 5.f; }));
        EXPECT_GT(breaks, 0);
        // The unbroken part is called "Standing" in some places and "Stone" in others.
        const SceneObject* whole = place.Find("Standing") ? place.Find("Standing") : place.Find("Stone");
        EXPECT_FALSE(whole->IsActiveSelf());

        place.GetComponents<BaseGroundController>().back()->Initialize(GetPlayer());
        EXPECT_TRUE(whole->IsActiveSelf());
        breaks = 0;
        if (!place.GetComponent<TreeController>()) {
            // Walks back through the restored place. The sideways share steers towards x 0,
            // reaching it after 3 units of the way: from x 0.6 at z 5 the stick is {-0.2, -1}, and
            // the player passes z 3 at x 0.2.
            EXPECT_TRUE(WalkUntil([&] { return breaks > 0; }, {-Here().x / 3.f, -1}));
        }
    }

    Enter("walker");
    const SceneObject& rock = Place<BreakingRockController>("breaking_rock").Owner();
    // A player without the strength runs into the rock for the full 4 seconds, and the false
    // result is the expected one.
    EXPECT_FALSE(WalkUntil([&] { return !rock.Find("Stone")->IsActiveSelf(); }));
}

TEST_F(GroundControllersTest, StoneIsLeftInTheJoysticksDirectionOrAtTheLevelsEnd) {
    Enter("walker");
    auto& stone = Place<StoneJumpController>("jump_stone");
    const auto isOnTop = [&] { return stone.CurrentStoneState() == StoneJumpController::StoneState::StoneIdle; };
    ASSERT_TRUE(WalkUntil(isOnTop));
    EXPECT_NEAR(Distance(Here(), {0, 1.3f, 3}), 0.f, 0.2f);
    ASSERT_TRUE(WalkUntil([&] { return IsFree(); }, {1, 0}));
    EXPECT_NEAR(Distance(Here(), {3.1f, 0, 3}), 0.f, 0.3f);

    // Walks left, back onto the stone, until it takes hold of the player again.
    ASSERT_TRUE(WalkUntil([&] { return !IsFree(); }, {-1, 0}));
    LevelManager::OnLevelEnded.Raise({});
    ASSERT_TRUE(StepUntil([&] { return IsFree(); }, 3.f));
    // The stick is still held to the left, which would be a yaw of 270. A yaw near 210 shows that
    // at the level's end the stick does not choose the direction.
    EXPECT_NEAR(Hero().Owner().EulerAngles().y, 210.f, 15.f);
}

TEST_F(GroundControllersTest, APlaceThatGoesAwayLetsGoOfThePlayer) {
    for (const char* kind : {"jump_stone", "canyon"}) {
        Enter("walker");
        auto& place = Place<BaseGroundController>(kind, "", 6.f);
        ASSERT_TRUE(WalkUntil([&] { return !IsFree(); })) << kind;
        // The place is destroyed while it holds the player, so nothing but its own clean-up can
        // give the controls back.
        DestroyOwner(&place);
        Step(2);
        EXPECT_TRUE(IsFree()) << kind;
    }
}

TEST_F(GroundControllersTest, CanyonRunsThePlayerThroughFromEitherEnd) {
    Enter("walker");
    auto& canyon = Place<CanyonController>("canyon", "", 7.f);
    for (const float way : {1.f, -1.f}) {
        ASSERT_TRUE(WalkUntil([&] { return canyon.IsPlayerInCanyon(); }, {0, way}));
        EXPECT_TRUE(GetPlayer().IsInvisible());
        ASSERT_TRUE(StepUntil([&] { return IsFree(); }, 2.f));
        // The canyon is centred at z 7 and lets the player out 4.5 beyond it in the direction of
        // travel: at 11.5 on the way there and at 2.5 on the way back.
        EXPECT_NEAR(Here().z, 7.f + way * 4.5f, 0.3f);
        StepSeconds(0.5f);
        // Has to be false before the next round, or the wait for entering the canyon would be over
        // at once.
        EXPECT_FALSE(canyon.IsPlayerInCanyon());
    }
}

TEST_F(GroundControllersTest, EveryDeliveryPlaysToItsEndAndWinsTheLevel) {
    struct Case {
        const char* place;
        const char* player;
        const char* result;
    };
    // The result is the child that must appear once the delivery is made. It is nullptr where no
    // such child is checked.
    for (const Case& delivery : {Case{"campfire", "wood_carrier", "Branch1"},
                                 {"brazier", "crowd", "Meat1"},
                                 {"house", "wood_carrier", "Roof"},
                                 {"house", "walker", nullptr},
                                 {"mill", "farmer", nullptr},
                                 {"mill", "walker", nullptr}}) {
        SCOPED_TRACE(fmt::format("{} and {}", delivery.place, delivery.player));
        Enter(delivery.player, R"("let": {"startLoad": 6})");
        auto& site = Place<DeliveryController>(delivery.place, "", 6.f);
        // Must not be called without a result name, which is why both checks below test
        // delivery.result first. The scale is compared as well, so a result that is active but
        // still small does not count.
        const auto isShown = [&] {
            const SceneObject& result = *site.Owner().Find(delivery.result);
            return result.IsActiveSelf() && result.LocalScale().x > 0.9f;
        };
        // The player eats once before reaching the site, so that the check after the trigger can
        // tell a bite from a delivered load.
        Touch(AddEnemy("still_food", {3, 0, 0}));
        const EnemyCreature& hunter = AddEnemy("hunter", {0, 0, -9});
        ASSERT_TRUE(WalkUntil([&] { return site.IsTriggered(); }));
        // Hunters withdraw as soon as the delivery is triggered, while the level is completed only
        // later.
        EXPECT_EQ(hunter.CurrentState(), State::EndLevelHide);
        EXPECT_FALSE(delivery.result && isShown()) << "a bite is no throw";
        ASSERT_TRUE(StepUntil([&] { return RunningLevel().IsCompleted(); }, 4.f));
        EXPECT_TRUE(IsFree());
        EXPECT_TRUE(!delivery.result || isShown());
        if (SceneObject* fire = site.Owner().Find("Fire")) {
            EXPECT_TRUE(fire->GetComponent<EffectHandler>()->IsPlaying());
        }
    }
}

TEST_F(GroundControllersTest, ADeliveryThatGoesAwayInItsSceneGivesBackThePlayerAndTheCamera) {
    Enter("wood_carrier");
    const Vector3 offset = CameraController::Instance().OffsetLocation().localPosition;
    auto& site = Place<DeliveryController>("campfire", "", 6.f);
    ASSERT_TRUE(WalkUntil([&] { return site.IsTriggered(); }));
    // Lets the scene get under way, so that the site is destroyed while it has both the player and
    // the camera.
    StepSeconds(0.4f);
    Destroy(site.Owner());
    StepSeconds(2.f);
    EXPECT_TRUE(IsFree());
    EXPECT_LT(Distance(CameraController::Instance().OffsetLocation().localPosition, offset), 0.05f);
}

TEST_F(GroundControllersTest, TreeIsChoppedBlowByBlowIntoWoodToPickUp) {
    Enter("wood_carrier");
    auto& tree = Place<ChoppingTreeController>("chopping_tree");
    ASSERT_TRUE(WalkUntil([&] { return tree.IsWoodComplete(); }));
    HoldStick({0, 0});
    StepSeconds(1.5f);
    EXPECT_TRUE(IsFree());
    // The pieces are touched one by one. Each counts as eaten and is also carried, so six pieces
    // give a count of 6 and six children on the back.
    for (EnemyCreature* wood : tree.Owner().GetComponentsInChildren<EnemyCreature>()) Touch(*wood);
    EXPECT_EQ(Eaten(), 6);
    EXPECT_EQ(Hero().Owner().Find("Back")->ChildCount(), 6);
}

TEST_F(GroundControllersTest, FieldPaysOnceForEachLandInItsLastStepAndStartsOverWhenLaidAnew) {
    Enter("farmer");
    auto& field = Place<FarmLandController>("field", "", 6.f);
    const std::vector<FarmLand*> lands = field.Owner().GetComponentsInChildren<FarmLand>();
    // Returns to the origin for a second and then visits the first count lands, standing half a
    // unit behind each for four steps. The index runs straight into the list, so count must not
    // exceed the number of lands.
    const auto work = [&](size_t count) {
        Teleport(ZERO);
        StepSeconds(1.f);
        for (size_t i = 0; i < count; ++i) {
            Teleport(lands[i]->Owner().Position() - Hero().Owner().Forward() * 0.5f);
            Step(4);
        }
    };
    work(6);
    // Six of the nine lands have been worked, and the arrows left are those of the other three.
    EXPECT_EQ(field.Owner().GetComponentsInChildren<FarmArrow>().size(), 3u);
    EXPECT_LT(Hero().CurrentSpeed(), Hero().DefaultSpeed());
    work(9);
    work(9);
    // The earlier steps pay nothing. Only after the later rounds does each of the nine lands count
    // once, giving 9.
    EXPECT_EQ(Eaten(), 0);
    work(9);
    work(9);
    EXPECT_EQ(Eaten(), 9);
    EXPECT_FALSE(field.IsAim());
    EXPECT_GT(Hero().Owner().Find("Sack")->LocalScale().x, 0.5f);
    EXPECT_EQ(Hero().CurrentSpeed(), Hero().DefaultSpeed());

    field.Initialize(GetPlayer());
    EXPECT_TRUE(field.IsAim());
    work(1);
    EXPECT_EQ(lands[0]->CurrentState(), field.CurrentState());
    // After the restart only the first land was visited, so the second must have lost its state
    // from the earlier rounds.
    EXPECT_EQ(lands[1]->CurrentState(), nullptr);
}

// The farm's own level explains the field first. Its OK, and not the level's start, gives the tool.
TEST_F(GroundControllersTest, FieldOfAGoalThatIsExplainedIsWorkedOnlyAfterTheOk) {
    Launch({EvolutionState::Farming, 0});
    ASSERT_TRUE(Await(WindowType::GameScreen));
    const FarmLandController& field = *Scenes::FindFirst<FarmLandController>();
    const FarmLand& land = *field.Lands().front();
    // Read from the controller itself, so the waits below follow the value set in the game's data.
    const float delay = harness::Peek<float>(field, "startInteractionDelay");
    const Vector3 start = Here();
    // Steps onto the land and back to the start, so that each try is a new arrival. A land that
    // has been worked has a state, and an untouched one has none.
    const auto isDugByAStep = [&] {
        Teleport(land.Owner().Position() - Hero().Owner().Forward() * 0.5f);
        Step(4);
        Teleport(start);
        Step();
        return land.CurrentState() != nullptr;
    };

    RunningLevel().StartLevel(true, false);  // however it comes to start with the goal still up
    StepSeconds(3.f);
    EXPECT_FALSE(isDugByAStep()) << "before the OK";
    Drive("tap Ok");
    // The tries fall on both sides of the delay: the first begins 0.15 seconds before it ends, and
    // the other waits 0.3 seconds more and so comes after it.
    StepSeconds(delay - 0.15f);
    EXPECT_FALSE(isDugByAStep()) << "within the delay after the OK";
    StepSeconds(0.3f);
    EXPECT_TRUE(isDugByAStep());
}

TEST_F(GroundControllersTest, LevelEndsWhenAReapedLandReachesItsGoal) {
    Enter("farmer");
    // With a worth of 1000 a land, reaping is enough to reach the goal without working through the
    // earlier steps.
    Place<FarmLandController>("field", R"("let": {"cycle": "farming/ripe_wheat", "worth": 1000})", 6.f);
    ASSERT_TRUE(WalkUntil([&] { return RunningLevel().IsCompleted(); }));
    EXPECT_TRUE(StepUntil([&] { return !RunningLevel().IsLevelActive(); }, 4.f));
}

}  // namespace game
