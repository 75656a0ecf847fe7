/*
 * Plays a hero's crowd of pawns through whole simulated levels and checks what shows from outside:
 * living pawns, spears in the air, distances, health and weapon states. The fixture enters the
 * "crowd" level before each test; the test then changes health, adds an obstacle or prey, or
 * changes the level, and steps time until the effect is due. The expected numbers rest on a crowd
 * of five, whose living pawns go up and down with the hero's health. The last two tests raise the
 * spear clip's events by hand, so they decide themselves when a throw is ready and when the spear
 * leaves.
 */
#include "core/level/level_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/crowd/crowd_manager.h"
#include "creatures/crowd/crowd_pawn.h"
#include "creatures/crowd/obstacle_steering.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/weapons/range_weapon_target.h"
#include "creatures/weapons/spear_ammo.h"
#include "creatures/weapons/spear_weapon.h"
#include "creatures/weapons/spear_weapon_events.h"
#include "engine/physics/capsule_collider.h"
#include "game_support/arena_test.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

class CrowdTest : public ArenaTest {
protected:
    void SetUp() override { Enter("crowd"); }

    // Looked up again on each call, so a test that restarts or changes the level gets the crowd of
    // the hero that Hero() returns by then.
    CrowdManager& Crowd() { return *Hero().Owner().GetComponent<CrowdManager>(); }
    // A spear counts as flying while its object has no parent; one that hangs under another object
    // is left out.
    static auto Flying() {
        return std::ranges::count_if(Scenes::FindAll<SpearAmmo>(),
                                     [](SpearAmmo* spear) { return !spear->Owner().Parent(); });
    }
    // Counts over the scene and not over Pawns(), so a pawn left behind by an earlier crowd would
    // be noticed as well.
    auto Living() {
        return std::ranges::count_if(Scenes::FindAll<CrowdPawn>(), [](CrowdPawn* pawn) { return !pawn->IsKilled(); });
    }
};

TEST_F(CrowdTest, PawnsKeepFormationAroundAnObstacle) {
    Spawn(R"({"position": [0.2, 0, 5], "layer": "Obstacle", "CapsuleCollider": {"radius": 1.2, "height": 6}})");
    HoldStick({0, 1});
    StepSeconds(2.5f);
    HoldStick({0, 0});
    // The pause gives pawns that were pushed aside time to close up, so the distances below are
    // those of a standing crowd.
    StepSeconds(1.f);
    // An empty list would let the loop pass without checking anything.
    ASSERT_EQ(Crowd().Pawns().size(), 5u);
    for (const Handle<CrowdPawn>& pawn : Crowd().Pawns())
        EXPECT_NEAR(Distance(pawn->Owner().Position(), Here()), 1.1f, 0.2f);
}

// Levels run far from the origin: the edge is found from the obstacle, not from the middle of the world.
TEST_F(CrowdTest, APlaceInsideAnObstacleFarAwayMovesToTheEdgeOnItsOwnSide) {
    Spawn(R"({"position": [600, 0, -400], "layer": "Obstacle", "CapsuleCollider": {"radius": 1.2, "height": 6}})");
    Step();
    ObstacleSteering steering;
    // Lies about 0.58 from the obstacle's axis, well inside the radius of 1.2, and on the side
    // turned away from the start at z = -410.
    const Vector3 goal(600.3f, 2.f, -399.5f);
    const Vector3 place = steering.Steer({600.f, 0.5f, -410.f}, goal, 0.5f, LayerMask::Of(*FindLayer("Obstacle")));
    const Vector3 outwards = Normalized(Vector3(0.3f, 0.f, 0.5f));
    // The edge is 1.2 + 0.25 = 1.45 from the axis, where 0.25 is half of the 0.5 given to Steer().
    // Along (0.3, 0.5), scaled to length one, that is about (600.75, 0.5, -398.76). The height is
    // the start's 0.5, not the goal's 2.
    EXPECT_LT(Distance(place, Vector3(600.f, 0.5f, -400.f) + outwards * (1.2f + 0.25f)), 0.05f);
}

TEST_F(CrowdTest, EveryLostPointFellsALivingPawnAndTheMainHunterLast) {
    // Kept from the beginning, so the same pawn can be asked later, whatever Pawns() holds by
    // then.
    const Handle<CrowdPawn> main = Crowd().Pawns().front();
    Hero().SetHealth(3);
    EXPECT_EQ(Living(), 3);
    Hero().SetHealth(1);
    EXPECT_EQ(Living(), 1);
    EXPECT_FALSE(main->IsKilled());
    Hero().SetHealth(0);
    EXPECT_EQ(Living(), 0);
}

TEST_F(CrowdTest, ReinforcementsRefillTheCrowdAndLeaveAFullFormationAlone) {
    Enter("crowd", R"("CrowdManager": {"reinforceTime": 1, "reinforcePawnsCount": 2})");
    Hero().SetHealth(2);
    StepSeconds(2.f);
    // Health 2 leaves two pawns, and one reinforcement of two makes four. The six seconds that
    // follow have time for more, but the next two would make six, so the crowd has to stop at
    // five, with health in step.
    EXPECT_EQ(Living(), 4);
    StepSeconds(6.f);
    EXPECT_EQ(Living(), 5);
    EXPECT_EQ(Hero().Health(), 5);
    EXPECT_EQ(Crowd().PointGroupIndex(), 4);
    // Joining the list is not enough: the last pawn must also have come close to the hero.
    EXPECT_LT(Distance(Crowd().Pawns().back()->Owner().Position(), Here()), 1.5f);
}

TEST_F(CrowdTest, RestartReplacesAllPawns) {
    Hero().SetHealth(4);
    RunningLevel().RestartPlayer();
    StepSeconds(3.f);
    // Killed pawns are counted here too, so any pawn from before the restart would raise the
    // number above five.
    EXPECT_EQ(Scenes::FindAll<CrowdPawn>().size(), 5u);
    EXPECT_EQ(Living(), 5);
}

TEST_F(CrowdTest, NextLevelSwapsInAFreshCrowdThatFollowsTheStick) {
    Hero().SetHealth(4);
    RunningLevel().CompleteLevel();
    LevelManager::Instance().DestroyAndCreateLevel();
    ASSERT_TRUE(LevelTransitionController::Instance().IsTransitionNow());
    StepSeconds(LevelTransitionController::Instance().FullTransitionTime() + 1.f);
    EXPECT_EQ(Scenes::FindAll<CrowdPawn>().size(), 5u);

    Nudge();
    // Puts the hero 4 to the side, so the pawns have to cover that distance before they can pass
    // the check for the ring around it.
    Teleport(RIGHT * 4.f);
    StepSeconds(2.f);
    for (const Handle<CrowdPawn>& pawn : Crowd().Pawns()) {
        EXPECT_NEAR(Distance(pawn->Owner().Position(), Here()), 1.1f, 0.2f);
        // Read in world space, so a parent that kept another size after the transition would fail
        // this as well.
        EXPECT_NEAR(pawn->Owner().WorldScale().x, 1.f, 0.01f);
    }
}

TEST_F(CrowdTest, SpearsBringDownPreyAlsoAfterADeath) {
    // The second round runs after a death and respawn, and checks that the pawns still throw then.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Creature& prey =
            AddEnemy("spear_prey", Here() + FORWARD * 5.f, R"("let": {"speed": 0, "fear": 0, "health": 12})")
                .GetCreature();
        EXPECT_TRUE(StepUntil([&] { return Eaten() == 3; }, 8.f)) << "its health is " << prey.Health();
        EXPECT_EQ(Living(), 5);
        DieAndRespawn();
        Nudge();
    }
}

TEST_F(CrowdTest, ChargingPreyFellsTheNearestPawn) {
    // Picked before the prey exists, from a point on the side where it will appear.
    const Handle<CrowdPawn> flank = Crowd().GetClosestPawn(Here() + RIGHT * 5.f);
    // With 99 health it outlasts the spears thrown at it on its way to the crowd.
    AddEnemy("spear_prey", Here() + RIGHT * 4.f, R"("let": {"courage": 0, "health": 99, "chaseSpeed": 5})");
    ASSERT_TRUE(StepUntil([&] { return Living() == 4; }, 4.f));
    EXPECT_TRUE(flank->IsKilled());
}

TEST_F(CrowdTest, MissedSpearsComeBackAndNoneIsThrownAtAVanishedTarget) {
    const auto flying = [] { return Flying(); };
    // The target zone lies 400 above the prey, so the spears miss and the prey stays alive as a
    // target.
    const char* const skyHigh = R"("let": {"speed": 0, "fear": 0}, "children": {"Model/Torso/Hide": {"active": false}},
        "RangeWeaponTarget": {"randomCircleZones": [[{"offset": [0, 400, 0]}, 1]]})";
    EnemyCreature& prey = AddEnemy("spear_prey", Here() + FORWARD * 5.f, skyHigh);
    Step(5);
    // Removed after only five frames, before a spear should have left a hand; the attack begun on
    // it must then come to nothing.
    EnemySpawner::Instance().RemoveEnemy(&prey, false, false);
    EXPECT_FALSE(StepUntil([&] { return flying() > 0; }, 1.5f));

    EnemyCreature& next = AddEnemy("spear_prey", Here() + FORWARD * 5.f, skyHigh);
    EXPECT_TRUE(StepUntil([&] { return flying() > 15; }, 5.f)) << "more than the pools began with";
    EnemySpawner::Instance().RemoveEnemy(&next, false, false);
    // Without a target no new spears go up, so the count reaches zero once the last miss has come
    // back.
    EXPECT_TRUE(StepUntil([&] { return flying() == 0; }, 6.f));
}

// A spear is aimed at one creature and hurts it, whatever it strikes on the way that is on the creatures' layer.
TEST_F(CrowdTest, SceneryCallsOffAReadyThrowWhileASpearStoppedByOtherPreyStillHurtsItsTarget) {
    // Out of the camera's sight, so that no pawn aims at it by itself.
    EnemyCreature& prey =
        AddEnemy("spear_prey", Here() + RIGHT * 6.f, R"("let": {"speed": 0, "fear": 0, "health": 12})");
    RangeWeaponTarget& target = *prey.Owner().GetComponent<RangeWeaponTarget>();
    const CrowdPawn& pawn = *Crowd().Pawns().front();
    SpearWeapon& weapon = *pawn.Owner().GetComponentInChildren<SpearWeapon>();
    SpearWeaponEvents& clip = *pawn.Owner().GetComponentInChildren<SpearWeaponEvents>();
    const Vector3 between = Lerp(pawn.Owner().Position(), prey.Owner().Position(), 0.3f);

    // Scenery has to come first: its pass expects the prey still at its full 12 health, which the
    // other pass lowers.
    for (const bool isScenery : {true, false}) {
        SCOPED_TRACE(isScenery ? "scenery" : "other prey");
        const Handle<SceneObject> wall = Spawn(fmt::format(
            R"({{"position": [{}, 0, {}], "layer": "{}", "CapsuleCollider": {{"radius": 1, "height": 6}}}})", between.x,
            between.z, isScenery ? "Obstacle" : "Weapon"));
        Step();
        weapon.SetCurrentWeaponState(WeaponState::ReadyToShoot);
        weapon.Atack(&target, 0.f);
        clip.OnReadyToShoot.Raise();
        // Taken just before the shot, so the difference counts this throw alone, even if other
        // spears are in the air.
        const auto before = Flying();
        clip.OnShoot.Raise();
        EXPECT_EQ(Flying() - before, isScenery ? 0 : 1);
        // A throw that was called off leaves the weapon ready, so it can be tried again.
        EXPECT_EQ(weapon.CurrentWeaponState(), isScenery ? WeaponState::ReadyToShoot : WeaponState::Shooting);
        StepSeconds(1.f);
        EXPECT_EQ(prey.GetCreature().Health() < 12, !isScenery);
        Destroy(wall);
    }
}

// The level's end calls off the attack, also of a pawn whose spear has only just left its hand.
TEST_F(CrowdTest, APawnWhoseAttackIsCalledOffInMidThrowThrowsNoMore) {
    EnemyCreature& prey =
        AddEnemy("spear_prey", Here() + RIGHT * 6.f, R"("let": {"speed": 0, "fear": 0, "health": 12})");
    CrowdPawn& pawn = *Crowd().Pawns().front();
    SpearWeapon& weapon = *pawn.Owner().GetComponentInChildren<SpearWeapon>();
    SpearWeaponEvents& clip = *pawn.Owner().GetComponentInChildren<SpearWeaponEvents>();
    pawn.EnableAtack(true);
    weapon.Atack(prey.Owner().GetComponent<RangeWeaponTarget>(), 0.f);
    clip.OnShoot.Raise();
    ASSERT_EQ(weapon.CurrentWeaponState(), WeaponState::Shooting);

    pawn.EnableAtack(false);
    StepSeconds(1.f);
    // The clip plays on after the attack is called off and still reports that it is ready. That
    // late event must not arm the weapon again, so the state has to stay None.
    clip.OnReadyToShoot.Raise();
    EXPECT_EQ(weapon.CurrentWeaponState(), WeaponState::None);
}

}  // namespace game
